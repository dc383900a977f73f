// The framework's utility singleton: the small services every screen shares,
// reached through GXHelper::getInstance(). The class is split by aspect: each
// aspect declares its members in its own block below and implements it in its
// own GXHelper<Aspect>.cpp. Engine thread only; nothing here is locked.
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/labels/Label.h"
#include "platform/ui/Widget.h"

namespace engine {
namespace armature {
class Armature;
class Bone;
}  // namespace armature
class ActionTimeline;
class Event;
class EventListenerTouchOneByOne;
class FiniteTimeAction;
class Layer;
class LayerColor;
class Node;
class Ref;
class RenderTexture;
class Sprite;
class Touch;
}  // namespace engine

class GXHelper {
public:
    // Created on first use and kept for the life of the process.
    static GXHelper* getInstance();

    // --- clock, calendar, day change and random numbers
    // (GXHelperTime.cpp, GXHelperRandom.cpp)

    // A calendar record; `millis` is the instant it was made from, unshifted.
    struct kDate {
        int32_t year = 0;
        int32_t month = 0;
        int32_t day = 0;
        int32_t hour = 0;
        int32_t minute = 0;
        int32_t second = 0;
        int64_t millis = 0;
    };

    // Wall clock in milliseconds since the epoch.
    int64_t currentTimeMillis();
    std::string currentTimeMillisString();
    // The value as text, read back as one word.
    template <typename T>
    std::string atos(const T& value) const;

    // Calendar of the instant shifted by `hourOffset` hours, whatever the
    // device's time zone.
    kDate convertToDate(int64_t millis, int32_t hourOffset);
    // The calendar eight hours ahead of universal time.
    kDate currentTimeDate();
    // Formats year, month, day, hour, minute, second (six ints, in that order)
    // with a printf format; a format that asks for anything but integers gives "".
    std::string convertToDateFormat(const kDate& date, const char* format);
    std::string getCurrentTimeFormat(const char* format);
    // Days since 1 January of year 1 (day 0), proleptic Gregorian.
    int32_t absDay(const kDate& date);

    // True when the local date is later than the one stored by the last
    // resetNewDay() ("Year", "Day"); a first run is a new day.
    bool isNewDay();
    // Stores the local year and 0-based day of the year, and flushes.
    void resetNewDay();

    // All draws come from lrand48(), seeded once at launch.
    // Uniform over min..max inclusive.
    int32_t randomI(int32_t min, int32_t max);
    // min + k * 10^-digits for k in 0 .. (max - min + 1) * 10^digits - 1.
    float randomF(float min, float max, float digits);
    // True with probability p (p >= 1 always, p <= 0 never).
    bool percentToDo(float p);
    // 36 letters and dashes in the 8-4-4-4-12 shape; no digits.
    std::string randomUUID(bool lowerCase);

    // --- end of clock, calendar, day change and random numbers

    // --- node search, node touch handlers and screen lock (GXHelperNodes.cpp)

    // What a node touch handler receives for each phase of one touch.
    struct _EventParams {
        engine::Ref* ref = nullptr;  // the node whose handler fired
        int32_t type = 0;            // 0 began, 1 moved, 2 ended, 3 cancelled
        engine::Touch* touch = nullptr;
        engine::Event* event = nullptr;

        bool isTouchEnded() const { return type == 2; }
        // The touch, in the node's parent space, lies in the node's bounding box.
        bool isTouchInSide() const;
        // The screens' tap test.
        bool isTouchEndedInSide() const { return isTouchEnded() && isTouchInSide(); }
        template <class T>
        T getRef() const { return dynamic_cast<T>(ref); }
    };
    using NodeTouchCallback = std::function<void(_EventParams)>;
    using WidgetTouchCallback = engine::ui::Widget::TouchCallback;

