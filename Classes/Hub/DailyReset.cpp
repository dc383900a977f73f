#include "Hub/DailyReset.h"

#include "Activities/ActivityManager.h"
#include "Activities/ShowActivityStartPop.h"
#include "Items/CurrencyStores.h"
#include "Items/Energy.h"
#include "Missions/MissionManager.h"
#include "PK/PKManager.h"
#include "TessoFramework/Util/GXHelper.h"
#include "Welfare/AdsRewardDataManager.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr char kLuckyPack[] = "FreeLuckyPack";
// The energy supply's claims of its two windows.
constexpr char kRenderTop[] = "key_render_top";
constexpr char kRenderBottom[] = "key_render_bottom";
// Today's share rewards of the free-style photo and of the result screen.
constexpr char kShareFreestylePhoto[] = "share_freestyle_photo";
constexpr char kShareImageRewardToday[] = "shareImageRewardToday";
// The fortune wheel's spins used today.
constexpr char kWheelNum[] = "key_wheel_num";

}  // namespace

namespace dailyreset {

bool runIfNewDay() {
    GXHelper* helper = GXHelper::getInstance();
    if (!helper->isNewDay()) return false;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // A kill part-way must not record the day while losing the rest of its
    // reset: every flush below only marks the store, the batch commits once.
    engine::UserDefault::Batch batch;
    helper->resetNewDay();
    PKManager::getInstance()->refreshNpcState();
    PKManager::getInstance()->refreshPkNum();
    MissionManager::getInstance()->refreshMission();
    AdsRewardDataManager* adsRewards = AdsRewardDataManager::getInstance();
    adsRewards->clearCurrentRewardItemData(kLuckyPack);
    adsRewards->setGetReward(kLuckyPack, false);
    Gold::getInstance()->replaceConverChance();
    Energy::getInstance()->replaceConverChance();
    settings->setBoolForKey(kRenderTop, false);
    settings->setBoolForKey(kRenderBottom, false);
    settings->setBoolForKey(kShareFreestylePhoto, false);
    settings->setBoolForKey(kShareImageRewardToday, false);
    ActivityManager::getInstance()->replaceActivity();
    settings->setIntegerForKey(kWheelNum, 0);
    ShowActivityStartPop::replaceActivityShow();
    settings->flush();
    return true;
}

}  // namespace dailyreset
