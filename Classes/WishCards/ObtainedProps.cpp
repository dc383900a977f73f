/*
 * Puts a full-screen panel over the running scene and steps through a list of props by their
 * names, one tap at a time. show() refuses an empty list or a missing scene, then creates the
 * popup, which takes the props and the callback before it builds its nodes. From there the panel's
 * touch handler drives everything: each tap advances a position, and the tap after the last prop
 * removes the popup and then runs the callback.
 */
#include "WishCards/ObtainedProps.h"

#include "Items/Prop.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Layer/CFLayer.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kZOrder = 65535;

class ObtainedPropsStandIn : public CFLayer {
public:
    static ObtainedPropsStandIn* create(const std::vector<Prop*>& props, const std::function<void()>& onDone) {
        auto* popup = new ObtainedPropsStandIn();
        if (!popup->CFLayer::init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        // The list has to be filled before build(), which ends by showing the prop at position 0
        // and so needs at least one entry.
        for (Prop* prop : props) popup->_props.pushBack(prop);
        popup->_onDone = onDone;
        popup->build();
        return popup;
    }
    std::string getDescription() const override { return "PropsPopupOneByOne"; }

private:
    void build() {
        auto* background = engine::ui::Layout::create();
        background->setName("bg");
        background->setAnchorPoint(engine::Vec2(0, 0));
        background->setContentSize(tessoFramework::SCREEN_SIZE);
        background->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
        background->setBackGroundColor(engine::Color3B(0, 0, 0));
        background->setBackGroundColorOpacity(160);
        background->setTouchEnabled(true);
        // The panel covers the screen and swallows touches, so taps do not reach the screen
        // underneath while props are being shown.
        background->setSwallowTouches(true);
        background->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) next();
        });
        addToUILayer(background, 0, 0);
        _name = engine::ui::Text::create("", "ui_public/fangsongya.TTF", 32);
        _name->setName("txt_name");
        const engine::Size& screen = tessoFramework::SCREEN_SIZE;
        _name->setPosition(engine::Vec2(screen.width * 0.5f, screen.height * 0.5f));
        addToUILayer(_name, 1, 0);
        showCurrent();
    }
    // Valid only while _position is below the list's size; next() checks that before calling it.
    void showCurrent() { _name->setString(_props.items()[_position]->getName()); }
    void next() {
        // The position is raised before the test. With 3 props the first two taps show positions 1
        // and 2, and the third makes it 3, which ends the popup.
        if (++_position < _props.size()) {
            showCurrent();
            return;
        }
        // Leaving the parent can release the last reference, and _onDone is a member read
        // afterwards; the extra reference keeps the popup alive until the function returns. The
        // popup is gone from the scene before the callback runs, so whatever it opens is not
        // covered.
        engine::RefPtr<ObtainedPropsStandIn> keep(this);
        removeFromParent();
        if (_onDone) _onDone();
    }

    engine::RefVector<Prop> _props;
    size_t _position = 0;
    std::function<void()> _onDone;
    engine::ui::Text* _name = nullptr;
};

}  // namespace

namespace obtainedprops {

void show(const std::vector<Prop*>& props, const std::function<void()>& onDone) {
    if (props.empty()) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::log("obtainedprops: no running scene to show the obtained props on");
        return;
    }
    // The high z order places the popup above the scene's other children with a lower one. If
    // creation fails nothing is added and onDone is not run, just as in the two early returns.
    if (ObtainedPropsStandIn* popup = ObtainedPropsStandIn::create(props, onDone)) scene->addChild(popup, kZOrder);
}

}  // namespace obtainedprops
