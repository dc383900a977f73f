// A small screen showing the role's skill layout ("csb/skill_ui.csb") and
// playing its clip "standby" once. No screen opens it yet.
#pragma once

#include "TessoFramework/Layer/StudioLayer.h"

namespace engine { class Scene; }

class RoleSkillView : public StudioLayer {
public:
    static constexpr const char* kLayout = "csb/skill_ui.csb";

    // A new ClickEffectScene holding a new view (empty when it cannot be built).
    static engine::Scene* scene();
    // Null when the layout cannot be loaded.
    static RoleSkillView* create();
    bool init() override;
    std::string getDescription() const override { return "RoleSkillView"; }

private:
    RoleSkillView() = default;
};
