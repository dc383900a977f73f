// The store's grid and try-on: a tab's stock (sale props, then the locked
// props of the next stage that opens any), the cells, the chosen prop's
// details and the model zoomed to the body part of its kind.
#include <vector>

#include "DressUp/Protagonist.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/DecorationProp.h"
#include "Items/ItemView.h"
#include "Items/Prop.h"
#include "Popups/PopupLayout.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/graphics/Sprite.h"

namespace {

// The name missing texts and pictures are logged under.
constexpr const char* kOwner = "ClothStoreLayer";

constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
// Marks the zoom on the model and on the background, so a new zoom can stop the old one and leave
// their other actions running.
constexpr int kZoomActionTag = 0x5702;

// Relies on the order of SORT: every kind declared from SORT_HEADWEAR to SORT_BRACELET counts as
// an ornament.
bool isOrnament(SORT kind) { return kind >= SORT_HEADWEAR && kind <= SORT_BRACELET; }

std::string rarityPicture(const Prop* prop) {
    return engine::formatString("ui_public/store/lv/lv%d.png", static_cast<int>(prop->getRarity()));
}

std::string featurePicture(int feature) { return engine::formatString("ui_public/store/feature/%d.png", feature); }

// Gold wins when a prop carries both store flags, and a prop with neither shows its diamond price.
// showPropDetails() chooses the same way through _payByGold, so cell and details agree.
std::string priceText(const Prop* prop) {
    const bool gold = (prop->getApproachType() & APPROACH_STORE) != 0;
    return std::to_string(gold ? prop->getGoldNeed() : prop->getDiamondNeed());
}

// The look for a group of kinds: where the model goes, and how far the model and the background
// are scaled.
struct Zoom {
    std::vector<SORT> kinds;
    engine::Vec2 anchor;
    // From the screen's middle, except a bottom-anchored y, which is absolute.
    float dx, y;
    bool yFromMiddle;
    float modelScale, backgroundScale;
};

const std::vector<Zoom>& zoomTable() {
    static const std::vector<Zoom> table = {
        {{SORT_HAIR, SORT_HEADWEAR, SORT_EARRINGS, SORT_NECKLACE, SORT_MAKEUP}, {0.5f, 0.5f}, -350, -850, true, 1.4f,
         1.0f},
        {{SORT_BRACELET}, {0.5f, 0.5f}, -350, -500, true, 1.4f, 1.2f},
        {{SORT_COAT, SORT_TOP}, {0.5f, 0.5f}, -350, -750, true, 1.4f, 1.0f},
        {{SORT_BOTTOMS}, {0.5f, 0}, -350, 100, false, 1.4f, 1.5f},
        {{SORT_BAG}, {0.5f, 0.5f}, -450, -600, true, 1.4f, 1.2f},
        {{SORT_DRESS}, {0.5f, 0.5f}, -350, -450, true, 1.0f, 1.4f},
        {{SORT_SOCKS, SORT_SHOES}, {0.5f, 0}, -350, 200, false, 1.4f, 1.7f},
    };
    return table;
}

}  // namespace

void ClothStoreLayer::initGridAndAdapter() {
    engine::Node* host = _rootNode->findByName("bg_1");
    // This cell is loaded only to measure its "option" node; it is never added to the layer.
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kCellLayout, "");
    engine::Node* option = sample ? sample->findByName("option") : nullptr;
    if (!host || !option) {
        engine::log("ClothStoreLayer: no grid without \"bg_1\" in %s and \"option\" in %s", kLayout, kCellLayout);
        return;
    }
    const engine::Size view = host->getContentSize();
    _itemView = ItemView::create(view, option->getContentSize(), kColumns, kCellLayout, "select_light");
    // Without a view showItemGrid() returns at once, so the layer stays without cells.
    if (!_itemView) return;
    host->addChild(_itemView);
    _itemView->setContainerSizeOffset(engine::Size(0, 0));
    _itemView->setPosition(engine::Vec2(view.width * 0.5f, view.height * 0.5f));
    // Both callbacks hold the bare this pointer, so the view must not call them after the layer is
    // gone.
    _itemView->setOnItemClick([this](ItemView* view, long index) { itemClick(view, static_cast<int>(index)); });
    _itemView->setShowItemInfo([this](engine::Node* cell, int index) { showItemInfo(cell, index); });
    // Comes last because showItemGrid() needs the view, and the cells are filled through the
    // callback set above.
    chooseFirstTab();
}

