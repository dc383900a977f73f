#include "Missions/MissionDestinations.h"

#include <string>

#include "Hub/MainChapterMap.h"
#include "Hub/PlaceholderScreen.h"
#include "PK/PKScene.h"
#include "Pets/PetScene.h"
#include "WishCards/CardScene.h"

namespace {

class SuitScenePlaceholder : public PlaceholderScreen {
public:
    static engine::Scene* scene() { return wrapInScene(createPlaceholder<SuitScenePlaceholder>("SuitScene", {})); }
    std::string getDescription() const override { return "SuitScene"; }

private:
    friend class PlaceholderScreen;
    SuitScenePlaceholder() = default;
};

}  // namespace

namespace missiondestinations {

Destination destinationOf(Condition condition) {
    switch (condition) {
        case 1: case 3: case 12: case 19: return Destination::WorldMap;
        case 4: case 5: case 23: return Destination::WishCards;
        case 6: case 7: case 20: case 26: return Destination::Versus;
        case 8: case 24: return Destination::Store;
        case 9: case 10: case 11: return Destination::Suits;
        case 14: case 15: case 16: case 17: case 18: case 22: case 27: return Destination::Pets;
        default: return Destination::None;
    }
}

engine::Scene* sceneFor(Destination destination) {
    switch (destination) {
        case Destination::WorldMap: return MainChapterMap::scene();
        case Destination::WishCards: return CardScene::createScene();
        case Destination::Versus: return PKScene::createScene();
        case Destination::Suits: return suitScene();
        case Destination::Pets: return PetScene::scene(false, 0);
        case Destination::None:
        case Destination::Store: return nullptr;
    }
    return nullptr;
}

engine::Scene* suitScene() { return SuitScenePlaceholder::scene(); }

}  // namespace missiondestinations
