// The dress-up screen's button table on the shipped layout: each row by
// mode, the ended-only rule, the click sound, the 0.5 s lock, the long press
// that keeps the details card up until the release, and the cell filling.
#include <gtest/gtest.h>

#include <functional>

#include "DressUp/DressUpScreenFixture.h"
#include "Hub/NoviceGuideManager.h"
#include "Popups/PopDetailsLayer.h"
#include "Popups/PopDetailsWayLayer.h"
#include "Hub/ChapterMap.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "Welfare/AdsRewardLayer.h"
#include "Welfare/FreeStoreLayer.h"
#include "platform/input/InputInjector.h"

namespace {

using dressupscreentest::DressUpScreenTest;
constexpr const char* kClick = "sounds/ui/bt_common.mp3";

// Adds lookups for the places where a button's effect can appear: a popup on the running scene, a
// layer on the dress-up screen itself, or a scene waiting in SceneManager.
class DressUpButtonsTest : public DressUpScreenTest {
protected:
    void SetUp() override {
        DressUpScreenTest::SetUp();
        // The free-style lesson would cover the screen and take every real tap.
        NoviceGuideManager::getInstance()->setFinishGuide(65, true);
    }
    void TearDown() override {
        // Drops the scene manager before the base fixture is torn down, so that a scene queued by
        // one test is not found by another that expects none.
        SceneManager::destroyInstanceForTesting();
        DressUpScreenTest::TearDown();
    }
    // The first child of the running scene of that kind, or null.
    template <class T>
    static T* onScene() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // Searches the dress-up screen's own children, where onScene() searches those of the running
    // scene. The clothes store opens here, the free store and the details cards there.
    template <class T>
    T* onScreen() const {
        for (engine::Node* child : screen->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // The screen the loading scene will show next.
    static std::string nextScreen() {
        // Gives a text in every case: the description of the main layer for a wrapped scene, that
        // of the scene itself otherwise, and a bracketed word when there is nothing to describe.
        engine::Scene* next = SceneManager::getInstance()->getNextScene();
        if (!next) return "<none>";
        if (auto* wrapped = dynamic_cast<ClickEffectScene*>(next))
            return wrapped->getMainLayer() ? wrapped->getMainLayer()->getDescription() : "<empty>";
        return next->getDescription();
    }
    // The corner layer's back button.
    engine::ui::Button* backButton() const {
        // The corner layer has its own root node, so the button is looked up there and not in the
        // screen's layout.
        return dynamic_cast<engine::ui::Button*>(screen->getCornerButtons()->getRootNode()->findByName("btn_back"));
    }
};

// Declared ahead because the two types need each other: RowCase holds functions that take the
// fixture, and the fixture takes RowCase as its parameter.
class DressUpButtonRows;

// One row of the button table. The optional before function brings the screen into a state where
// the button has something to do, and acted tells whether its effect has happened. It must be
// false after before has run, because the test checks it once ahead of the effective touch.
struct RowCase {
    const char* what;
    int stage;
    bool freeStyle;
    const char* button;
    std::function<void(DressUpButtonRows&)> before;  // may be empty
    std::function<bool(DressUpButtonRows&)> acted;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.what; }

class DressUpButtonRows : public DressUpButtonsTest, public ::testing::WithParamInterface<RowCase> {
public:
    // Gives access to the protected helpers from the table's functions.
    DressUpLayer* shown() const { return screen; }
    engine::Node* named(const std::string& name) const { return node(name); }
    using DressUpButtonsTest::choose;
    using DressUpButtonsTest::nextScreen;
    using DressUpButtonsTest::onScene;
    using DressUpButtonsTest::onScreen;
};

// Sends the touch phases straight to the screen's handler. The first three must change nothing and
// make no sound; the end must act, click and lock the button.
TEST_P(DressUpButtonRows, ActOnTheEndOfATapThenLockTheButtonForHalfASecond) {
    const RowCase& c = GetParam();
    // Owned before the screen opens, so that the category lists have something to show.
    for (int id : {104012, 105001, 109001}) own(id);
    ASSERT_NE(open(c.stage, 0, c.freeStyle), nullptr);
    if (c.before) c.before(*this);
    engine::ui::Button* tapped = button(c.button);
    // The back button belongs to the corner layer, so a name not found on the screen is tried
    // there.
    if (!tapped) tapped = dynamic_cast<engine::ui::Button*>(screen->getCornerButtons()->getRootNode()->findByName(c.button));
    ASSERT_NE(tapped, nullptr);
    // Cleared after before has run, so that its sounds are not counted as the button's.
    engine::SimpleAudioEngine::getInstance()->clearCalls();
    for (auto phase : {engine::ui::Widget::TouchEventType::BEGAN, engine::ui::Widget::TouchEventType::MOVED,
                       engine::ui::Widget::TouchEventType::CANCELED})
        screen->onButtonClick(tapped, phase);
    EXPECT_FALSE(c.acted(*this)) << "no phase but the end acts";
    EXPECT_EQ(effectsPlayed(kClick), 0u);
    screen->onButtonClick(tapped, engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(c.acted(*this));
    // The photo button is the one row that acts without the click sound.
    EXPECT_EQ(effectsPlayed(kClick), std::string(c.button) == "btn_photo" ? 0u : 1u);
    EXPECT_FALSE(tapped->isTouchEnabled());
    // Brackets the lock of half a second: still locked after 0.45 s, free again after 0.45 + 0.1 =
    // 0.55 s.
    run(0.45f);
    EXPECT_FALSE(tapped->isTouchEnabled());
    run(0.1f);
    EXPECT_TRUE(tapped->isTouchEnabled());
}

// Lists the tops and wears the first, 104012.
void wearTheTop(DressUpButtonRows& rows) {
    rows.choose("top");
    rows.shown()->onItemClick(rows.shown()->getItemGrid(), 1);
}

// A prop id of 0 means that nothing is worn in that slot. Rows that use this first wear a top, so
// the check is false until the button acts.
bool noTop(DressUpButtonRows&) { return RoleClothingManager::getInstance()->getClothingPropId(SORT_TOP) == 0; }

// Free-style rows open with stage 0, the others with stage 1 or 2. Each row runs on a fresh
// fixture object, so what one button opens does not carry over to the next row.
INSTANTIATE_TEST_SUITE_P(
    Table, DressUpButtonRows,
    ::testing::Values(
        RowCase{"redo puts the undone item back", 1, false, "btn_recover",
                [](DressUpButtonRows& r) {
                    wearTheTop(r);
                    // The undo empties the slot and leaves one step to redo; without it the top
                    // would be worn before the button is pressed.
                    r.shown()->revokeDress();
                },
                [](DressUpButtonRows&) {
                    return RoleClothingManager::getInstance()->getClothingPropId(SORT_TOP) == 104012;
                }},
        RowCase{"take everything off", 1, false, "btn_eliminate", wearTheTop, noTop},
        RowCase{"undo takes the last item off", 1, false, "btn_cancel", wearTheTop, noTop},
        RowCase{"the clothes store opens on the screen, unfocused", 1, false, "btn_store", nullptr,
                [](DressUpButtonRows& t) {
                    auto* store = t.onScreen<ClothStoreLayer>();
                    // A prop id of -1 with a need count of 0 is how the store shows that it was
                    // opened for no particular item.
                    return store && store->getPropId() == -1 && store->getNeedCount() == 0;
                }},
        RowCase{"the accessory menu goes back to the first", 0, true, "btn_menu_back",
                [](DressUpButtonRows& t) { t.choose("ornaments"); },
                [](DressUpButtonRows& t) { return t.shown()->isFirstMenuShown(); }},
        RowCase{"the free store opens on the running scene", 0, true, "btn_freestore", nullptr,
                [](DressUpButtonRows& t) {
                    auto* page = t.onScene<FreeStoreLayer>();
                    return page && page->getList();
                }},
        RowCase{"the star panel opens the ways to the required dress", 2, false, "grade_bg", nullptr,
                [](DressUpButtonRows& t) { return t.onScene<PopDetailsWayLayer>(); }},
        RowCase{"the photo panel opens without the click", 0, true, "btn_photo", nullptr,
                [](DressUpButtonRows& t) { return t.shown()->isPhotoPanelShown(); }},
        RowCase{"confirm", 1, false, "btn_confirm", nullptr,
                [](DressUpButtonRows& t) { return t.shown()->getConfirmCount() == 1; }},
        RowCase{"a category opens its list", 1, false, "top", nullptr,
                [](DressUpButtonRows& t) {
                    return t.shown()->isThirdFirstMenuShown();
                }},
        RowCase{"back from free style goes home through the loading scene", 0, true, "btn_back", nullptr,
                [](DressUpButtonRows&) { return DressUpButtonRows::nextScreen() == "MainInterfaceScene"; }}));

TEST_F(DressUpButtonsTest, BackFromAStageReplacesTheSceneWithItsChaptersMap) {
    ASSERT_NE(open(14, 0, false), nullptr);
    screen->onButtonClick(backButton(), engine::ui::Widget::TouchEventType::ENDED);
    // The map is not the queued scene itself but the main layer of a ClickEffectScene, so it takes
    // two casts to reach it.
    auto* next = dynamic_cast<ClickEffectScene*>(SceneManager::getInstance()->getNextScene());
    ASSERT_NE(next, nullptr);
    auto* map = dynamic_cast<ChapterMap*>(next->getMainLayer());
    ASSERT_NE(map, nullptr);
    // The whole list is compared, so a change to any argument handed to the map shows here. Stage
    // 14 gives 2 in the first place.
    EXPECT_EQ(map->getArguments(), (std::vector<int>{2, 0, -1, 0, 0}));
}

TEST_F(DressUpButtonsTest, BackInVersusHandsOverOrDoesNothingAndNeverLocks) {
    std::vector<bool> calls;
    // In this mode the screen gets a callback with a flag. Back calls it with false and queues no
    // scene, so where to go next is left to the callback's owner.
    ASSERT_NE(open(0, 5, false, true, [&](bool confirmed) { calls.push_back(confirmed); }), nullptr);
    screen->onButtonClick(backButton(), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(calls, std::vector<bool>{false});
    // Unlike the rows of the table, back does not lock here, so it can be pressed again at once.
    EXPECT_TRUE(backButton()->isTouchEnabled());
    EXPECT_EQ(SceneManager::getInstance()->getNextScene(), nullptr);

    // Without a callback the press has nothing to call: no scene is queued and the button stays
    // enabled.
    screen->setDressPopSceneExitFunc(nullptr);
    screen->onButtonClick(backButton(), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(backButton()->isTouchEnabled());
    EXPECT_EQ(SceneManager::getInstance()->getNextScene(), nullptr);
}

TEST_F(DressUpButtonsTest, BackWithThePhotoPanelOpenClosesItAndStays) {
    ASSERT_NE(open(0, 0, true), nullptr);
    press("btn_photo");
    // With no panel open, the same press in free style queues the home scene. An open photo panel
    // comes first and uses up the press.
    screen->onButtonClick(backButton(), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_FALSE(screen->isPhotoPanelShown());
    EXPECT_EQ(SceneManager::getInstance()->getNextScene(), nullptr);
}

// Uses taps through the input path, since the lock works by switching off the button's touch. The
// second tap falls about 0.2 s into the lock and is lost. The third comes about 0.6 s after the
// first and counts, which also shows that the lost tap did not start the lock anew.
TEST_F(DressUpButtonsTest, ASecondRealTapWithinTheLockIsIgnored) {
    own(102001);
    ASSERT_NE(open(0, 0, true), nullptr);
    // A dress: each confirmation saves and stays, with no notice over the button.
    screen->modelDressUp(102001);
    ASSERT_TRUE(tap("btn_confirm"));
    run(0.2f);
    tap("btn_confirm");
    EXPECT_EQ(screen->getConfirmCount(), 1);
    run(0.4f);
    tap("btn_confirm");
    EXPECT_EQ(screen->getConfirmCount(), 2);
}

// Three senders match no row: a button with an unknown name, a null pointer and a node that is not
// a button. Each still makes the click sound, hence three plays, and the handler must cope with
// the null.
TEST_F(DressUpButtonsTest, AnUnknownButtonOrNoButtonOnlyClicks) {
    ASSERT_NE(open(0, 0, true), nullptr);
    engine::ui::Button* other = engine::ui::Button::create();
    other->setName("btn_nothing");
    screen->addChild(other);
    engine::SimpleAudioEngine::getInstance()->clearCalls();
    screen->onButtonClick(other, engine::ui::Widget::TouchEventType::ENDED);
    screen->onButtonClick(nullptr, engine::ui::Widget::TouchEventType::ENDED);
    screen->onButtonClick(screen, engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(effectsPlayed(kClick), 3u);
    EXPECT_FALSE(other->isTouchEnabled()) << "locked like every row";
    // The screen is still on its first menu, so none of the three calls opened a category.
    EXPECT_TRUE(screen->isFirstMenuShown());
}

TEST_F(DressUpButtonsTest, TheStoreRestoresTheOutfitItClearedWhenItCloses) {
    own(104012);
    ASSERT_NE(open(1, 0, false), nullptr);
    choose("top");
    screen->onItemClick(screen->getItemGrid(), 1);
    press("btn_store");
    // Opening the store clears the outfit record. The top therefore has to come back from what was
    // kept for the close, not from the record.
    EXPECT_TRUE(record().empty());
    auto* store = dynamic_cast<ClothStoreLayer*>(screen->getChildByName("ClothStoreLayer"));
    ASSERT_NE(store, nullptr);
    store->close();
    EXPECT_EQ(worn(SORT_TOP), 104012);
}

TEST_F(DressUpButtonsTest, ASaveTheAlbumRefusesLeavesThePictureUnsaved) {
    ASSERT_NE(open(0, 0, true), nullptr);
    press("btn_photo");
    press("btn_save");  // no Java side, no album
    // The saved flag follows the outcome of the save and not the press of the button.
    EXPECT_FALSE(screen->isPhotoSaved());
}

TEST_F(DressUpButtonsTest, ThePictureHoldsTheBackdropAndModelButNotTheLogoAfterwards) {
    ASSERT_NE(open(0, 0, true), nullptr);
    // Counted before the capture, which adds the logo for the picture; an equal count afterwards
    // shows that no node was left behind.
    const size_t contentBefore = screen->getContentLayer()->getChildrenCount();
    engine::Image* taken = screen->capturePhoto();
    engine::RefPtr<engine::Image> picture(taken);
    // capturePhoto() hands its caller a reference of its own. The RefPtr has retained the image as
    // well, so releasing that first reference leaves one holder and the image is freed with the
    // pointer.
    if (taken) taken->release();  // the caller's reference, now held by `picture`
    ASSERT_NE(picture.get(), nullptr);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_EQ(picture->getWidth(), static_cast<int>(visible.width));
    EXPECT_EQ(picture->getHeight(), static_cast<int>(visible.height));
    EXPECT_EQ(screen->getContentLayer()->getChildrenCount(), contentBefore) << "the logo is removed again";
}

TEST_F(DressUpButtonsTest, ALongPressKeepsTheDetailsUntilTheFingerLifts) {
    own(104012);
    ASSERT_NE(open(0, 0, true), nullptr);
    choose("top");
    engine::Node* first = cell(1);
    ASSERT_NE(first, nullptr);
    // The touch is begun and left open; its id is kept so that the same finger can be lifted
    // later.
    const int touch = engine::InputInjector::touchBegan(engine::InputInjector::centreOf(first));
    // Brackets the delay: no card at 0.1 s before it, and the card is there after another 0.2 s,
    // at 0.1 s past it.
    run(ItemView::kLongPressDelay - 0.1f);
    EXPECT_EQ(onScene<PopDetailsLayer>(), nullptr);
    run(0.2f);
    PopDetailsLayer* card = onScene<PopDetailsLayer>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(screen->getDetailsPopup(), card);
    engine::InputInjector::touchEnded(touch, engine::InputInjector::centreOf(first));
    step();
    EXPECT_EQ(onScene<PopDetailsLayer>(), nullptr);
    // The screen's pointer has to be cleared along with the card, or it would go on naming a popup
    // that has left the scene.
    EXPECT_EQ(screen->getDetailsPopup(), nullptr);
    EXPECT_EQ(worn(SORT_TOP), 0) << "a long press is not a tap";
}

TEST_F(DressUpButtonsTest, PropCellsShowTheItemForTheDemandedFeature) {
    // Stage 2 demands sweet (1004) and dress 102024; 102001 is a second dress.
    own(102024);
    own(102001);
    // Marks 102001 as worn before, so only 102024, which has no such flag, shows the "new" sign.
    engine::UserDefault::getInstance()->setBoolForKey(DressUpLayer::dressedKey(102001), true);
    ASSERT_NE(open(2, 0, false), nullptr);
    choose("dress");
    // The demanded dress is listed first although it scores lower, 45 against 56.
    ASSERT_EQ(listedIds(), (std::vector<int>{102024, 102001}));
    EXPECT_EQ(cell(1)->getName(), "102024");
    EXPECT_EQ(text(cell(1), "Text_score"), "45");
    EXPECT_EQ(text(cell(2), "Text_score"), "56");
    EXPECT_TRUE(cellShows(1, "must"));
    EXPECT_FALSE(cellShows(2, "must"));
    EXPECT_TRUE(cellShows(1, "new"));
    EXPECT_FALSE(cellShows(2, "new"));
    EXPECT_TRUE(cellShows(1, "Text_score"));
    EXPECT_TRUE(cellShows(1, "feature"));
}

TEST_F(DressUpButtonsTest, FreeStyleSuitCellsShowTheTotalWithoutFeatureOrScoreText) {
    // Owning these five props is enough for suit 5001 to appear in the list.
    for (int id : {101001, 104001, 105001, 107001, 108001}) own(id);
    ASSERT_NE(open(0, 0, true), nullptr);
    choose("suit");
    ASSERT_EQ(listedIds(), std::vector<int>{5001});
    Suit* suit = SuitManager::getInstance()->getSuit(5001);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(cell(1)->getName(), "5001");
    // The score text is filled in even though its node is hidden in free style, so text and
    // visibility are checked apart.
    EXPECT_EQ(text(cell(1), "Text_score"), std::to_string(suit->getSuitScore()));
    EXPECT_FALSE(cellShows(1, "Text_score"));
    EXPECT_FALSE(cellShows(1, "feature"));
    EXPECT_FALSE(cellShows(1, "lv"));
    EXPECT_FALSE(cellShows(1, "must"));
    EXPECT_TRUE(cellShows(1, "new"));
}

}  // namespace
