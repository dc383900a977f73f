// A list of delegates of one interface, to which an event is dispatched by member function. The
// order of every copy and dispatch is ascending by the delegates' addresses. The list owns no
// delegate. A dispatch binds its calls before the first runs: a delegate added meanwhile is not
// called, one removed meanwhile still is, and one that left (leaveDelegate) is not called again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
class DelegateManager {
public:
    DelegateManager() = default;
    ~DelegateManager() = default;

    // A second add of the same delegate changes nothing.
    void addDelegate(T* delegate) {
        if (delegate) _delegates.emplace(keyOf(delegate), delegate);
    }
    void removeDelegate(T* delegate) { _delegates.erase(keyOf(delegate)); }
    // Takes the delegate out for good, also from a dispatch running now. A delegate calls it when it
    // leaves the stage or is destroyed, so no later event reaches a dead object.
    void leaveDelegate(T* delegate) {
        removeDelegate(delegate);
        if (_dispatching > 0) _departed.push_back(delegate);
    }
    void clearDelegates() { _delegates.clear(); }
    // Every delegate, in the list's order; a popup that must be the only receiver saves this, clears
    // the list and adds the saved ones back when it closes.
    std::vector<T*> getStoredDelegates() const {
        std::vector<T*> out;
        out.reserve(_delegates.size());
        for (const auto& entry : _delegates) out.push_back(entry.second);
        return out;
    }
    bool hasDelegate(T* delegate) const { return _delegates.count(keyOf(delegate)) != 0; }

    // Calls the member function on every delegate, each with its own copies of the arguments (a C
    // string becomes a string).
    template <class... Params, class... Args>
    void dispatchDelegateEvent(void (T::*callback)(Params...), Args&&... args) {
        struct Bound {
            T* delegate;
            std::function<void()> call;
        };
        std::vector<Bound> calls;
        calls.reserve(_delegates.size());
        for (const auto& entry : _delegates) {
            T* delegate = entry.second;
            std::tuple<std::decay_t<Params>...> copies(args...);
            calls.push_back({delegate, [delegate, callback, copies]() {
                                 std::apply([&](const auto&... values) { (delegate->*callback)(values...); }, copies);
                             }});
        }
        ++_dispatching;
        for (const Bound& bound : calls) {
            if (std::find(_departed.begin(), _departed.end(), bound.delegate) != _departed.end()) continue;
            bound.call();
        }
        if (--_dispatching == 0) _departed.clear();
    }

private:
    static intptr_t keyOf(T* delegate) { return reinterpret_cast<intptr_t>(delegate); }

    std::map<intptr_t, T*> _delegates;
    std::vector<T*> _departed;  // left during a running dispatch
    int _dispatching = 0;
};
