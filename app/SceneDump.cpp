/*
 * Walks a node tree depth first, parents before children, and writes it into one string stream
 * that dumpScene returns as text.
 */
#include "app/SceneDump.h"

#include <sstream>

#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Widget.h"

namespace runner {
namespace {
void dumpNode(engine::Node* node, int depth, std::ostringstream& out) {
    // Two spaces a level, so a node at depth 3 starts after six.
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << node->getDescription();
    if (!node->getName().empty()) out << " name=" << node->getName();
    if (node->getTag() != engine::Node::INVALID_TAG) out << " tag=" << node->getTag();
    out << engine::formatString(" pos=(%.1f,%.1f) size=(%.1f,%.1f)", node->getPositionX(), node->getPositionY(),
                                node->getContentSize().width, node->getContentSize().height);
    // The cast gives null for nodes that are not widgets, so only a widget can be marked disabled.
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    if (widget && !widget->isEnabled()) out << " disabled";
    if (!node->isVisible()) out << " hidden";
    out << "\n";
    // Hidden nodes are descended into as well.
    for (engine::Node* child : node->getOwnChildren()) dumpNode(child, depth + 1, out);
}
}  // namespace

std::string dumpScene(engine::Node* root) {
    if (!root) return "(no running scene)\n";
    std::ostringstream out;
    dumpNode(root, 0, out);
    return out.str();
}

}  // namespace runner
