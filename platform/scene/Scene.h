// The root of a tree the director runs. Its size is the visible size.
#pragma once

#include "platform/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string getDescription() const override { return "Scene"; }

    // Transition scenes manage the lifecycle of the scenes they join; the
    // director leaves that to them.
    virtual bool isTransitionScene() const { return false; }
    // The layer that stands for this screen (the first child by default).
    virtual Node* getMainLayer() const;
};

}  // namespace engine
