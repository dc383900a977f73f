/*
 * Drives the decomposition screen from layout to payout. The rarity tab fills _list, the grid
 * draws one cell per list item through showItemInfo, and taps and plus or minus presses then
 * rewrite the count text inside the cells. No separate model of the choice exists: the total, the
 * yield and decompose read it back from the cells, so a change to a cell's text, name or mark is
 * followed by showResolveRewardInfo. Cell indexes start at 1, while _list starts at 0.
 */
#include "Wardrobe/ResolveCenter.h"

#include "Hub/MainInterfaceScene.h"
#include "Items/ItemView.h"
#include "Items/Prop.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Popups/CongratulationLayer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "Wardrobe/ResolveCount.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/ActionInterval.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/graphics/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
// The number after the prefix is the rarity itself: "cbx_3" selects static_cast<Rarity>(3).
constexpr const char* kTabPrefix = "cbx_";
constexpr int kTabCount = 4;
// Joined with the cell index, as in "btn_add_7", so a press can be traced to its cell.
// onButtonClick picks the direction by looking for "btn_add" in the name, so the plus prefix has
// to contain it and the minus prefix must not.
constexpr const char* kPlusPrefix = "btn_add_";
constexpr const char* kMinusPrefix = "btn_sub_";
// Clears the plus-minus flag once the tap of the same touch has been answered.
constexpr const char* kPlusMinusKey = "resolve_plus_minus";

void playClick() { RXAudioUtil::getInstance()->playEffect(kClickSound, false); }
}  // namespace

// When the layer cannot be built, the scene is still returned, just without it.
engine::Scene* ResolveCenter::createScene() {
    engine::Scene* scene = ClickEffectScene::create();
    if (ResolveCenter* layer = ResolveCenter::create()) scene->addChild(layer);
    return scene;
}

// A failed init is answered with a plain delete, which is right only because autorelease has not
// been called yet at that point.
ResolveCenter* ResolveCenter::create() {
    auto* layer = new ResolveCenter();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

ResolveCenter::ResolveCenter() = default;
ResolveCenter::~ResolveCenter() = default;

bool ResolveCenter::init() {
    if (!initWithCSBFile(kLayout)) return false;
    if (!_rootNode) {
        engine::log("ResolveCenter: cannot load %s", kLayout);
        return false;
    }
    // The list comes before the grid, since initGrid passes its size on and showItemInfo reads the
    // items from it. The reward info comes after the grid because it reads the chosen cells.
    PropManager::getInstance()->getOwnedPropsByRarity(_list, _rarity);
    initGrid();
    showResolveRewardInfo();
    initCurrency();
    // Above the currency bar, whose first panel shares the top-left corner
    // with the back button.
    _buttons = UIButtonLayer::create(kButtonsLayout, false);
    // This layer and the currency bar share z-order 100, so the order of adding decides which lies
    // on top: initCurrency has to run first.
    if (_buttons) {
        _buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
        addChild(_buttons, 100, kButtonsTag);
    }
    addSpinePar();
    return true;
}

void ResolveCenter::onEnter() { StudioLayer::onEnter(); }
void ResolveCenter::onEnterTransitionDidFinish() { StudioLayer::onEnterTransitionDidFinish(); }
void ResolveCenter::onExit() { StudioLayer::onExit(); }

void ResolveCenter::initGrid() {
    engine::Node* host = _rootNode->findByName("plan_icon");
    // Loaded only to measure "Panel_1", whose size becomes the cell size of the grid; the sample
    // itself is not added to the screen.
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kCellLayout, "");
    engine::Node* panel = sample ? sample->findByName("Panel_1") : nullptr;
    if (!host || !panel) {
        engine::log("ResolveCenter: no grid without \"plan_icon\" in %s and \"Panel_1\" in %s", kLayout, kCellLayout);
        return;
    }
    const engine::Size view = host->getContentSize();
    _grid = ItemView::create(view, panel->getContentSize(), kColumns, kCellLayout, "light_1");
    if (!_grid) return;
    host->addChild(_grid);
    _grid->setContainerSizeOffset(engine::Size(0, 0));
    _grid->setPosition(engine::Vec2(view.width * 0.5f, view.height * 0.5f));
    // Both callbacks are in place before setDatas tells the grid how many cells there are.
    _grid->setOnItemClick([this](ItemView* grid, long index) { onItemClick(grid, static_cast<int>(index)); });
    _grid->setShowItemInfo([this](engine::Node* cell, int index) { showItemInfo(cell, index); });
    _grid->setDatas(static_cast<int>(_list.size()), "");
}

