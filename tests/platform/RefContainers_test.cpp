/*
 * Checks that the two counting containers retain what they store and let it go exactly once. The
 * tests create objects that write their name into a list when destroyed, give up their own
 * references, and then compare that list and the reference counts after each operation. The list
 * is declared before the containers, so it is still there when they release their last objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RefMap.h"
#include "platform/core/RefVector.h"

using namespace engine;

namespace {

// Notes its own destruction in a shared list.
class Noted : public Ref {
public:
    Noted(std::string name, std::vector<std::string>* gone) : _name(std::move(name)), _gone(gone) {}
    ~Noted() override { _gone->push_back(_name); }

private:
    std::string _name;
    std::vector<std::string>* _gone;
};

}  // namespace

TEST(RefMap, HoldsEachValueUntilItIsReplacedErasedOrTheMapGoes) {
    std::vector<std::string> gone;
    auto* a = new Noted("a", &gone);
    auto* b = new Noted("b", &gone);
    auto* c = new Noted("c", &gone);
    {
        RefMap<int, Noted> map;
        map.insert(2, a);
        map.insert(1, b);
        for (Noted* n : {a, b}) n->release();  // the map is now their only holder
        EXPECT_EQ(map.at(2), a);
        EXPECT_EQ(map.at(3), nullptr);
        EXPECT_EQ(map.keys(), (std::vector<int>{1, 2}));
        {
            // The copy retains the values as well, so b has two holders inside this block and one
            // again after it.
            RefMap<int, Noted> copy = map;
            EXPECT_EQ(b->getReferenceCount(), 2u);
        }
        EXPECT_EQ(b->getReferenceCount(), 1u);
        // Releasing the old value before retaining the new one would take the count through zero
        // and destroy a here.
        map.insert(2, a);  // the same value again under its own key stays alive
        EXPECT_TRUE(gone.empty());
        EXPECT_EQ(a->getReferenceCount(), 1u);
        map.insert(2, c);
        c->release();
        EXPECT_EQ(gone, (std::vector<std::string>{"a"}));
        EXPECT_TRUE(map.erase(1));
        EXPECT_FALSE(map.erase(1));
        EXPECT_EQ(gone, (std::vector<std::string>{"a", "b"}));
        // A null value makes no entry, so only key 2 is left.
        map.insert(5, nullptr);
        EXPECT_EQ(map.size(), 1u);
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(RefVector, CopiesAndErasuresKeepTheCountsRight) {
    std::vector<std::string> gone;
    auto* a = new Noted("a", &gone);
    auto* b = new Noted("b", &gone);
    RefVector<Noted> list;
    list.pushBack(a);
    list.insert(0, b);
    a->release();
    b->release();
    RefVector<Noted> other;
    other.pushBack(a);
    other = list;  // drops its own a, holds both of list's
    RefVector<Noted>& same = other;
    other = same;  // assigning to itself changes nothing
    EXPECT_EQ(a->getReferenceCount(), 2u);
    EXPECT_EQ(list.front(), b);
    // The other vector still holds both objects, so emptying this one destroys neither.
    list.clear();
    EXPECT_TRUE(gone.empty());
    EXPECT_TRUE(other.eraseObject(b));
    EXPECT_FALSE(other.eraseObject(b));
    EXPECT_EQ(gone, (std::vector<std::string>{"b"}));
    // Index 0 is a now, since erasing b moved it down from index 1.
    other.erase(0);
    EXPECT_EQ(gone, (std::vector<std::string>{"b", "a"}));
}
