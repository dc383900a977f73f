/*
 * Walks the tree from the top down, placing each child widget against its parent's size before the
 * recursion reads the child's own size.
 */
#include "platform/ui/LayoutPass.h"

#include "platform/ui/Widget.h"

namespace engine {
namespace ui {

void doLayout(Node* root) {
    if (!root) return;
    const Size size = root->getContentSize();
    for (Node* child : root->getOwnChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) widget->updateSizeAndPosition(size);
        doLayout(child);
    }
}

}  // namespace ui
}  // namespace engine
