// Makes one receiver the ads facade's only delegate while a popup offering a
// video is up, and gives the saved list back when it closes or leaves the
// stage. Takeovers nest (a reward popup over the free-currency popup): the
// one given back while a later one still holds the list hands its saved
// receivers to that later one instead of overwriting the list, so the list
// comes back whole whatever order the popups go in.
#pragma once

#include <vector>

#include "TessoFramework/YRAdsDelegate.h"

class AdsDelegateTakeover {
public:
    AdsDelegateTakeover() = default;
    // A takeover still held is given back, without the receivers that are
    // nodes off the stage.
    ~AdsDelegateTakeover();
    AdsDelegateTakeover(const AdsDelegateTakeover&) = delete;
    AdsDelegateTakeover& operator=(const AdsDelegateTakeover&) = delete;

    // Saves the facade's list, clears it and adds the receiver; a second
    // take while held does nothing.
    void take(YRAdsDelegate* receiver);
    // Gives the saved list back once (later calls do nothing). With
    // onlyLiveNodes, saved receivers that are nodes no longer on the stage
    // are left out: they are leaving too, and the poll must not reach them.
    void giveBack(bool onlyLiveNodes);
    bool isHeld() const { return _receiver != nullptr; }
    const std::vector<YRAdsDelegate*>& saved() const { return _saved; }

private:
    YRAdsDelegate* _receiver = nullptr;
    std::vector<YRAdsDelegate*> _saved;
};
