// The rules of the activities ("csb/activity_rule.csb"): up to five
// paragraphs in "Text_1"…"Text_5", the rest hidden. A tap on "bg" closes it
// after its "out" clip; "Panel_rule" takes taps without acting. The activity
// page opens it from "btn_rule" and by itself on the first page ever shown.
// It stays open on the back key, which goes on to the layers beneath.
#pragma once

#include <string>
#include <vector>

#include "TessoFramework/Layer/StudioLayer.h"

class ActivityRuleLayer : public StudioLayer {
public:
    static constexpr int kZOrder = 110;
    static constexpr int kTexts = 5;
    static constexpr const char* kLayout = "csb/activity_rule.csb";

    // Added to the parent at kZOrder; null (nothing added) without a parent or layout.
    static ActivityRuleLayer* showInNode(engine::Node* parent, const std::vector<std::string>& texts);
    static ActivityRuleLayer* create(const std::vector<std::string>& texts);

    void initRulesView();
    void close();

    void onEnter() override;
    bool onBackKeyDown() override { return false; }

private:
    using StudioLayer::init;
    ActivityRuleLayer() = default;
    bool init(const std::vector<std::string>& texts);
    void onWidgetClick(engine::Ref* sender, TouchEventType type);

    std::vector<std::string> _texts;
};
