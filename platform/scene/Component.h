// A named piece of data or behaviour attached to a node (the layout format's
// sound component is one). A node holds its components by name; adding one
// under a name it already holds replaces the older one.
#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace engine {

class Node;

class Component : public Ref {
public:
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    // The node holding it, or null.
    Node* getOwner() const { return _owner; }

private:
    friend class Node;
    std::string _name;
    Node* _owner = nullptr;
};

}  // namespace engine
