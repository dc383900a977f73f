// The process-wide instance of a manager: SingleTon<T>::getInstance() builds
// the one T on its first call and keeps it until the process exits. Managers
// derive from SingleTon<T> and befriend it so their constructor can stay private.
#pragma once

template <class T>
class SingleTon {
public:
    // A function-local static: construction happens once, even if two threads race.
    static T* getInstance() {
        static T instance;
        return &instance;
    }

    virtual ~SingleTon() = default;

protected:
    SingleTon() = default;
    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;
};