void ResolveCenter::initCurrency() {
    _currencyLayer = VirtualCurrencyLayer::create(kCurrencyMask);
    if (_currencyLayer) addChild(_currencyLayer, 100);
}

void ResolveCenter::addSpinePar() {
    engine::Node* host = _rootNode->findByName("bg1");
    auto* spot = engine::skeleton::SkeletonAnimation::createWithFile(kSpotSkeleton, kSpotAtlas, 1.0f);
    if (!host || !spot) {
        engine::log("ResolveCenter: no light spot (\"bg1\" in %s, skeleton %s)", kLayout, kSpotSkeleton);
        return;
    }
    const engine::Size& size = host->getContentSize();
    spot->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    // The negative z-order draws the light spot behind the other content of "bg1".
    host->addChild(spot, -1);
    spot->setAnimation(0, "animation", true);
}

// Finds a cell by tag, so index 3 looks for kCellTagBase + 3. Callers use the null result both as
// a guard and, in getSelectInfo, as the end of the cells.
engine::Node* ResolveCenter::cellAt(int index) const {
    if (!_grid || !_grid->getContent()) return nullptr;
    return _grid->getContent()->getChildByTag(ItemView::kCellTagBase + index);
}

// Five owned copies give 4, one copy gives 0, and the outer max keeps a count of 0 from turning
// into -1. An index outside 1 to the list size also gives 0, so callers need no check of their
// own.
int ResolveCenter::maxOf(int index) const {
    if (index < 1 || index > static_cast<int>(_list.size())) return 0;
    return std::max(0, _list.at(static_cast<size_t>(index - 1))->getCounts() - 1);
}

// Fills one cell and puts it into the unchosen state: buttons and mark hidden, text at zero. The
// grid calls it with an index from 1; an index past the list leaves the cell untouched.
void ResolveCenter::showItemInfo(engine::Node* cell, int index) {
    if (index < 1 || index > static_cast<int>(_list.size())) return;
    Prop* prop = _list.at(static_cast<size_t>(index - 1));
    GXHelper* helper = GXHelper::getInstance();
    // getSelectInfo parses this name back into the item id, so it has to stay a bare decimal
    // number.
    cell->setName(std::to_string(prop->getId()));

    // A cell laid out before carries the names its buttons got then.
    const auto toScreen = [this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); };
    const std::string plusName = kPlusPrefix + std::to_string(index);
    const std::string minusName = kMinusPrefix + std::to_string(index);
    auto* plus = helper->findViewByName<engine::ui::Button>(cell, "btn_add", toScreen);
    if (!plus) plus = helper->findViewByName<engine::ui::Button>(cell, plusName, toScreen);
    auto* minus = helper->findViewByName<engine::ui::Button>(cell, "btn_subtract", toScreen);
    if (!minus) minus = helper->findViewByName<engine::ui::Button>(cell, minusName, toScreen);
    // Renaming adds the cell index, so "btn_subtract" in cell 3 becomes "btn_sub_3". Without it
    // changeTargetItemNum could not tell which cell a press belongs to. The buttons stay hidden
    // until the cell is chosen.
    for (auto [button, name] : {std::pair{plus, plusName}, std::pair{minus, minusName}}) {
        if (!button) continue;
        button->setName(name);
        button->setVisible(false);
    }

    if (engine::Node* mark = cell->findByName("light_1")) mark->setVisible(false);
    if (auto* icon = helper->findViewByName<engine::ui::ImageView>(cell, "icon", nullptr))
        icon->loadTexture(prop->getIconPath());
    if (auto* lv = helper->findViewByName<engine::ui::ImageView>(cell, "lv", nullptr))
        lv->loadTexture(engine::formatString("ui_public/store/lv/lv%d.png", static_cast<int>(prop->getRarity())));
    if (auto* name = helper->findViewByName<engine::ui::Text>(cell, "txt_name", nullptr)) name->setString(prop->getName());
    // An item owned four times starts at "0/3". Both labels get this text, but only "txt_select"
    // is changed and read later.
    const std::string none = resolvecount::format(0, maxOf(index));
    for (const char* text : {"txt_select", "txt_default"})
        if (auto* label = helper->findViewByName<engine::ui::Text>(cell, text, nullptr)) label->setString(none);
}

