// Where a mission's go button leads, by its condition: a scene that replaces
// the hub through the loading scene, the clothes store over the centre, or
// nowhere (log-in and sharing have no feature to go to).
#pragma once

#include "Missions/Mission.h"

namespace engine {
class Scene;
}

namespace missiondestinations {

enum class Destination {
    None,
    WorldMap,   // 1, 3, 12, 19
    WishCards,  // 4, 5, 23
    Versus,     // 6, 7, 20, 26
    Store,      // 8, 24
    Suits,      // 9, 10, 11
    Pets,       // 14 to 18, 22, 27
};

Destination destinationOf(Condition condition);
// A new scene for a scene destination; null for None and Store.
engine::Scene* sceneFor(Destination destination);

}  // namespace missiondestinations