    // Depth first in child order, the root itself first. The widget found,
    // or null for a missing name or a node that is no widget; a set callback
    // becomes the widget's one touch callback.
    engine::ui::Widget* findViewByName(engine::Node* root, const std::string& name,
                                       const WidgetTouchCallback& callback) const;
    // The same search, cast to T; the callback is set only on a widget.
    template <class T>
    T* findViewByName(engine::Node* root, const std::string& name, const WidgetTouchCallback& callback) const;

    // A one-by-one touch handler for a plain node: a touch that begins inside
    // the node while it and its ancestors are visible is claimed, and every
    // phase reaches the callback. With moveWithTouch the node follows the
    // finger (moved before the moved-phase callback runs).
    engine::EventListenerTouchOneByOne* setNodeEvent(engine::Node* node, bool moveWithTouch,
                                                     const NodeTouchCallback& callback, bool swallow);
    engine::EventListenerTouchOneByOne* addNodeEvent(engine::Node* node, const NodeTouchCallback& callback,
                                                     bool swallow);
    engine::EventListenerTouchOneByOne* addNodeMoveEvent(engine::Node* node, const NodeTouchCallback& callback);
    // A swallowing node handler on the widget of that name; null when absent.
    engine::EventListenerTouchOneByOne* addCSBEvent(engine::Node* root, const std::string& name,
                                                    const NodeTouchCallback& callback);
    void addWidgetEvent(engine::ui::Widget* widget, const std::string& name, const WidgetTouchCallback& callback);
    // Every listener of the node itself (its descendants keep theirs).
    void removeNodeEvent(engine::Node* node);
    // An empty layer of that name whose one-by-one listener (scene-graph
    // priority, not swallowing) hands every touch to the three functions: the
    // touch mask under a screen's buttons that closes its parts list.
    using TouchBegan = std::function<bool(engine::Touch*, engine::Event*)>;
    using TouchPhase = std::function<void(engine::Touch*, engine::Event*)>;
    engine::Layer* createTouchMask(const std::string& name, const TouchBegan& began, const TouchPhase& moved,
                                   const TouchPhase& ended);
    // Gives the callback to the first widget (or button) of every branch
    // under the root; nothing below such a widget is visited.
    void setWidgetsEvent(engine::Node* root, const WidgetTouchCallback& callback);
    void setButtonsEvent(engine::Node* root, const WidgetTouchCallback& callback);

    // A null node counts as visible.
    bool isAncestorsVisible(engine::Node* node) const;
    // World origin of the node's (0, 0) and its unscaled content size.
    engine::Rect getNodeRect(engine::Node* node) const;
    bool isPointInNode(const engine::Vec2& worldPoint, engine::Node* node) const;
    void setPositionBy(engine::Node* node, float dx, float dy);
    // Centred on the rectangle's origin, of the rectangle's size.
    engine::LayerColor* createLayerColor(const engine::Rect& rect, const engine::Color4B& color);
    void setLayerColorCenterOfScreen(engine::LayerColor* layer);

    // A transparent layer that swallows every touch on the node (the running
    // scene when null): one per parent, so any number of locks end with one
    // unlock.
    void lockScreen(engine::Node* node);
    void unlockScreen(engine::Node* node);
    static constexpr int kLockTag = 34817;
    static constexpr int kLockZOrder = 65534;

    // --- layout loading, captures and timed actions (GXHelperLayout.cpp,
    // GXHelperCapture.cpp)

    using TimelineEndCallback = std::function<void(engine::Node*, engine::ActionTimeline*)>;
    static constexpr float kMarginUnchanged = -32768.0f;

