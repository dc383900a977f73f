// The order in which a tree is drawn, which is also the order in which its
// nodes are offered touches (reversed: the node drawn last is on top and is
// asked first). A node's place is decided by its global z first, then by the
// walk that drawing does: children with local z below 0, the node itself, the
// remaining children, ties in the order they were added. Hidden nodes keep
// their place; whether a hidden node takes a touch is its listener's choice.
#pragma once

#include <vector>

namespace engine {

class Node;

// Every node of the tree, bottom first.
std::vector<Node*> nodesInDrawOrder(Node* root);

}  // namespace engine
