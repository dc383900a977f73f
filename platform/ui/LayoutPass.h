// The UI layout pass: walks a node tree and re-applies, against each
// widget's parent, its percent size, percent position and layout parameter
// (margins and alignment), parents before children. Screens run it after
// setting the root of a loaded layout to the screen size (or a cell to a
// child's size), so authored relative placement follows the new size.
#pragma once

namespace engine {
class Node;
namespace ui {

void doLayout(Node* root);

}  // namespace ui
}  // namespace engine