void ClothStoreLayer::showItemGrid(SORT kind) {
    const auto named = _sortTabNames.find(kind);
    if (named == _sortTabNames.end() || !_itemView) return;
    const std::string& tab = named->second;
    StoryManager* story = StoryManager::getInstance();
    PropManager* props = PropManager::getInstance();
    const int latest = story->getUnlockLatestChapterId();
    // Earrings are sold with the ornaments but never shown among their locked cells.
    const std::vector<SORT> saleKinds =
        isOrnament(kind) ? std::vector<SORT>{SORT_HEADWEAR, SORT_NECKLACE, SORT_BRACELET, SORT_EARRINGS}
                         : std::vector<SORT>{kind};
    const std::vector<SORT> lockedKinds =
        isOrnament(kind) ? std::vector<SORT>{SORT_HEADWEAR, SORT_NECKLACE, SORT_BRACELET} : std::vector<SORT>{kind};
    props->getClothStoreProps(_storeProps, latest, saleKinds);
    const int stages = static_cast<int>(story->getSubLevelCfg().size());
    // Starts one past the latest stage and runs at least once. With latest 10 and 12 stages it
    // tries 11, 12 and 13 at most. The number it stops at stays in the member, and showItemInfo()
    // names the stage to finish from it.
    _lockedSubLevelId = latest;
    do {
        ++_lockedSubLevelId;
        props->getPropsBySubChapterId(_lockedProps, _lockedSubLevelId, lockedKinds);
    } while (_lockedProps.empty() && _lockedSubLevelId <= stages);

    // Cells are numbered from 1, sale props first: with 5 on sale and 3 locked, cells 1 to 5 are
    // on sale and 6 to 8 are locked. showItemInfo() and itemClick() count the same way.
    const int sale = static_cast<int>(_storeProps.size());
    const int cells = sale + static_cast<int>(_lockedProps.size());
    // Both lists must be filled before this, as showItemInfo() reads them for each cell.
    _itemView->setDatas(cells, tab);

    const auto remembered = _tabChooseIndex.find(tab);
    int index = remembered != _tabChooseIndex.end() ? remembered->second : 1;
    // A prop to focus on overrides the remembered cell, but only if this tab holds it; otherwise
    // the remembered cell, or cell 1, stands.
    if (_focusPropId != 0) {
        for (int i = 0; i < sale; ++i)
            if (_storeProps.at(i)->getId() == _focusPropId) index = i + 1;
        for (int j = 0; j < static_cast<int>(_lockedProps.size()); ++j)
            if (_lockedProps.at(j)->getId() == _focusPropId) index = sale + j + 1;
    }
    // Placed after the other choices so that it overrides them: until the guide check passes, cell
    // 2 is chosen.
    if (!NoviceGuideManager::getInstance()->judgeFinishTargetGuide({33, 34})) index = 2;
    // A tab of one cell has no cell 2.
    if (index > cells) index = 1;
    // An empty tab arrives here with index 1 and is turned away by itemClick(), which leaves the
    // earlier choice in place.
    itemClick(_itemView, index);
}

void ClothStoreLayer::showItemInfo(engine::Node* cell, int index) {
    const int sale = static_cast<int>(_storeProps.size());
    const int cells = sale + static_cast<int>(_lockedProps.size());
    if (index < 1 || index > cells) return;
    const bool locked = index > sale;
    // With 5 on sale, cell 6 is the first locked prop: 6 - 5 - 1 = 0.
    Prop* prop = locked ? _lockedProps.at(index - sale - 1) : _storeProps.at(index - 1);
    engine::Node* lock = cell->findByName("lock");
    popuplayout::setShown(lock, locked);
    if (locked) {
        // The text names the stage before the one the props belong to, since that is the one to be
        // finished first.
        const std::string unlock = engine::formatString("通关%s解锁", stageBefore(_lockedSubLevelId).c_str());
        popuplayout::setText(lock, "txt", unlock, kOwner);
    } else {
        // Only cells on sale are named after their prop's id; a locked cell keeps the name it has.
        cell->setName(std::to_string(prop->getId()));
    }

    // The approach is a set of flags, so both currency signs can show on one cell.
    const int approach = prop->getApproachType();
    popuplayout::setShown(cell, "gold", (approach & APPROACH_STORE) != 0);
    popuplayout::setShown(cell, "diamond", (approach & APPROACH_STORE_2) != 0);
    popuplayout::setPicture(cell, "lv", rarityPicture(prop), kOwner);
    if (auto* decoration = dynamic_cast<DecorationProp*>(prop))
        popuplayout::setPicture(cell, "feature", featurePicture(decoration->getMainStyleFeature()), kOwner);
    popuplayout::setPicture(cell, "icon", prop->getIconPath(), kOwner);
    popuplayout::setShown(cell, "had", prop->getCounts() > 0);
    // Every cell is filled unlit; itemClick() reports the chosen one through setChoose().
    popuplayout::setShown(cell, "select_light", false);
    popuplayout::setText(cell, "txt_gold", priceText(prop), kOwner);
    popuplayout::setText(cell, "txt_name", prop->getName(), kOwner);
}

