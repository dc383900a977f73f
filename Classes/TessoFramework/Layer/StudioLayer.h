// The screen base: loads the screen's layout into the UI layer at the
// screen size, wires every button and check box of it to the virtual click
// handlers, attaches the layout's timeline (subclasses play its clips), and
// offers a centred background picture and lookups by name and kind.
//
// Subclasses call initWithCSBFile("csb/<screen>.csb") from their init and
// override onButtonClick / onCheckBoxClick (acting on the ended phase) and
// onBackKeyDown. The default back answer hands the key to the application
// side (once per press, and only when no layer handled it) and answers false.
#pragma once

#include <string>

#include "TessoFramework/Layer/CFLayer.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/RefVector.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Widget.h"

namespace engine {
class ActionTimeline;
class Sprite;
}  // namespace engine

class StudioLayer : public CFLayer {
public:
    using TouchEventType = engine::ui::Widget::TouchEventType;
    using CheckBoxEventType = engine::ui::CheckBox::EventType;
    using ButtonCallback = engine::ui::Widget::TouchCallback;
    using CheckBoxCallback = engine::ui::CheckBox::EventCallback;

    // Null only when the layer itself cannot be initialised.
    static StudioLayer* create(const std::string& file);
    static StudioLayer* createWithCSB(const std::string& file);
    ~StudioLayer() override;

    // The older JSON reader: no sizing, no wiring, no timeline.
    bool initWithFile(const std::string& file);
    // A layout that cannot be loaded leaves no root node; the layer still
    // initialises and shows what the subclass adds.
    bool initWithCSBFile(const std::string& file);

    engine::Node* getRootNode() const { return _rootNode; }
    // Null for a layout without a timeline.
    engine::ActionTimeline* getTimeline() const { return _timeline.get(); }
    // The first call adds a centred picture; later calls change its texture.
    void setBackground(const std::string& file);
    engine::Sprite* getBackground() const { return _background; }

    // Every button (check box) in the tree under the node gets the callback,
    // or, when it is empty, this layer's onClick (onCBClick).
    void setClickForBtns(engine::Node* node, const ButtonCallback& callback);
    void setClickForCheckBoxs(engine::Node* node, const CheckBoxCallback& callback);
    // Only the node's direct children that are buttons; empty clears.
    void setBtnClickCall(engine::Node* node, const ButtonCallback& callback);
    // The named check box of the layout looks up its authored sound on every event.
    void setMusicClick(const std::string& checkBoxName);
    // The named check box reports to nobody; the text is not used.
    void setMusicClick(const std::string& checkBoxName, const std::string& unused);

    // Receivers of every wired button and check box: the delegate when set,
    // else the virtual hooks below.
    virtual void onClick(engine::Ref* sender, TouchEventType type);
    virtual void onCBClick(engine::Ref* sender, CheckBoxEventType type);
    virtual void onButtonClick(engine::Ref* sender, TouchEventType type);
    virtual void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type);

    // The layout's sound component of a touched element ("<name>_Audio"
    // below it), or null. Nothing is played: screens play their own clicks.
    engine::Component* playEffectByNode(engine::Node* node);

    void onEnter() override;
    void onExit() override;
    bool onBackKeyDown() override;

    // The first node of that name under root (root included), as T; a set
    // callback becomes its touch callback when it is a widget.
    template <class T>
    T* findViewByName(engine::Node* root, const std::string& name, const ButtonCallback& callback) const {
        return GXHelper::getInstance()->findViewByName<T>(root, name, callback);
    }

protected:
    bool loadRoot(engine::Node* root);

    // Subclasses assign these to take every click themselves.
    ButtonCallback _buttonDelegate;
    CheckBoxCallback _checkBoxDelegate;
    engine::Node* _rootNode = nullptr;
    engine::Sprite* _background = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
};
