// The notification centre: named notices posted by game code (currency
// changes, finished guide steps, pet state, countdown texts) to observers.
//
// - An observer is a target, a handler, a name and an optional object filter.
//   One target observes a name once; adding it again is refused.
// - post(name, object) runs, synchronously and in the order they were added,
//   the observers of that name whose filter is null or equal to the object (a
//   post without object reaches every observer of the name). The handler gets
//   the posted object.
// - The observers are a snapshot taken when the post begins: one added by a
//   handler first hears the next post. One removed by a handler (its target
//   may be on its way out) is skipped for the rest of the post in progress
//   and never hears a later one. The posted object is kept alive until the
//   post returns.
// - Observers hold no reference to their target: remove them (for example in
//   onExit) before the target goes away.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();
    // Forgets every observer (tests, director reset).
    static void resetForTesting();

    bool addObserver(Ref* target, Handler handler, const std::string& name, Ref* object = nullptr);
    template <class T>
    bool addObserver(T* target, void (T::*member)(Ref*), const std::string& name, Ref* object = nullptr) {
        return addObserver(static_cast<Ref*>(target), [target, member](Ref* o) { (target->*member)(o); }, name,
                           object);
    }
    void removeObserver(Ref* target, const std::string& name);
    // Removes every observer of the target; returns how many there were.
    int removeAllObservers(Ref* target);
    void postNotification(const std::string& name, Ref* object = nullptr);

    bool hasObserver(Ref* target, const std::string& name) const;
    size_t getObserverCount() const { return _observers.size(); }

private:
    struct Observer {
        Ref* target;
        Handler handler;
        std::string name;
        Ref* object;
        bool removed = false;  // seen by posts that hold it in their snapshot
    };
    std::vector<std::shared_ptr<Observer>> _observers;
};

}  // namespace engine
