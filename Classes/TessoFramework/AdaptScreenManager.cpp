/*
 * Shifts registered nodes by the notch height once the device has reported it. A node registered
 * before the report waits in the map until onNotchHeightObtained() moves it; one registered later
 * is moved at once. Both paths take the shift from notchOffset() and store it with the node. The
 * map holds a reference to each node until it is popped.
 */
#include "TessoFramework/AdaptScreenManager.h"

#include "TessoFramework/CrossPlatformAPI/deviceinfo/DeviceInfoManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "platform/core/Log.h"

namespace {
AdaptScreenManager* gInstance = nullptr;
}

AdaptScreenManager* AdaptScreenManager::getInstance() {
    if (!gInstance) gInstance = new AdaptScreenManager();
    return gInstance;
}

void AdaptScreenManager::destroyInstanceForTesting() {
    // Removed before the delete because the callback goes through getInstance(), and a later
    // report would create a new manager.
    DeviceInfoManager::getInstance()->setNotchObtainCallback(nullptr);
    delete gInstance;
    gInstance = nullptr;
}

AdaptScreenManager::AdaptScreenManager() {
    DeviceInfoManager::getInstance()->setNotchObtainCallback([] { AdaptScreenManager::getInstance()->onNotchHeightObtained(); });
    // Covers a height reported before this manager existed; the callback above covers one that
    // comes later.
    _notchObtained = DeviceInfoManager::getInstance()->isNotchObtained();
    engine::log("_bIsNotchObtained-------------%d", _notchObtained ? 1 : 0);
}

engine::Vec2 AdaptScreenManager::notchOffset(int height) const {
    // With a scale of 2, a height of 40 gives (0, -80).
    return engine::Vec2(0.0f, -static_cast<float>(height) * tessoFramework::DESIGN_SCALE);
}

void AdaptScreenManager::pushNodeNeedAdapt(engine::Node* node) {
    if (!node) return;
    const intptr_t key = reinterpret_cast<intptr_t>(node);
    // A second registration is ignored: the node may already be shifted, and taking that position
    // as its base would shift it twice.
    if (_nodes.count(key)) return;
    // The position is taken before any shift, as the base for later reports. The held reference
    // keeps the node alive, so its address stays a valid key.
    Entry& entry = _nodes.emplace(key, Entry{engine::RefPtr<engine::Node>(node), node->getPosition(), {}}).first->second;
    if (!_notchObtained) return;
    const int height = DeviceInfoManager::getInstance()->getNotchHeight();
    engine::log("pushNodeNeedAdapt------------->%ld------------->h:%d", static_cast<long>(_nodes.size()), height);
    entry.applied = notchOffset(height);
    node->setPosition(node->getPosition() + entry.applied);
}

// A node still waiting for the height answers zero, just like one that is not registered.
engine::Vec2 AdaptScreenManager::getAppliedOffset(engine::Node* node) const {
    auto it = _nodes.find(reinterpret_cast<intptr_t>(node));
    return it == _nodes.end() ? engine::Vec2() : it->second.applied;
}

// The node stays where it is; only its entry and the reference go. Registering it again takes the
// shifted position as the new base.
void AdaptScreenManager::popNodeNeedAdapt(engine::Node* node) {
    _nodes.erase(reinterpret_cast<intptr_t>(node));
}

void AdaptScreenManager::onNotchHeightObtained() {
    _notchObtained = true;
    const int height = DeviceInfoManager::getInstance()->getNotchHeight();
    engine::log("onNotchHeightObtained------------->%ld------------->h:%d", static_cast<long>(_nodes.size()), height);
    // From the registered positions, so a repeated report does not move a node twice.
    const engine::Vec2 offset = notchOffset(height);
    for (auto& [key, entry] : _nodes) {
        entry.applied = offset;
        // A node registered at y 500 with an offset of -80 lands at 420 on every repeat of the
        // report. Moves made by others since registration are overwritten.
        entry.node->setPosition(entry.registeredPosition + offset);
    }
}
