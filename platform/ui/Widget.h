// The base of every UI widget: touch handling with one touch-event listener,
// the enabled, touch-enabled and bright flags, hit testing, and what the
// layout pass needs (percent size and position, layout parameter).
//
// Touch handling lives in the onTouch* methods, which take a point in world
// space; the input layer's listener calls them, and tests may call them
// directly. A touch is claimed when it begins inside the widget while the
// widget and every ancestor are visible, the widget and its widget ancestors
// are enabled, touch is enabled, and every clipping panel above contains the
// point. The listener then gets BEGAN, any MOVED, and ENDED when the touch
// lifts inside the widget or CANCELED when it lifts outside or is cancelled.
// Each phase is also offered to the parent widget (interceptTouchEvent), so
// a scroll view scrolls when a drag starts on a button inside it.
//
// The bright flag only changes the look (grey when false); a grey widget
// still takes touches. Zoom on press and check toggling are in the kinds.
#pragma once

#include <functional>
#include <string>

#include "platform/core/RefVector.h"
#include "platform/input/TouchEvents.h"
#include "platform/scene/Node.h"
#include "platform/ui/LayoutParameter.h"

namespace engine {

namespace ui {

class Widget : public Node {
public:
    // Numbered as the game numbers touch phases (0 began ... 3 cancelled).
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    enum class SizeType { ABSOLUTE, PERCENT };
    enum class PositionType { ABSOLUTE, PERCENT };
    enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };
    // Where a picture comes from: a file through the search paths, or a frame
    // of a sprite sheet.
    enum class TextureResType { LOCAL, PLIST };

    using TouchCallback = std::function<void(Ref*, TouchEventType)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;
    void onEnter() override;

    // --- touch
    // One listener per widget: a later one replaces it, an empty one clears it.
    void addTouchEventListener(TouchCallback callback);
    bool hasTouchEventListener() const { return static_cast<bool>(_touchCallback); }
    // Registers (or drops) the widget's touch listener with the dispatcher.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    virtual void setBright(bool bright);
    bool isBright() const { return _bright; }
    BrightStyle getBrightStyle() const { return _brightStyle; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }

    // The point, in world space, inside (0, 0, content size) of this widget.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // This node and every ancestor are visible.
    bool isAncestorsVisible() const;
    // This widget and every widget ancestor are enabled.
    bool isAncestorsEnabled() const;
    // Every clipping panel above this widget contains the point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

    // The four phases of one touch, with the point in world space. Began
    // answers whether the widget claims the touch; the others act only on a
    // claimed touch.
    virtual bool onTouchBegan(const Vec2& worldPoint);
    virtual void onTouchMoved(const Vec2& worldPoint);
    virtual void onTouchEnded(const Vec2& worldPoint);
    virtual void onTouchCancelled(const Vec2& worldPoint);
    // Calls the phase's method; the result is the began answer (true for the rest).
    bool handleTouch(TouchEventType phase, const Vec2& worldPoint);
    bool isTouchClaimed() const { return _hitted; }
    // A child widget's touch phase, offered upwards. The default passes it on
    // to this widget's parent widget.
    virtual void interceptTouchEvent(TouchEventType phase, Widget* sender, const Vec2& worldPoint);

    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    // --- layout pass
    void setSizeType(SizeType type) { _sizeType = type; }
    SizeType getSizeType() const { return _sizeType; }
    // Percent of the parent's size: (100, 100) is the parent's whole size.
    void setSizePercent(const Vec2& percent);
    const Vec2& getSizePercent() const { return _sizePercent; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    void setPositionPercent(const Vec2& percent);
    const Vec2& getPositionPercent() const { return _positionPercent; }
    // Null until one is set.
    void setLayoutParameter(LayoutParameter* parameter) { _layoutParameter.reset(parameter); }
    LayoutParameter* getLayoutParameter() const { return _layoutParameter.get(); }
    // Applies percent size, percent position and the layout parameter
    // against the parent's size (called by the layout pass).
    virtual void updateSizeAndPosition(const Size& parentSize);

    // The direct child of that name when it is a widget, else null.
    Widget* getChildWidgetByName(const std::string& name) const;

    std::string getDescription() const override;

protected:
    // Look changes for subclasses (pictures, zoom, grey).
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    void updateBrightLook();
    // The tint of the widget's pictures: grey when not bright.
    Color4B lookColor() const {
        const Color3B c = getDisplayedColor();
        const float k = _bright ? 1.0f : 0.5f;
        return Color4B(static_cast<uint8_t>(c.r * k), static_cast<uint8_t>(c.g * k), static_cast<uint8_t>(c.b * k),
                       getDisplayedOpacity());
    }

    // Listener calls for each phase; subclasses add their own events.
    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    void fireTouchEvent(TouchEventType type);
    void propagateTouchEvent(TouchEventType phase, const Vec2& worldPoint);
    Widget* getParentWidget() const;
    void registerTouchListener();

    bool _enabled = true;
    bool _bright = true;
    bool _touchEnabled = false;
    bool _swallowTouches = true;
    bool _propagateTouchEvents = true;
    bool _highlighted = false;
    bool _hitted = false;
    BrightStyle _brightStyle = BrightStyle::NORMAL;
    Vec2 _touchBeganPosition, _touchMovePosition, _touchEndPosition;
    TouchCallback _touchCallback;
    SizeType _sizeType = SizeType::ABSOLUTE;
    PositionType _positionType = PositionType::ABSOLUTE;
    Vec2 _sizePercent, _positionPercent;
    RefPtr<LayoutParameter> _layoutParameter;
    RefPtr<EventListenerTouchOneByOne> _listener;
};

}  // namespace ui
}  // namespace engine
