/*
 * Maps a condition to a destination and a destination to a new scene. The two steps are separate
 * because Store is a destination without a scene, so the caller has to look at the destination
 * before it asks for one.
 */
#include "Missions/MissionDestinations.h"

#include "Hub/MainChapterMap.h"
#include "PK/PKScene.h"
#include "Pets/PetScene.h"
#include "WishCards/CardScene.h"
#include "Wardrobe/SuitScene.h"

namespace missiondestinations {

Destination destinationOf(Condition condition) {
    switch (condition) {
        case 1: case 3: case 12: case 19: return Destination::WorldMap;
        case 4: case 5: case 23: return Destination::WishCards;
        case 6: case 7: case 20: case 26: return Destination::Versus;
        case 8: case 24: return Destination::Store;
        case 9: case 10: case 11: return Destination::Suits;
        case 14: case 15: case 16: case 17: case 18: case 22: case 27: return Destination::Pets;
        // Takes in 2, 13, 21 and 25 as well as any code outside the table.
        default: return Destination::None;
    }
}

engine::Scene* sceneFor(Destination destination) {
    switch (destination) {
        case Destination::WorldMap: return MainChapterMap::scene();
        case Destination::WishCards: return CardScene::createScene();
        case Destination::Versus: return PKScene::createScene();
        case Destination::Suits: return SuitScene::createScene();
        case Destination::Pets: return PetScene::scene(false, 0);
        // Null alone does not tell None from Store.
        case Destination::None:
        case Destination::Store: return nullptr;
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, so a
    // compiler can warn when a new destination is not handled.
    return nullptr;
}

}  // namespace missiondestinations
