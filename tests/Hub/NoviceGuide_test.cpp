// One guide step read from a table row: the pair cells are taken only when
// "," cuts them in exactly two, whole-number pairs drop fractions, empty cells
// keep the defaults, and cells that hold no number read as 0.
#include "Hub/NoviceGuide.h"

#include <gtest/gtest.h>

#include <map>

#include "TessoFramework/CSVParse.h"
#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/files/FileUtils.h"
#include "support/GameFixture.h"

namespace {

// Reads the whole fixture table once per test and keeps the steps, so that each test can pick one
// by id.
class NoviceGuideTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(fixturePath("guide/"));
        tessoFramework::CSVParse* table = tessoFramework::CSVParse::create("config/guidance_2_cfg.csv", false);
        // A fatal failure here ends SetUp, and the framework then skips the test body, so no test
        // runs on an empty list.
        ASSERT_NE(table, nullptr);
        // Data starts at row 1; row 0 is not turned into a step.
        for (int row = 1; row < static_cast<int>(table->getRows()); ++row) {
            auto* guide = new NoviceGuide();
            guide->initFromParser(table, row);
            rows.pushBack(guide);
            // The list holds its own reference, so giving up the one from new leaves it the sole
            // owner and clearing the list frees the steps.
            guide->release();
        }
    }
    void TearDown() override {
        rows.clear();
        engine::FileUtils::destroyInstance();
        GameTest::TearDown();
    }
    // Returns the first step with the id, or null when no row has it. The list keeps ownership, so
    // the pointer is good only until TearDown.
    const NoviceGuide* step(int id) const {
        for (NoviceGuide* guide : rows)
            if (guide->getId() == id) return guide;
        return nullptr;
    }

    engine::RefVector<NoviceGuide> rows;
    // As a member it exists before SetUp runs, so messages written while the rows are read are
    // captured too.
    engine::LogCapture log;
};

// One pair cell: the step to look up, a label for failures, the getter to call and the pair it
// should give. The function pointer lets cells with different getters share one loop.
struct PairCase {
    int id;
    const char* what;
    engine::Vec2 (*read)(const NoviceGuide&);
    engine::Vec2 expected;
};

// Sizes are turned into vectors here so that scales, sizes and offsets can all be compared through
// x and y.
engine::Vec2 highlightScale(const NoviceGuide& g) { return engine::Vec2(g.getHighlightShapScale()); }
engine::Vec2 eventLayerSize(const NoviceGuide& g) { return engine::Vec2(g.getEventLayerSize()); }
engine::Vec2 highlightOffset(const NoviceGuide& g) { return g.getHighlightOffset(); }
engine::Vec2 descOffset(const NoviceGuide& g) { return g.getDescOffsetPos(); }
engine::Vec2 clickOffset(const NoviceGuide& g) { return g.getClickOffsetPos(); }
engine::Vec2 eventLayerOffset(const NoviceGuide& g) { return g.getEventLayerOffset(); }

TEST_F(NoviceGuideTest, PairCellsAreTakenOnlyWhenACommaCutsThemInTwo) {
    // Each rule has its own rows. "1.5" gives one part and "1,2,3" gives three, so both stay at
    // 0,0. "200.7,100" becomes 200,100 and "12.5,-3" becomes 12,-3, because these columns hold
    // whole numbers, while the highlight columns keep 1.5,1.2 and 0.25,-1.5 as they are.
    const PairCase cases[] = {
        {201, "highlight_scale 1.5 (no comma)", highlightScale, {0, 0}},
        {202, "highlight_scale 1.5,1.2", highlightScale, {1.5f, 1.2f}},
        {201, "event_layer_size 200.7,100 (whole numbers)", eventLayerSize, {200, 100}},
        {201, "highlight_offset 1,2,3", highlightOffset, {0, 0}},
        {201, "desc_layout_offset_pos 12.5,-3", descOffset, {12, -3}},
        {202, "click_offset_pos 1,2,3", clickOffset, {0, 0}},
        {202, "event_layer_offset -4,7", eventLayerOffset, {-4, 7}},
        {204, "highlight_offset 0.25,-1.5 (reals)", highlightOffset, {0.25f, -1.5f}},
        {203, "highlight_scale missing", highlightScale, {0, 0}},
    };
    for (const PairCase& c : cases) {
        const NoviceGuide* guide = step(c.id);
        ASSERT_NE(guide, nullptr) << c.id;
        const engine::Vec2 got = c.read(*guide);
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
    }
}

TEST_F(NoviceGuideTest, AFullRowReadsEveryColumn) {
    const NoviceGuide* guide = step(103);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getGuideWay(), 2);
    EXPECT_EQ(guide->getDescription(), "看这里");
    EXPECT_EQ(guide->getDescLayout(), "B");
    EXPECT_EQ(guide->getHighlightShap(), "R");
    // The target cell is a path, split into its names in order; step 204 below shows that it can
    // be longer than two.
    EXPECT_EQ(guide->getTargetName(), (std::vector<std::string>{"panel", "btn_b"}));
    EXPECT_FLOAT_EQ(step(106)->getDelayDescTime(), 1.0f);
    EXPECT_FLOAT_EQ(step(104)->getHandClickScale(), 0.5f);
    EXPECT_EQ(step(204)->getTargetName(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(NoviceGuideTest, EmptyCellsKeepTheDefaults) {
    const NoviceGuide* guide = step(203);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getGuideWay(), 0);
    EXPECT_FLOAT_EQ(guide->getDelayDescTime(), 0);
    EXPECT_EQ(guide->getDescription(), "");
    // Not every default is empty or zero: the placement falls back to "C" and the hand scale to 1.
    EXPECT_EQ(guide->getDescLayout(), "C");
    EXPECT_EQ(guide->getHighlightShap(), "");
    EXPECT_FLOAT_EQ(guide->getHandClickScale(), 1.0f);
    EXPECT_TRUE(guide->getTargetName().empty()) << "no path, not a path of one empty name";
    // A step that was never read from a row has the id -1, so it cannot be mistaken for one of the
    // fixture's rows.
    EXPECT_EQ(NoviceGuide().getId(), -1);
}

TEST_F(NoviceGuideTest, CellsWithoutANumberReadAsZeroAndAHandOfNoSizeAsOne) {
    // Row 204 holds the odd cells: "3rd" still gives 3, "nan" gives a delay of 0, and a hand scale
    // of "0" is replaced by 1 with a log line that names the step.
    const NoviceGuide* guide = step(204);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getGuideWay(), 3) << "the leading integer of \"3rd\"";
    EXPECT_FLOAT_EQ(guide->getDelayDescTime(), 0) << "\"nan\" is no delay";
    EXPECT_FLOAT_EQ(guide->getHandClickScale(), 1.0f);
    EXPECT_TRUE(log.contains("NoviceGuide: step 204 has the hand scale \"0\"; 1 is used"));
}

}  // namespace
