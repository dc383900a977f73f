// One saved outfit of the player: a name, the worn items in kind order and a
// dirty flag (set when saved, cleared once the player has looked at it).
// Owned by RoleClothingManager's cache.
#pragma once

#include <string>
#include <vector>

class Prop;

struct DIYStructure {
    std::string name;
    std::vector<const Prop*> props;
    bool dirty = false;
};