void ClothStoreLayer::itemClick(ItemView* view, int index) {
    const int sale = static_cast<int>(_storeProps.size());
    const int cells = sale + static_cast<int>(_lockedProps.size());
    // Locked cells of a tab with nothing on sale cannot be chosen either.
    if (sale == 0) return;
    if (index < 1 || index > cells) {
        engine::log("ClothStoreLayer: no cell %d in a tab of %d", index, cells);
        return;
    }
    // Sounds after the checks, so a refused cell stays silent. It is also heard when
    // showItemGrid() picks a cell, as that choice comes through here.
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
    _curPropInStore = index <= sale;
    _curProp = _curPropInStore ? _storeProps.at(index - 1) : _lockedProps.at(index - sale - 1);
    // Both flags must be set before showPropDetails(), which reads them for the signs and the
    // price.
    _payByGold = (_curProp->getApproachType() & APPROACH_STORE) != 0;
    _payByDiamond = (_curProp->getApproachType() & APPROACH_STORE_2) != 0;
    showPropDetails();
    if (view) view->setChoose(index);
    _chooseIndex = index;
    // Remembered under the tab of the prop's own kind, so kinds that share a tab name share one
    // remembered cell, and showItemGrid() finds it again by that name.
    const auto named = _sortTabNames.find(_curProp->getSort());
    if (named != _sortTabNames.end()) _tabChooseIndex[named->second] = index;
    changeModelSizeAndPos(_curProp->getSort());
}

void ClothStoreLayer::showPropDetails() {
    engine::Node* buy = _rootNode->findByName("btn_buy");
    popuplayout::setShown(buy, "gold", _payByGold);
    popuplayout::setShown(buy, "diamond", _payByDiamond);
    popuplayout::setPicture(_rootNode, "lv1", rarityPicture(_curProp), kOwner);
    popuplayout::setText(_rootNode, "txt_had2", std::to_string(_curProp->getCounts()), kOwner);
    popuplayout::setText(_rootNode, "Text_1", _curProp->getName(), kOwner);
    const int price = _payByGold ? _curProp->getGoldNeed() : _curProp->getDiamondNeed();
    popuplayout::setText(buy, "txt_gold", std::to_string(price), kOwner);
    std::vector<FeatureData> features;
    // A prop that is not a decoration leaves the list empty, and the loop below does not run.
    if (auto* decoration = dynamic_cast<DecorationProp*>(_curProp)) decoration->getFeatureDatasOrdered(features);
    // Nodes count from 1 and the list from 0. Features beyond the eighth are not shown, and a
    // missing node skips only its own feature.
    for (int i = 1; i <= 8 && i <= static_cast<int>(features.size()); ++i) {
        engine::Node* feature = _rootNode->findByName(engine::formatString("feature_%d", i));
        if (!feature) continue;
        popuplayout::setPicture(_rootNode, feature->getName(), featurePicture(features[i - 1].feature), kOwner);
        popuplayout::setText(feature, "txt_sore", std::to_string(features[i - 1].weight), kOwner);
    }
}

void ClothStoreLayer::changeModelSizeAndPos(SORT kind) {
    if (!_model) return;
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    for (const Zoom& zoom : zoomTable()) {
        bool listed = false;
        for (SORT k : zoom.kinds) listed = listed || k == kind;
        if (!listed) continue;
        // On a 1920 x 1080 screen hair moves to x 960 - 350 = 610 and y 540 - 850 = -310, while
        // bottoms keep their y of 100 on any screen height.
        const engine::Vec2 to(screen.width * 0.5f + zoom.dx, zoom.yFromMiddle ? screen.height * 0.5f + zoom.y : zoom.y);
        // Set before the move is built, because the target is meant for this row's anchor.
        _model->setAnchorPoint(zoom.anchor);
        // A zoom still running ends where it is: the new one goes to the table's values.
        _model->stopActionByTag(kZoomActionTag);
        // Move and scale run side by side under one tag, so stopping that tag ends both together.
        engine::Action* move = engine::Spawn::create(engine::MoveTo::create(kZoomTime, to),
                                                     engine::ScaleTo::create(kZoomTime, zoom.modelScale));
        move->setTag(kZoomActionTag);
        _model->runAction(move);
        if (_bgSprite) {
            _bgSprite->stopActionByTag(kZoomActionTag);
            engine::Action* scale = engine::ScaleTo::create(kZoomTime, zoom.backgroundScale);
            scale->setTag(kZoomActionTag);
            _bgSprite->runAction(scale);
        }
        // The first row that lists the kind decides; later rows are not looked at.
        break;
    }
    // Stands outside the loop, so a kind without a row is still tried on, only without a zoom. The
    // reset has to come first, or it would undo the prop just put on.
    _model->resetDress();
    _model->dressUp(_curProp, false);
}
