// A full-screen node that screens derive from. Its position is its lower-left
// corner and its size the visible size.
#pragma once

#include "platform/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    std::string getDescription() const override { return "Layer"; }
};

}  // namespace engine
