// The check box: a toggle with five pictures (background, background while
// pressed, the cross shown when selected, and the disabled background and
// cross). A completed tap toggles it and reports SELECTED or UNSELECTED to
// its event listener, after the touch-event listener's ENDED.
#pragma once

#include "platform/ui/Widget.h"
#include "platform/ui/WidgetPicture.h"

namespace engine {
namespace ui {

class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using EventCallback = std::function<void(Ref*, EventType)>;

    static CheckBox* create();
    // In code from two pictures: the background and the cross.
    static CheckBox* create(const std::string& backGround, const std::string& cross,
                            TextureResType type = TextureResType::LOCAL);
    static CheckBox* create(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                      const std::string& cross, const std::string& backGroundDisabled,
                      const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);
    bool loadTextureBackGround(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool loadTextureBackGroundSelected(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool loadTextureFrontCross(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool loadTextureBackGroundDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool loadTextureFrontCrossDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundFile() const { return _backGround.getFile(); }
    const std::string& getCrossFile() const { return _cross.getFile(); }

    // Setting it from code reports nothing.
    void setSelected(bool selected) { _selected = selected; }
    bool isSelected() const { return _selected; }
    // One listener: a later one replaces it, an empty one clears it.
    void addEventListener(EventCallback callback) { _eventCallback = std::move(callback); }
    bool hasEventListener() const { return static_cast<bool>(_eventCallback); }

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string getDescription() const override;

protected:
    void releaseUpEvent() override;

private:
    WidgetPicture _backGround, _backGroundSelected, _cross, _backGroundDisabled, _crossDisabled;
    bool _selected = false;
    EventCallback _eventCallback;
};

}  // namespace ui
}  // namespace engine
