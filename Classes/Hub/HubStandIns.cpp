#include "Hub/HubStandIns.h"

#include <string>
#include <vector>

#include "Hub/PlaceholderScreen.h"
#include "PK/PKScene.h"
#include "TessoFramework/Layer/StandInScreen.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"

namespace {

// A scene not built yet, named for it so a runner dump shows where the hub went.
class FeaturePlaceholder : public PlaceholderScreen {
public:
    static engine::Scene* scene(const std::string& name, std::vector<int> arguments) {
        FeaturePlaceholder* screen = createPlaceholder<FeaturePlaceholder>(name, std::move(arguments));
        if (screen) screen->_description = name;
        return wrapInScene(screen);
    }
    std::string getDescription() const override { return _description; }

private:
    // The base class's template creates the object, so it needs access to the private constructor.
    friend class PlaceholderScreen;
    FeaturePlaceholder() = default;
    std::string _description;
};

// A popup not built yet: named for it, closed by the back key.
class FeatureStandIn : public StandInScreen {
public:
    static constexpr int kZOrder = 100;
    static FeatureStandIn* show(engine::Node* parent, int zOrder, const char* name, const Callback& onClose) {
        return open<FeatureStandIn>(parent, zOrder, name, onClose);
    }

private:
    friend class StandInScreen;
    FeatureStandIn() = default;
};

}  // namespace

engine::Scene* hubstandins::pkScene() { return PKScene::createScene(); }
engine::Scene* hubstandins::activityCenterScene() { return FeaturePlaceholder::scene("ActivityCenter", {}); }

void hubstandins::showMissionCentre(engine::Node* hub, int, const Callback& onClose) {
    FeatureStandIn::show(hub, FeatureStandIn::kZOrder, "AchieveMissionCenter", onClose);
}
void hubstandins::showActivityStartPop(engine::Node* uiLayer, const Callback& onClose) {
    FeatureStandIn::show(uiLayer, FeatureStandIn::kZOrder, "ShowActivityStartPop", onClose);
}

bool hubstandins::missionCentreHasBonus() { return false; }
