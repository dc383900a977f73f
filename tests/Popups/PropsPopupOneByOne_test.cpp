// The obtained popups of a list of props, one after another: counted just
// before each popup or only shown, with and without the suit sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Popups/PropsPopupOneByOne.h"
#include "Popups/RewardPopupsFixture.h"

namespace {

using Strings = std::vector<std::string>;
using namespace testsupport;

class PropsPopupOneByOneTest : public RewardPopupScreenTest {
protected:
    // Turns ids into the table's own rows, so counts changed by the controller are seen by
    // counts() afterwards.
    static std::vector<Prop*> props(const std::vector<int>& ids) {
        std::vector<Prop*> out;
        for (int id : ids) out.push_back(prop(id));
        return out;
    }
    static std::string id(int prop) { return std::to_string(prop); }
    // Runs of the finishing callback, which the tests pass as a lambda that captures by reference.
    int calls = 0;
};

TEST_F(PropsPopupOneByOneTest, ThreeSuitlessPropsShowThreeItemPopupsEachCountedJustBeforeIt) {
    const std::vector<int> ids = {kSuitlessRarity1, kSuitlessRarity2, kSuitlessRarity3};
    PropsPopupOneByOne* controller = PropsPopupOneByOne::show(props(ids), false, [&] { ++calls; });
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->getLocalZOrder(), PropsPopupOneByOne::kZOrder);
    for (size_t shown = 0; shown < ids.size(); ++shown) {
        SCOPED_TRACE(shown);
        // The controller opens the next popup on a later frame, so each round needs a step before
        // looking.
        step();
        EXPECT_EQ(topObtained(), "item " + id(ids[shown]));
        EXPECT_EQ(top<PopPropGetLayer>()->getLocalZOrder(), PopPropGetLayer::kZOrder);
        // In the round with shown 1 the expected counts are 1, 1 and 0: the item on display is
        // already counted, the one still waiting is not.
        for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(counts(ids[i]), i <= shown ? 1 : 0) << ids[i];
        EXPECT_EQ(calls, 0);
        top<PopPropGetLayer>()->close();
    }
    // No step lies between the last close() and this check, so the callback runs inside that call
    // and does not wait for the closing clip.
    EXPECT_EQ(calls, 1) << "after the last popup starts to close";
    EXPECT_EQ(controller->getParent(), nullptr);
    step(60);
    EXPECT_EQ(topObtained(), "");
}

TEST_F(PropsPopupOneByOneTest, APropOfASuitShowsItsItemThenTheProgressThatIncludesIt) {
    // Part B is owned beforehand, so counting part A makes two of five. Had the progress been read
    // before A was counted, it would show 1/5.
    prop(kSuitPartB)->updateCounts(1);
    ASSERT_NE(PropsPopupOneByOne::show(props({kSuitPartA}), false, [&] { ++calls; }), nullptr);
    EXPECT_EQ(tapThroughObtained(), (Strings{"item " + id(kSuitPartA), "suit 2/5"}));
    EXPECT_EQ(counts(kSuitPartA), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(PropsPopupOneByOneTest, TheSuitSequenceShowsSuitsOnlyAndAPropOfNoSuitStillShowsItsItem) {
    ASSERT_NE(PropsPopupOneByOne::show(props({kSuitPartA, kSuitlessRarity1, kSuitPartB}), true, [&] { ++calls; }),
              nullptr);
    step();
    EXPECT_EQ(counts(kSuitPartA), 1);
    // After one step only the first prop is counted, which shows that the list is not counted in
    // one go at the start.
    EXPECT_EQ(counts(kSuitlessRarity1), 0);
    // Part A brings the suit to 1/5, the suitless prop falls back to its item popup, and part B
    // brings the suit to 2/5.
    EXPECT_EQ(tapThroughObtained(), (Strings{"suit 1/5", "item " + id(kSuitlessRarity1), "suit 2/5"}))
        << "the prop after the suitless one stays in the suit sequence";
    for (int each : {kSuitPartA, kSuitlessRarity1, kSuitPartB}) EXPECT_EQ(counts(each), 1) << each;
    EXPECT_EQ(calls, 1);
}

TEST_F(PropsPopupOneByOneTest, WithoutCountingItOnlyShows) {
    // The count starts at 1 so that an unwanted addition would show as 2 or 3. The same prop is
    // listed twice and gets a popup for each entry, and a null callback is accepted.
    prop(kSuitlessRarity1)->updateCounts(1);
    ASSERT_NE(PropsPopupOneByOne::show(props({kSuitlessRarity1, kSuitlessRarity1}), false, nullptr, false), nullptr);
    EXPECT_EQ(tapThroughObtained(), (Strings{"item " + id(kSuitlessRarity1), "item " + id(kSuitlessRarity1)}));
    EXPECT_EQ(counts(kSuitlessRarity1), 1);
}

TEST_F(PropsPopupOneByOneTest, AnEmptyListOpensNothingAndNeverCallsBack) {
    EXPECT_EQ(PropsPopupOneByOne::show({}, false, [&] { ++calls; }), nullptr);
    EXPECT_EQ(PropsPopupOneByOne::show({nullptr}, true, [&] { ++calls; }), nullptr) << "a missing prop is skipped";
    // The wait would reveal a popup or callback that came late; the scene must hold neither a
    // popup nor a controller afterwards.
    step(30);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(calls, 0);
}

}  // namespace
