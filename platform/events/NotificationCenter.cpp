/*
 * Keeps one list of shared observer records and calls the matching ones on each post. Removal both
 * flags a record and takes it off the list: the list serves later posts, while the flag reaches a
 * post already running over its own copy.
 */
#include "platform/events/NotificationCenter.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/RefVector.h"

namespace engine {
namespace {
NotificationCenter* gCenter = nullptr;
}

NotificationCenter* NotificationCenter::getInstance() {
    if (!gCenter) gCenter = new NotificationCenter();
    return gCenter;
}

void NotificationCenter::resetForTesting() {
    if (gCenter) {
        // Flagged before the delete so that a post in progress skips the records it still holds.
        for (const std::shared_ptr<Observer>& o : gCenter->_observers) o->removed = true;
    }
    delete gCenter;
    gCenter = nullptr;
}

bool NotificationCenter::addObserver(Ref* target, Handler handler, const std::string& name, Ref* object) {
    if (!target || !handler || name.empty()) {
        log("NotificationCenter: addObserver needs a target, a handler and a name");
        return false;
    }
    // The object filter is not compared, so the same target and name with another filter is
    // refused too.
    if (hasObserver(target, name)) {
        log("NotificationCenter: target already observes '%s'", name.c_str());
        return false;
    }
    _observers.push_back(std::make_shared<Observer>(Observer{target, std::move(handler), name, object}));
    return true;
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    auto it = std::find_if(_observers.begin(), _observers.end(),
                           [&](const std::shared_ptr<Observer>& o) { return o->target == target && o->name == name; });
    if (it == _observers.end()) return;
    (*it)->removed = true;
    _observers.erase(it);
}

int NotificationCenter::removeAllObservers(Ref* target) {
    const size_t before = _observers.size();
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                    [&](const std::shared_ptr<Observer>& o) {
                                        if (o->target != target) return false;
                                        // The predicate also sets the flag, because remove_if
                                        // leaves unspecified contents behind the kept elements and
                                        // the records could not be flagged afterwards.
                                        o->removed = true;
                                        return true;
                                    }),
                     _observers.end());
    return static_cast<int>(before - _observers.size());
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const {
    return std::any_of(_observers.begin(), _observers.end(),
                       [&](const std::shared_ptr<Observer>& o) { return o->target == target && o->name == name; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    RefPtr<Ref> keep(object);
    // Copies the pointers, not the records. A handler may thus remove itself while it runs without
    // destroying the function being called, and changes to _observers do not disturb the loop.
    // From here on no member is touched.
    const std::vector<std::shared_ptr<Observer>> snapshot = _observers;
    for (const std::shared_ptr<Observer>& o : snapshot) {
        if (o->removed || o->name != name) continue;
        if (o->object && object && o->object != object) continue;
        o->handler(object);
    }
}

}  // namespace engine
