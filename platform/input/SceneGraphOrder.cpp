/*
 * Lists a tree bottom first: a depth-first walk, then a sort on global z.
 */
#include "platform/input/SceneGraphOrder.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace engine {
namespace {
// Needs the children sorted by local z: with -1, 0 and 2 the result is child -1, the node, child
// 0, child 2.
void walk(Node* node, std::vector<Node*>& out) {
    const std::vector<Node*>& children = node->getOwnChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walk(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) walk(children[i], out);
}
}  // namespace

std::vector<Node*> nodesInDrawOrder(Node* root) {
    std::vector<Node*> out;
    if (!root) return out;
    walk(root, out);
    // The sort must be stable, so that nodes with equal global z keep the walk's order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Node* a, const Node* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
    return out;
}

}  // namespace engine