// The delay runs as an action on this layer, and each tap queues its own with its own index.
void ResolveCenter::onItemClick(ItemView*, int index) {
    // Answered later, so a plus or minus press of the same touch, whichever
    // of the two listeners hears it first, has set its flag by then.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kTapDelay), engine::CallFunc::create([this, index] { answerTap(index); })}));
}

void ResolveCenter::answerTap(int index) {
    // The flag is copied and cleared before any early return, so one button press swallows one tap
    // and not the following one as well.
    const bool onButton = _plusMinusPressed;
    _plusMinusPressed = false;
    if (onButton || _list.empty() || !_grid || !cellAt(index)) return;
    // This call flips the mark, so the new state has to be read after it.
    _grid->setChooseVarious(index);
    const bool chosen = _grid->isChoose(index);
    showCellButtons(index, chosen);
    // A newly chosen cell starts with one copy by acting as if its plus had been pressed: "0/4"
    // becomes "1/4", while "0/0" stays as it is. That path refreshes the yield itself, hence the
    // return.
    if (chosen) {
        changeTargetItemNum(kPlusPrefix + std::to_string(index), true);
        return;
    }
    // Back to zero, so that choosing the cell again starts from one copy and not from the old
    // count.
    if (auto* label = GXHelper::getInstance()->findViewByName<engine::ui::Text>(cellAt(index), "txt_select", nullptr))
        label->setString(resolvecount::format(0, maxOf(index)));
    showResolveRewardInfo();
}

// Looks the buttons up under the indexed names given by showItemInfo; a cell or button that is not
// there is skipped.
void ResolveCenter::showCellButtons(int index, bool show) {
    engine::Node* cell = cellAt(index);
    if (!cell) return;
    for (const char* prefix : {kPlusPrefix, kMinusPrefix})
        if (engine::Node* button = cell->findByName(prefix + std::to_string(index))) button->setVisible(show);
}

// Reads the cell number from the button name, then the count from the cell's label, and writes the
// changed count back to that label. If any of the three steps fails, the cell keeps its text and
// the reason is logged.
void ResolveCenter::changeTargetItemNum(const std::string& buttonName, bool add) {
    int index = 0;
    if (!resolvecount::numberAfterLast(buttonName, '_', index)) {
        engine::log("ResolveCenter: no cell number in the button name \"%s\"", buttonName.c_str());
        return;
    }
    engine::Node* cell = cellAt(index);
    auto* label = cell ? GXHelper::getInstance()->findViewByName<engine::ui::Text>(cell, "txt_select", nullptr) : nullptr;
    if (!label) {
        engine::log("ResolveCenter: no \"txt_select\" in cell %d", index);
        return;
    }
    int chosen = 0, max = 0;
    if (!resolvecount::parse(label->getString(), chosen, max)) {
        engine::log("ResolveCenter: cell %d shows \"%s\", not \"<chosen>/<max>\"", index, label->getString().c_str());
        return;
    }
    // Clamped at both ends: plus on "3/3" and minus on "0/3" change nothing. Minus down to 0 does
    // not unchoose the cell; it stays marked with zero copies.
    label->setString(resolvecount::format(std::max(0, std::min(max, add ? chosen + 1 : chosen - 1)), max));
    showResolveRewardInfo();
}

// Serves the button layer, the layout's buttons and the plus and minus in the cells, told apart by
// name alone. Only the release counts, so one press acts once.
void ResolveCenter::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    const std::string name = node->getName();
    if (name == "btn_back") {
        engine::Director::getInstance()->replaceScene(MainInterfaceScene::createScene());
    } else if (name == "btn_decompose") {
        decompose();
    } else {
        // Any name other than the two above is taken for a plus or minus. The flag makes answerTap
        // ignore the tap that belongs to this press; it lasts twice the tap delay, 0.1 s against
        // 0.05 s, so the delayed answer can still see it.
        _plusMinusPressed = true;
        // A press the grid did not hear as a tap (it takes none for a while
        // after one) must not cost the next tap its answer.
        scheduleOnce([this](float) { _plusMinusPressed = false; }, kTapDelay * 2, kPlusMinusKey);
        changeTargetItemNum(name, name.find("btn_add") != std::string::npos);
    }
    playClick();
}

