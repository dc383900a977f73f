#include "platform/scene/NodeMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A node kind larger than a plain node, as every screen's widgets are.
template <size_t Extra>
class PaddedNode : public Node {
public:
    static PaddedNode* create() { return createAutoreleased<PaddedNode>(); }
    unsigned char padding[Extra] = {};
};

// Blocks of mixed sizes, freed and taken again in an interleaved order, never
// overlap: each keeps the bytes written into it until it is freed.
TEST(NodeMemory, BlocksOfMixedSizesKeepTheirBytesThroughReuse) {
    struct Block {
        unsigned char* bytes;
        size_t size;
        unsigned char fill;
    };
    const size_t sizes[] = {1, 16, 17, 240, 250, 512, 2048, 2049, 5000};
    std::vector<Block> live;
    auto take = [&](size_t size, int n) {
        auto* bytes = static_cast<unsigned char*>(nodememory::allocate(size));
        const auto fill = static_cast<unsigned char>(n * 37 + 1);
        std::memset(bytes, fill, size);
        live.push_back({bytes, size, fill});
    };
    for (int n = 0; n < 900; ++n) take(sizes[n % 9], n);
    for (size_t i = 0; i < live.size(); i += 2) nodememory::release(live[i].bytes, live[i].size);
    std::vector<Block> kept;
    for (size_t i = 1; i < live.size(); i += 2) kept.push_back(live[i]);
    live = kept;
    for (int n = 0; n < 900; ++n) take(sizes[(n * 5) % 9], n + 1000);

    for (const Block& b : live) {
        for (size_t k = 0; k < b.size; ++k) ASSERT_EQ(b.bytes[k], b.fill) << "block of " << b.size << " bytes";
    }
    for (const Block& b : live) nodememory::release(b.bytes, b.size);
}

using NodeMemoryNodes = testsupport::EngineTest;

// Nodes of different kinds go back to the lists of their own sizes: nodes
// made after a teardown keep their own state.
TEST_F(NodeMemoryNodes, NodesOfEveryKindMadeAfterATeardownKeepTheirState) {
    Scene* scene = runScene();
    auto fillTree = [&](Node* root, int count) {
        for (int i = 0; i < count; ++i) {
            Node* n = i % 3 == 0 ? Node::create() : i % 3 == 1 ? static_cast<Node*>(PaddedNode<24>::create())
                                                               : static_cast<Node*>(PaddedNode<700>::create());
            n->setName("n" + std::to_string(i));
            n->setPosition(static_cast<float>(i), static_cast<float>(-i));
            root->addChild(n, i % 5);
        }
    };
    Node* first = Node::create();
    scene->addChild(first);
    fillTree(first, 300);
    first->removeFromParent();
    step(1);  // the first tree is freed

    Node* second = Node::create();
    scene->addChild(second);
    fillTree(second, 300);
    step(1);
    ASSERT_EQ(second->getChildrenCount(), 300u);
    for (Node* n : second->getChildren()) {
        const int i = std::stoi(n->getName().substr(1));
        EXPECT_EQ(n->getPosition(), Vec2(static_cast<float>(i), static_cast<float>(-i)));
        EXPECT_EQ(n->getLocalZOrder(), i % 5);
        EXPECT_EQ(n->getParent(), second);
    }
}

}  // namespace
