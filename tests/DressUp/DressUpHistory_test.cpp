// The dress-up screen's outfit history: undo replays the history up to the
// cursor from the default look, redo re-applies the next entry, a try-on after
// an undo drops the tail, and take-all-off empties it; the grid's selection
// follows what is worn.
#include <gtest/gtest.h>

#include "DressUp/DressUpScreenFixture.h"

namespace {

using dressupscreentest::DressUpScreenTest;

// Three tops listed in free style; each try-on replaces the one before.
class DressUpHistoryTest : public DressUpScreenTest {
protected:
    // The tops must be owned before the list is opened. The screen decides their order, so the
    // tests compare with listed(n) instead of fixed ids.
    void SetUp() override {
        DressUpScreenTest::SetUp();
        for (int id : {104012, 104005, 104001}) own(id);
        ASSERT_NE(open(0, 0, true), nullptr);
        choose("top");
        ASSERT_EQ(listedIds().size(), 3u);
    }
    // Cells count from 1, as in the grid; listed() subtracts one to index its vector.
    void tapCell(int n) { screen->onItemClick(screen->getItemGrid(), n); }
    int listed(int n) const { return listedIds()[static_cast<size_t>(n - 1)]; }
    // The cells whose marker shows, from 1.
    std::vector<int> chosenCells() const {
        // Asks each of the three cells for its own marker, which is a separate matter from the
        // grid's list of chosen indexes.
        std::vector<int> chosen;
        for (int n = 1; n <= 3; ++n)
            if (screen->getItemGrid()->isChoose(n)) chosen.push_back(n);
        return chosen;
    }
};

TEST_F(DressUpHistoryTest, UndoReplaysTheEarlierTryOnsAndRedoReappliesTheNext) {
    tapCell(1);
    tapCell(2);
    tapCell(3);
    ASSERT_EQ(worn(SORT_TOP), listed(3));

    // The history is cells 1, 2, 3 with the cursor at 2. Undo moves the cursor to 1 and replays
    // cells 1 and 2, which leaves the second top on.
    screen->revokeDress();
    EXPECT_EQ(worn(SORT_TOP), listed(2));
    EXPECT_EQ(screen->getHistoryCursor(), 1);
    EXPECT_EQ(chosenCells(), std::vector<int>{2});

    screen->resumeDress();
    EXPECT_EQ(worn(SORT_TOP), listed(3));
    EXPECT_EQ(screen->getHistoryCursor(), 2);
    EXPECT_EQ(chosenCells(), std::vector<int>{3});

    screen->resumeDress();  // nothing further to redo
    EXPECT_EQ(worn(SORT_TOP), listed(3));
    EXPECT_EQ(screen->getHistoryCursor(), 2);
}

TEST_F(DressUpHistoryTest, ATryOnAfterAnUndoDropsTheRedoTail) {
    tapCell(1);
    tapCell(2);
    tapCell(3);
    screen->revokeDress();
    screen->revokeDress();
    ASSERT_EQ(worn(SORT_TOP), listed(1));

    // Two undos left the cursor at 0, so this tap cuts away everything after the first entry
    // before adding its own: 1, 2, 3 becomes 1, 3 with the cursor at 1.
    tapCell(3);

    EXPECT_EQ(screen->getDressHistory(), (std::vector<int>{listed(1), listed(3)}));
    EXPECT_EQ(screen->getHistoryCursor(), 1);
    screen->resumeDress();
    EXPECT_EQ(worn(SORT_TOP), listed(3));
}

// Taps are recorded, not outfits. The history is 1, 1, 2, and undoing the last entry replays 1, 1:
// on, then off again.
TEST_F(DressUpHistoryTest, UndoReplaysATakeOffTapToo) {
    tapCell(1);
    tapCell(1);  // off again
    tapCell(2);
    screen->revokeDress();
    EXPECT_EQ(worn(SORT_TOP), 0) << "the replayed second tap takes the first top off";
    EXPECT_TRUE(chosenCells().empty());
}

// A cursor of -1 stands before the first entry. Undo moves only the cursor and keeps the entry, so
// redo can still reach it; taking everything off deletes the entries instead.
TEST_F(DressUpHistoryTest, UndoingTheOnlyEntryResetsTheModelAndTheSelection) {
    tapCell(2);
    ASSERT_EQ(chosenCells(), std::vector<int>{2});
    screen->revokeDress();
    EXPECT_EQ(record(), ClothingRecord{});
    EXPECT_EQ(screen->getHistoryCursor(), -1);
    EXPECT_TRUE(chosenCells().empty());
    screen->revokeDress();
    EXPECT_EQ(screen->getHistoryCursor(), -1) << "never below -1";
    screen->resumeDress();
    EXPECT_EQ(worn(SORT_TOP), listed(2)) << "the entry is still there to redo";
}

TEST_F(DressUpHistoryTest, TakeAllOffEmptiesTheHistorySoRedoDoesNothing) {
    tapCell(1);
    tapCell(2);
    screen->removeDress();
    EXPECT_EQ(record(), ClothingRecord{});
    EXPECT_TRUE(screen->getDressHistory().empty());
    EXPECT_EQ(screen->getHistoryCursor(), -1);
    EXPECT_TRUE(chosenCells().empty());
    // The cell markers and the grid's own list of choices are checked separately, since clearing
    // one does not prove the other was cleared.
    EXPECT_TRUE(screen->getItemGrid()->getChooseIndexes().empty());
    screen->resumeDress();
    EXPECT_EQ(record(), ClothingRecord{});
    EXPECT_EQ(screen->getHistoryCursor(), -1);
}

TEST_F(DressUpHistoryTest, SelectingTheWornItemNeverClearsItsMarker) {
    tapCell(2);
    ASSERT_EQ(chosenCells(), std::vector<int>{2});
    screen->changeSelectLight();
    EXPECT_EQ(chosenCells(), std::vector<int>{2}) << "the grid's choice toggles; the worn cell stays chosen";
    screen->menuTapBack();
    // The step back starts a clip, which has to end before the list is opened again.
    run(0.6f);
    choose("top");
    EXPECT_EQ(chosenCells(), std::vector<int>{2}) << "listing the kind again selects the worn top";
}

}  // namespace
