/*
 * Gives out energy twice a day, free within a two-hour window and for diamonds from its end until
 * midnight. One table describes both claims, and painting, tapping and storing all work from it. A
 * tap goes from onButtonClick to tapClaim, which checks the clock, the stored state and the price,
 * then to claim, which stores the state and opens the granting popup. refreshInfo then repaints
 * from the stored state and tells the host.
 */
#include "Welfare/StrengthRenderLayer.h"

#include "Items/CurrencyStores.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "Welfare/EnergySupplyWindows.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"

namespace {

constexpr const char* kOwner = "StrengthRenderLayer";
constexpr const char* kNoDiamonds = "没有足够的钻石哦";

// One daily claim: its stored keys, its nodes in the layout and its hours. The paid period runs
// from lateFrom to 24.
struct Claim {
    const char* name;
    const char* flagKey;
    const char* dayKey;
    const char* panel;
    const char* button;
    int freeFrom, freeTo, lateFrom;
};

// The first is free from 12 to 14 and paid from 14, the second free from 19 to 21 and paid from
// 21.
constexpr Claim kClaims[] = {
    {StrengthRenderLayer::kTop, "key_render_top", "key_render_top_day", "get1", "btn_top", 12, 14, 14},
    {StrengthRenderLayer::kBottom, "key_render_bottom", "key_render_bottom_day", "get2", "btn_bottom", 19, 21, 21},
};

// Compares the text, not the pointer; an unknown name gives null, which callers treat as nothing
// to do.
const Claim* claimNamed(const std::string& name) {
    for (const Claim& c : kClaims)
        if (name == c.name) return &c;
    return nullptr;
}

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

using popuplayout::setShown;

}  // namespace

StrengthRenderLayer* StrengthRenderLayer::showInNode(engine::Node* parent, const Callback& callback) {
    return showTab<StrengthRenderLayer>(parent, callback);
}

StrengthRenderLayer* StrengthRenderLayer::create(const Callback& callback) {
    return showTab<StrengthRenderLayer>(nullptr, callback);
}

bool StrengthRenderLayer::init(const Callback& callback) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("%s: no tab without %s", kOwner, kLayout);
        return false;
    }
    // Building the tab is what counts as having watched it; isBoundsWatch reads this flag back.
    settings()->setBoolForKey(kWatchedKey, true);
    settings()->flush();
    // Set before refreshInfo, which runs the callback at its end.
    _callback = callback;
    // Both panels name their button "btn_1". Each gets its own name here so that onButtonClick can
    // tell them apart, and refreshInfo, which searches by the new names, has to come after.
    for (const Claim& c : kClaims) {
        engine::Node* panel = _rootNode->findByName(c.panel);
        engine::Node* button = panel ? panel->findByName("btn_1") : nullptr;
        if (button) button->setName(c.button);
        else engine::log("%s: %s has no \"btn_1\" in \"%s\"", kOwner, kLayout, c.panel);
    }
    refreshInfo();
    return true;
}

bool StrengthRenderLayer::checkCurrentTimeBelong(int fromHour, int toHour) {
    return energysupply::inWindow(fromHour, toHour);
}

bool StrengthRenderLayer::getBoundsGetSatate(const std::string& name) {
    const Claim* c = claimNamed(name);
    if (!c) return false;
    // The flag alone follows the hub's local-day reset; the stored day
    // follows the windows' own calendar, so it decides when it is there.
    if (settings()->hasKey(c->dayKey)) return settings()->getIntegerForKey(c->dayKey, 0) >= energysupply::today();
    return settings()->getBoolForKey(c->flagKey, false);
}

void StrengthRenderLayer::setBoundsGetSatate(const std::string& name, bool taken) {
    const Claim* c = claimNamed(name);
    if (!c) return;
    settings()->setBoolForKey(c->flagKey, taken);
    // Untaking stores 0, which lies below a positive day number and so reads as not taken.
    settings()->setIntegerForKey(c->dayKey, taken ? energysupply::today() : 0);
    settings()->flush();
}

