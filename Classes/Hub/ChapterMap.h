// A stand-in for the map of one chapter until it lands: it records its
// arguments (chapter, stage to open, farmed prop, amount) and shows one
// button "btn_subChapter_<n>" for each stage n of the chapter the player may
// play (id at most the number of cleared stages + 1). A tap on one replaces
// the scene at once with that stage's story before dressing. Below each stage
// that can be swept (StoryManager::canAutoComplete) a button "btn_sweep_<n>"
// sweeps it ten times at no energy, as the stage popup will for 50.
#pragma once

#include <functional>
#include <vector>

#include "Hub/PlaceholderScreen.h"

namespace engine { namespace ui { class Button; } }

class ChapterMap : public PlaceholderScreen {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kStageButtonFormat = "btn_subChapter_%d";
    static constexpr const char* kSweepButtonFormat = "btn_sweep_%d";

    // A new ClickEffectScene holding the map of the chapter.
    static engine::Scene* scene(int chapter, int stageToOpen, int farmPropId, int farmPropNum,
                                const Callback& callback);
    std::string getDescription() const override { return "ChapterMap"; }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;

    int getChapter() const { return getArguments()[0]; }
    // The stage buttons shown, by position in the chapter.
    const std::vector<engine::ui::Button*>& getStageButtons() const { return _stageButtons; }

private:
    friend class PlaceholderScreen;
    ChapterMap() = default;
    void addStageButtons();
    void addSweepButton(int n, const engine::Vec2& stagePosition);

    std::vector<engine::ui::Button*> _stageButtons;  // children
};
