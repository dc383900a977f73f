// An ad-event receiver that writes every callback it gets, with its name, to a shared journal:
// "name:loaded 3571", "name:rewarded 3571 main 1 skipped", ...
#pragma once

#include <string>
#include <vector>

#include "TessoFramework/YRAdsDelegate.h"

namespace testsupport {

// The journal is borrowed and must outlive the receiver. Receivers sharing one interleave in call
// order, told apart by the name before the colon.
class RecordingAdsDelegate : public YRAdsDelegate {
public:
    RecordingAdsDelegate(std::string name, std::vector<std::string>* journal)
        : _name(std::move(name)), _journal(journal) {}
    virtual ~RecordingAdsDelegate() = default;

    void onAdsLoaded(int kind) override { note("loaded " + std::to_string(kind)); }
    // The message goes in unaltered, so an empty one leaves "failed 3571 " with its trailing
    // space.
    void onAdsLoadFailed(int kind, std::string message) override {
        note("failed " + std::to_string(kind) + " " + message);
    }
    void onAdsClicked(int kind) override { note("clicked " + std::to_string(kind)); }
    void onAdsExpanded(int kind) override { note("expanded " + std::to_string(kind)); }
    void onAdsCollapsed(int kind) override { note("collapsed " + std::to_string(kind)); }
    // For a receiver named "hall", (3571, "main", 1, false) gives "hall:rewarded 3571 main 1
    // earned".
    void onAdsRewarded(int kind, std::string key, int amount, bool skipped) override {
        note("rewarded " + std::to_string(kind) + " " + key + " " + std::to_string(amount) +
             (skipped ? " skipped" : " earned"));
    }

protected:
    // Open to subclasses for lines of their own, as AdScreen does from its destructor; a null
    // journal drops the line.
    void note(const std::string& what) {
        if (_journal) _journal->push_back(_name + ":" + what);
    }

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

}  // namespace testsupport