    // The layout's root, laid out at the visible size (empty name) or at the
    // size of the named node; the file's size when the name is not found.
    // Null (with a log line) when the file cannot be loaded.
    engine::Node* loadCSB(const std::string& file, const std::string& sizeNodeName);
    // The same sizing and layout for a root built another way (cells built
    // from a layout parsed once); returns the root.
    engine::Node* layoutCSB(engine::Node* root, const std::string& sizeNodeName);
    // Laid out at the size of the root's first child (item cells).
    engine::Node* loadNodeCSB(const std::string& file);
    // The same sizing and layout for a root built another way (cells built
    // from a layout parsed once); returns the root.
    engine::Node* layoutNodeCSB(engine::Node* root);
    // The file's timeline run on the node, ready for play(clip); null without one.
    engine::ActionTimeline* getActionTimeLine(const std::string& file, engine::Node* node);
    // Loads the layout, plays one clip and calls back once at its last frame.
    engine::Node* loadRunCSBAction(const std::string& file, const std::string& clip, bool loop,
                                   const TimelineEndCallback& callback);
    engine::ui::Widget* loadWidgetFromJson(const std::string& file);
    // Runs the function once after the delay (never during the call), on a
    // holder node under the node or the running scene.
    std::string delayInvoked(float delay, const std::function<void()>& function, engine::Node* node);
    // kMarginUnchanged leaves a side as it is (To) or adds nothing (By).
    void widgetMarginTo(engine::ui::Widget* widget, float left, float top, float right, float bottom);
    void widgetMarginBy(engine::ui::Widget* widget, float left, float top, float right, float bottom);
    // A move by the offset that also shifts the margins; the caller runs it
    // on the widget. Duration 0 moves at once and the move covers nothing.
    engine::FiniteTimeAction* widgetMoveBy(engine::ui::Widget* widget, float duration, engine::Vec2 offset);

