// The node kinds of the layout format: for each kind name the function that
// creates the node and reads its kind-specific fields. The loader applies the
// fields every kind shares afterwards.
#pragma once

#include <string>

#include "platform/layout/LayoutFields.h"

namespace engine {
class Node;
namespace layoutfile {

using KindBuilder = Node* (*)(Fields&);

// Null for a kind the format does not know.
const KindBuilder* findKind(const std::string& kind);
// The names of every kind, for the error line of an unknown one.
std::string kindNames();

}  // namespace layoutfile
}  // namespace engine
