// Fixture for the mission centre on the shipped layouts: the reward popups'
// fixture with a mission table written by each test (rows under the table's
// header, the content text of each row its id), and lookups of the centre's
// rows, buttons and boxes.
#pragma once

#include <string>
#include <vector>

#include "Items/ItemView.h"
#include "Missions/AchieveMissionCenter.h"
#include "Missions/MissionKeys.h"
#include "Missions/MissionManager.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/RewardPopupsFixture.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/LoadingBar.h"
#include "support/TablesFromRoot.h"

namespace testsupport {

struct MissionRewards {
    int coin = 0, gold = 0, diamond = 0, power = 10, goldCard = 0, diamondCard = 0;
};

// One table row: "id,coin,gold,diamond,power,gold_card,diamond_card,level,type,
// condition,target,name,intro,picture,content" with the id as its content.
inline std::string centreRow(int id, int type, int condition, int target, const MissionRewards& r = {}) {
    return engine::formatString("%d,%d,%d,%d,%d,%d,%d,1,%d,%d,%d,名称%d,,,%d\n", id, r.coin, r.gold, r.diamond, r.power,
                                r.goldCard, r.diamondCard, type, condition, target, id, id);
}
inline std::string dailyRow(int id, int condition, int target, const MissionRewards& r = {}) {
    return centreRow(id, 2, condition, target, r);
}
inline std::string stageRow(int id, int condition, int target, const MissionRewards& r = {}) {
    return centreRow(id, 1, condition, target, r);
}

class MissionCentreTest : public RewardPopupScreenTest {
protected:
    void TearDown() override {
        RewardPopupScreenTest::TearDown();
        // Later tests read the shipped table again.
        MissionManager::getInstance()->loadMission();
    }

    void useMissions(const std::string& rows) {
        static const char kHeader[] =
            "id,coin,gold,diamond,power,gold_card,diamond_card,player_level,type,condition_type,condition_num,"
            "type_name,achieve_stage_intro,achieve_stage_pic,content_intro\n";
        const std::string root = tempDir() + "missions/";
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->createDirectory(root + "config");
        files->writeStringToFile(kHeader + rows, root + "config/achieve_mission_config.csv");
        loadTablesFrom(root, [] { MissionManager::getInstance()->loadMission(); });
    }

    AchieveMissionCenter* open(AchieveDailyType tab) {
        AchieveMissionCenter* centre = AchieveMissionCenter::showInNode(scene, tab, [this] { ++closes; });
        step();
        return centre;
    }

    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    static void setCounter(const char* key, int value) {
        settings()->setIntegerForKey(key, value);
        settings()->flush();
    }
    static void setFlag(const char* prefix, int id) {
        settings()->setBoolForKey(missionKey(prefix, id), true);
        settings()->flush();
    }
    static bool flag(const char* prefix, int id) { return settings()->getBoolForKey(missionKey(prefix, id), false); }
    // Marks every mission of the condition whose counter reached its target.
    static void complete(Condition condition) { MissionManager::getInstance()->finishMission(condition, 0); }

    static ItemView* shownList(AchieveMissionCenter* centre) {
        return centre->getTab() == ACHIEVE_TYPE ? centre->getAchieveView() : centre->getDailyView();
    }
    // Row p (1-based) of the list of the tab shown.
    static engine::Node* row(AchieveMissionCenter* centre, int position) {
        ItemView* view = shownList(centre);
        return view ? view->getContent()->getChildByTag(ItemView::kCellTagBase + position) : nullptr;
    }
    // The ids of the rows in display order, read from their content texts.
    static std::vector<std::string> rowIds(AchieveMissionCenter* centre) {
        std::vector<std::string> ids;
        const size_t n = centre->getTab() == ACHIEVE_TYPE ? centre->getAchieveList().size()
                                                          : centre->getDailyList().size();
        for (size_t p = 1; p <= n; ++p) ids.push_back(text(row(centre, static_cast<int>(p)), "txt_content"));
        return ids;
    }
    static bool marked(engine::Node* node) { return node && node->getChildByTag(GXHelper::kGuidanceTag); }
    static void press(AchieveMissionCenter* centre, engine::Node* button) {
        centre->onButtonClick(button, engine::ui::Widget::TouchEventType::ENDED);
    }
    // The reward popup open on the centre, or null.
    static CongratulationLayer* rewardPopup(AchieveMissionCenter* centre) {
        CongratulationLayer* found = nullptr;
        for (engine::Node* child : centre->getChildren()) {
            auto* popup = dynamic_cast<CongratulationLayer*>(child);
            if (popup && !popup->isClosed()) found = popup;
        }
        return found;
    }
    void closePopup(CongratulationLayer* popup) {
        popup->close();
        step(60);
    }

    int closes = 0;
};

}  // namespace testsupport
