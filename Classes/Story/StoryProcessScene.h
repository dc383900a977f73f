// The screen in which a stage's story plays: one story player (StoryDirector)
// started once the scene has fully entered. The chapter map, the stage popup
// and the guide open it with synopsis type 1 (the part before dressing); the
// result screen with type 2 (the part after the appraisal).
#pragma once

#include "Story/SubLevelCfg.h"
#include "TessoFramework/Layer/StudioLayer.h"

namespace engine { class Scene; }
class StoryDirector;

class StoryProcessScene : public StudioLayer {
public:
    // A new ClickEffectScene holding the stage screen; the scene is returned
    // (empty) also when the screen cannot be made. Callers push or replace it.
    static engine::Scene* scene(SubLevelCfg* stage, int synopsisType, bool pushed);
    virtual bool initWithSublevel(SubLevelCfg* stage, int synopsisType, bool pushed);
    void onEnterTransitionDidFinish() override;
    std::string getDescription() const override { return "StoryProcessScene"; }

    // Null when the story player could not be made.
    StoryDirector* getStoryDirector() const { return _director; }

protected:
    StoryProcessScene();
    ~StoryProcessScene() override;

private:
    StoryDirector* _director = nullptr;  // a child
};
