// Reads the settings file at every balance notice of the diamonds and the
// gold: what a kill at that moment would leave, to show that a player action
// and what it grants reach the file in one commit.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/events/NotificationCenter.h"
#include "support/SettingsOnDisk.h"

namespace testsupport {

class DiskAtNotices : public engine::Ref {
public:
    using Rows = std::map<std::string, std::string>;
    DiskAtNotices() {
        for (const char* name : {"diamond_noti", "gold_noti"})
            engine::NotificationCenter::getInstance()->addObserver(
                this, [this](engine::Ref*) { seen.push_back(settingsOnDisk()); }, name);
    }
    ~DiskAtNotices() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    std::vector<Rows> seen;
};

}  // namespace testsupport
