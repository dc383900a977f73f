// The framework's lazily created, process-wide instance of a manager:
// `class Foo : public SingleTon<Foo>` and `Foo::getInstance()`. The instance is
// built on first use (thread-safe function-local static) and destroyed at
// process exit. Classes that keep their constructor private befriend
// SingleTon<Foo>.
#pragma once

template <class T>
class SingleTon {
public:
    virtual ~SingleTon() = default;

    static T* getInstance() {
        static T instance;
        return &instance;
    }

protected:
    SingleTon() = default;
};