    // Off-screen pictures of nodes. Every node's scale, anchor flag, position
    // and anchor are as before afterwards, except where noted.
    engine::RenderTexture* captureScreen(const std::vector<engine::Node*>& nodes, const engine::Size& size,
                                         bool keepScale, const engine::Vec2& offset);
    engine::RenderTexture* captureScreenWithSize(const std::vector<engine::Node*>& nodes, const engine::Size& size);
    // The node keeps the scale; a size with a side not above 0 means the
    // node's content size.
    engine::RenderTexture* captureNodeImage(engine::Node* node, const engine::Vec2& offset, float scale,
                                            const engine::Size& size);
    // A new picture of the sprite drawn at the scale (the sprite keeps it).
    engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);

    // --- text tips, guidance marks, once-flags and the video flag
    // (GXHelperTips.cpp)

    static constexpr int kGuidanceTag = 33333;

    // A floating text over everything for two seconds; dropped while another
    // tip shows. The flag is cleared also when the tip leaves the stage early
    // (its scene was replaced).
    void showTextTip(const std::string& text, const engine::Vec2& position, float fontSize,
                     const engine::Vec2& anchor, engine::TextHAlignment hAlignment,
                     engine::TextVAlignment vAlignment);
    bool isShowingTextTip() const { return showingTextTip; }
    // The pointing hand (jiggling when asked) or the new-item badge inside
    // the node's top-right corner; a node keeps the first mark it got.
    void addGuidanceToNode(engine::Node* node, bool jiggle, const engine::Vec2& offset);
    void addGuidanceToNode2(engine::Node* node, bool jiggle, const engine::Vec2& offset);
    void removeGuidance(engine::Node* node);
    // True once per stored key: the first call stores false and flushes.
    static bool isFirstTimeToDo(const std::string& key);
    // A rewarded video, not the player, sent the game to the background.
    void setPlayVideo(bool playing) { playVideo = playing; }
    bool getPlayVideo() const { return playVideo; }

    // --- armature displays, debug overlays and text splitting
    // (GXHelperArmature.cpp, GXHelperDebug.cpp, GXHelperSplit.cpp)

    // An empty node over the bone's shown display (its size, at its centre in
    // world space, at the bone's scale), added to the parent with a
    // swallowing node handler. Null when the bone or its display is missing.
    engine::Node* addBoneEvent(engine::Node* parent, engine::armature::Armature* armature,
                               const std::string& boneName, const NodeTouchCallback& callback);
    // Shows the picture in the bone's first display: a picture display takes
    // the picture's frame, any other display is replaced by the picture.
    void changeBoneSkin(engine::armature::Armature* armature, const std::string& boneName,
                        const std::string& pictureFile);
    void changeBoneSkin(engine::armature::Armature* armature, const std::string& boneName, engine::Node* picture);
    void hideBone(engine::armature::Armature* armature, const std::string& boneName);
    void showBone(engine::armature::Armature* armature, const std::string& boneName);
    bool isTouchInBone(engine::armature::Bone* bone, const engine::Vec2& point) const { return false; }
    // Plays the movements one after another, each as it completes. The list
    // and the name playing are shared by all armatures; a later call starts
    // a new list. Names after kSequenceEnd are ignored.
    void sequenceAniamtions(engine::armature::Armature* armature, const std::vector<std::string>& movements);
    static constexpr const char* kSequenceEnd = "SequenceEnd";
    void setBonesBlendFuncAlpha(engine::armature::Armature* armature);
    // Adds the node as the bone's first display, shown, placed so that the
    // scale appears to grow from the bone's origin.
    void changeSkinWithScale(engine::armature::Armature* armature, const std::string& boneName,
                             engine::Node* node, float scale);

    // Developer overlays in translucent yellow; each does nothing while the
    // debug switch is off (the default).
    void setDebugEnable(bool enable) { debugEnable = enable; }
    bool isDebugEnable() const { return debugEnable; }
    // A draggable layer over the rectangle on the node (the running scene
    // when null) that logs its box at each touch end.
    void debugRect(const engine::Rect& rect, engine::Node* node);
    // A 100 x 100 square centred on the position that calls the function at
    // each touch end.
    void debugEnter(const engine::Vec2& position, engine::Node* node, const std::function<void()>& function);
    // Makes the node draggable; logs its position from the reference point.
    void debugPosition(engine::Node* node, const engine::Vec2& reference);
    // Two squares on the node: the left one shrinks it by the step, the right
    // one grows it.
    void debugScale(engine::Node* node, float step);
    static constexpr int kDebugZOrder = 65534;

    // Pieces between occurrences of the whole separator: "a,,b" gives a, ""
    // and b, "a,b," ends with "", "" gives one empty piece. An empty
    // separator gives no piece (and a log line).
    std::vector<std::string> split(std::string text, std::string separator) const;
    // The text after the last of the opening characters up to the closing
    // text that follows it; "" when either is missing.
    std::string splitEdges(const std::string& text, const std::string& openers, const std::string& closing) const;
    // The library runs on Android.
    bool isiPhoneSystem() const { return false; }
    bool isAndroidSystem() const { return true; }

private:
    GXHelper() = default;
    ~GXHelper() = default;
    GXHelper(const GXHelper&) = delete;
    GXHelper& operator=(const GXHelper&) = delete;

    void addMark(engine::Node* node, const char* picture, bool jiggle, const engine::Vec2& offset);
    void textTipGone(engine::Node* tip);
    void sequenceStep(engine::armature::Armature* armature, int eventType, const std::string& movement);

    static GXHelper* _pHelper;

    bool playVideo = false;
    bool debugEnable = false;
    bool showingTextTip = false;
    engine::Node* _textTip = nullptr;  // the tip on stage, not retained
    // Movements still to play and the one playing (sequenceAniamtions).
    std::vector<std::string> _sequence;
    std::string _sequenceCurrent;
};

template <class T>
T* GXHelper::findViewByName(engine::Node* root, const std::string& name, const WidgetTouchCallback& callback) const {
    engine::Node* found = root ? root->findByName(name) : nullptr;
    T* result = dynamic_cast<T*>(found);
    if (result && callback) {
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(found)) widget->addTouchEventListener(callback);
    }
    return result;
}

template <typename T>
std::string GXHelper::atos(const T& value) const {
    std::stringstream stream;
    stream << value;
    std::string word;
    stream >> word;
    return word;
}
