// Shows the obtained popups of a list of props one after another: an
// invisible controller on the running scene that opens the next popup as the
// previous one starts to close. With counting on (the design popup and the
// card reveals) each prop gains one copy just before its popup opens; the
// reward popup, which counted its props when it showed, turns it off.
//
// Without the suit sequence each prop shows its item popup and then, when it
// belongs to a suit, the suit popup with the progress that includes it. With
// the suit sequence a prop of a suit shows only the suit popup; a prop of no
// suit still shows its item popup, and the props after it stay in the suit
// sequence. A popup that cannot be shown is skipped; every prop is counted
// exactly once.
#pragma once

#include <functional>
#include <vector>

#include "Items/Prop.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/core/RefVector.h"

class PropsPopupOneByOne : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr int kZOrder = 65535;

    // Opens the first popup and adds the controller to the running scene;
    // the callback runs after the last popup starts to close. Null, with
    // nothing counted, shown or called, for an empty list or without a
    // running scene.
    static PropsPopupOneByOne* show(const std::vector<Prop*>& props, bool suitSequence, const Callback& callback,
                                    bool count = true);

    bool init(const std::vector<Prop*>& props, bool suitSequence, const Callback& callback, bool count);
    size_t getPosition() const { return _position; }

private:
    using StudioLayer::init;
    PropsPopupOneByOne() = default;
    // Counts the prop at the position and opens its first popup.
    void step();
    void showItem();
    void showSuit();
    void next();
    void finish();

    engine::RefVector<Prop> _props;
    size_t _position = 0;
    Callback _callback;
    bool _suitSequence = false;
    bool _count = true;
    bool _finished = false;
};