void ResolveCenter::untickAllSelected() {
    if (auto* all = findViewByName<engine::ui::CheckBox>(_rootNode, kAllSelected, nullptr)) all->setSelected(false);
}

void ResolveCenter::onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) {
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    if (!box) return;
    const std::string name = box->getName();
    if (name == kAllSelected) {
        // The box's own state decides here, not the event type.
        if (box->isSelected()) selectCurItemGridAllItem();
        else cancelSelectItemGridAllItem();
    } else if (name.rfind(kTabPrefix, 0) == 0) {
        int tab = 0;
        // The range is checked before the number is cast to Rarity, so "cbx_5" or "cbx_x" is
        // logged and the current tab stays.
        if (!resolvecount::numberAfterLast(name, '_', tab) || tab < 1 || tab > kTabCount) {
            engine::log("ResolveCenter: no rarity tab \"%s\"", name.c_str());
        } else {
            // "Choose all" belongs to the tab being left, so its tick must not carry over to the
            // new one.
            untickAllSelected();
            // The loop clears the tapped box too; it is ticked again right after. Tapping the
            // current tab unselects it, and then there is no other tick to clear.
            if (type == CheckBoxEventType::SELECTED) {
                for (int k = 1; k <= kTabCount; ++k)
                    if (auto* other = findViewByName<engine::ui::CheckBox>(_rootNode, kTabPrefix + std::to_string(k),
                                                                           nullptr))
                        other->setSelected(false);
            }
            // A tab tapped again stays ticked.
            box->setSelected(true);
            // Has to be set before refill, which loads the list for _rarity.
            _rarity = static_cast<Rarity>(tab);
            refill();
        }
    }
    playClick();
}

// Reloads the list, then the grid, then the totals; each step reads what the one before it left.
void ResolveCenter::refill() {
    PropManager::getInstance()->getOwnedPropsByRarity(_list, _rarity);
    if (_grid) _grid->setDatas(static_cast<int>(_list.size()), "");
    showResolveRewardInfo();
}

// The choice is copied out of the cells first, because the item counts change below while the
// cells still show the old texts.
void ResolveCenter::decompose() {
    const std::map<int, int> chosen = getSelectInfo(_grid);
    int copiesChosen = 0;
    for (const auto& entry : chosen) copiesChosen += entry.second;
    // Also ends here when cells are chosen but all stand at 0 copies.
    if (copiesChosen <= 0) return;
    int diamonds = 0, gold = 0;
    {
        // The copies go and the popup grants their yield in one commit, so a
        // kill in between can lose neither.
        engine::UserDefault::Batch batch;
        // The batch closes with this block, so the popup call has to stay inside the braces to
        // share its commit.
        for (const auto& [id, copies] : chosen) {
            Prop* prop = PropManager::getInstance()->getPropConfig(id);
            if (!prop || copies <= 0) continue;
            // Only copies that really went yield anything.
            if (!prop->updateCounts(-copies)) continue;
            // Three copies of an item that yields 2 diamonds and 50 gold add 6 and 150.
            diamonds += prop->getResolveDiamond() * copies;
            gold += prop->getResolveGold() * copies;
        }
        // Reloaded after the counts dropped, so items without a spare copy left can leave the
        // list. The grid is laid out from it later, in the popup's callback.
        PropManager::getInstance()->getOwnedPropsByRarity(_list, _rarity);
        CongratulationLayer* popup =
            CongratulationLayer::showInNode(this, {}, diamonds, gold, 0, 0, 0, 0, 0, [this] {
                if (_grid) _grid->setDatas(static_cast<int>(_list.size()), "");
                showResolveRewardInfo();
                untickAllSelected();
            });
        if (popup) popup->setWatchVideoReward(WATCH_VIDEO_REWARD_DIAMOND, kVideoBonusDiamonds);
    }
}
