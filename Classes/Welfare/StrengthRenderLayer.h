// The energy-supply tab of the welfare centre ("csb/energy_supply.csb"): a
// noon claim ("btn_top", free 12–14, then 5 diamonds until midnight) and an
// evening claim ("btn_bottom", free 19–21, then 5 diamonds) of 30 energy on
// the UTC+8 calendar (EnergySupplyWindows). The window, the taken flag and
// the price are checked again at the tap; the price, the claim and the
// reward popup's grant land in one commit. The back key passes on.
#pragma once

#include <functional>
#include <string>

#include "Welfare/WelfareTabLayer.h"

class StrengthRenderLayer : public WelfareTabLayer {
public:
    static constexpr int kEnergy = 30;
    static constexpr int kLatePrice = 5;
    static constexpr const char* kLayout = "csb/energy_supply.csb";
    static constexpr const char* kTop = "top_str";
    static constexpr const char* kBottom = "bottom_str";
    static constexpr const char* kWatchedKey = "key_watch_bounds";

    // Added to the parent at kZOrder; null (nothing added) without the layout.
    static StrengthRenderLayer* showInNode(engine::Node* parent, const Callback& callback);
    static StrengthRenderLayer* create(const Callback& callback);

    static bool checkCurrentTimeBelong(int fromHour, int toHour);
    // The claim is taken: while its stored UTC+8 day is today or later, or,
    // in a save without that day, by its flag alone. Unknown names: false.
    static bool getBoundsGetSatate(const std::string& name);
    // Writes the flag and, when taken, today's UTC+8 day; unknown names write nothing.
    static void setBoundsGetSatate(const std::string& name, bool taken);
    static bool isBoundsTime();
    static bool isBoundsWatch();
    void refreshInfo();

    void onButtonClick(engine::Ref* sender, TouchEventType type) override;

protected:
    friend class WelfareTabLayer;
    StrengthRenderLayer() = default;
    using StudioLayer::init;
    bool init(const Callback& callback);

private:
    // The claim of that name with its free and late windows, as the tap finds it now.
    void tapClaim(const std::string& name, int freeFrom, int freeTo, int lateFrom);
    void claim(const std::string& name);

};
