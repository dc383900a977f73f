// Text dump of a node tree for the runner's `dump` command: one line a node
// with kind, name, tag, position, size, a disabled widget and visibility,
// indented by depth.
#pragma once

#include <string>

namespace engine { class Node; }

namespace runner {
std::string dumpScene(engine::Node* root);
}
