// The registry of top-aligned nodes that must sit below the display notch: each registered node is
// moved down by the notch height times DESIGN_SCALE once the height is known, at registration or
// when the device information reports it (on the engine thread). Registered nodes are retained, so
// a screen that forgets to unregister leaves a live node behind, never a dangling one.
#pragma once

#include <cstdint>
#include <map>

#include "platform/core/RefVector.h"
#include "platform/core/Types.h"
#include "platform/scene/Node.h"

class AdaptScreenManager {
public:
    static AdaptScreenManager* getInstance();
    // Drops the instance and its nodes; the next getInstance() asks the device again (tests).
    static void destroyInstanceForTesting();

    // Registers the node and, when the height is known, moves it at once. Registering a node that is
    // already registered does nothing, so it is never moved twice.
    void pushNodeNeedAdapt(engine::Node* node);
    // Unregisters the node where it stands.
    void popNodeNeedAdapt(engine::Node* node);
    // How far the registry has moved the registered node (zero when not moved or not registered). A
    // node that registers at every entry takes this back when it leaves, so it is moved once, not once
    // per entry.
    engine::Vec2 getAppliedOffset(engine::Node* node) const;
    // The notch report: every registered node goes to its registered position moved by the notch.
    void onNotchHeightObtained();

    size_t registeredCount() const { return _nodes.size(); }

private:
    AdaptScreenManager();
    engine::Vec2 notchOffset(int height) const;

    struct Entry {
        engine::RefPtr<engine::Node> node;
        engine::Vec2 registeredPosition;
        engine::Vec2 applied;
    };
    std::map<intptr_t, Entry> _nodes;  // by the node's address, which a retained node keeps
    bool _notchObtained = false;
};