// True while at least one claim can be had, free or paid. At 15:00 that depends on the first claim
// alone. At 20:00 with the first taken and the second not, the evening part answers true; with
// both taken it is false at any hour.
bool StrengthRenderLayer::isBoundsTime() {
    const bool top = getBoundsGetSatate(kTop);
    const bool bottom = getBoundsGetSatate(kBottom);
    const bool noon = checkCurrentTimeBelong(12, 14) || checkCurrentTimeBelong(14, 24);
    const bool evening = checkCurrentTimeBelong(19, 21) || checkCurrentTimeBelong(21, 24);
    return (!top && noon) || (evening && (!top || !bottom));
}

bool StrengthRenderLayer::isBoundsWatch() { return settings()->getBoolForKey(kWatchedKey, false); }

void StrengthRenderLayer::refreshInfo() {
    bool anyOpen = false;
    for (const Claim& c : kClaims) {
        engine::Node* panel = _rootNode->findByName(c.panel);
        if (!panel) continue;
        const bool taken = getBoundsGetSatate(c.name);
        const bool free = checkCurrentTimeBelong(c.freeFrom, c.freeTo);
        // Free wins where the two periods meet, so a button never shows both offers.
        const bool late = !free && checkCurrentTimeBelong(c.lateFrom, 24);
        const bool inside = free || late;
        auto* button = dynamic_cast<engine::ui::Button*>(panel->findByName(c.button));
        if (button) {
            // At 15:00 an untaken first claim is late: its button is enabled with Text_2. Once
            // taken it is disabled with Text_3. Before 12:00 it is disabled with Text_1, whatever
            // is stored.
            button->setEnabled(inside && !taken);
            setShown(button, "Text_1", !inside || (free && !taken));
            setShown(button, "Text_2", late && !taken);
            setShown(button, "Text_3", inside && taken);
        }
        setShown(panel, "get", inside && taken);
        setShown(panel, "bg_icon3", inside && !taken);
        anyOpen = anyOpen || (inside && !taken);
    }
    setShown(_rootNode, "bg_talk", anyOpen);
    // Runs on each refresh, the one inside init included, so the callback must cope with a tab
    // that is still being built.
    runCallback();
}

void StrengthRenderLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    for (const Claim& c : kClaims)
        if (node->getName() == c.button) tapClaim(c.name, c.freeFrom, c.freeTo, c.lateFrom);
    // Repaints after any finished tap, refused ones too, so a screen that fell behind the clock
    // catches up.
    refreshInfo();
}

void StrengthRenderLayer::tapClaim(const std::string& name, int freeFrom, int freeTo, int lateFrom) {
    // The screen may be older than the clock: a tap outside both windows, or
    // on a claim taken meanwhile, takes nothing.
    if (getBoundsGetSatate(name)) return;
    // The free window is tried first, so no diamonds are asked for while it is open.
    if (checkCurrentTimeBelong(freeFrom, freeTo)) {
        engine::UserDefault::Batch batch;
        claim(name);
        return;
    }
    if (!checkCurrentTimeBelong(lateFrom, 24)) return;
    // Tested before anything is written: a player who is short gets the tip, and both the claim
    // and the diamonds stay as they were.
    if (Diamond::getInstance()->getDiamond() < kLatePrice) {
        const engine::Size size = engine::Director::getInstance()->getWinSize();
        GXHelper::getInstance()->showTextTip(kNoDiamonds, engine::Vec2(size.width / 2, size.height / 2), 24,
                                             engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::CENTER,
                                             engine::TextVAlignment::CENTER);
        return;
    }
    // The price, the claim and the energy the popup grants land together.
    engine::UserDefault::Batch batch;
    Diamond::getInstance()->updateDiamond(-kLatePrice);
    claim(name);
}

// Expects the caller to have checked the hour and the price and to hold the batch. The state is
// stored first, then the popup grants the energy.
void StrengthRenderLayer::claim(const std::string& name) {
    setBoundsGetSatate(name, true);
    CongratulationLayer* popup = CongratulationLayer::showInNode(this, {}, 0, 0, 0, 0, kEnergy, 0, 0, nullptr);
    if (popup) popup->setWatchVideoReward(WATCH_VIDEO_REWARD_ENERGY, 10);
    RXAnalysis::getInstance()->sendEvent("Get_PowerSupply", "");
}

