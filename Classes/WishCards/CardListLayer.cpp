/*
 * Copies the titled pool into three parallel views: the titles, the size of each group and one
 * flat list of props. The grid gets the group sizes and two callbacks, and asks by number for what
 * to draw: showTitleInfo() takes a group from 0, showItemInfo() a prop from 1 across all groups.
 * The flat list must therefore keep the order of the groups. The backdrop and the back key both
 * end in close(), which works once.
 */
#include "WishCards/CardListLayer.h"

#include "Items/ItemView.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kFolderSound = "sounds/ui/bt_folder.mp3";

// The rarity titles spread over the row with two spaces between their characters.
std::string spreadTitle(const std::string& title) {
    for (const char* rarity : {"普通", "稀有", "罕见", "星耀"}) {
        // "普通" is six bytes, so it splits after byte 3 into "普  通"; a title that is not one of
        // these four, such as a suit name, is returned unchanged.
        const std::string name = rarity;
        // Each character is three bytes in UTF-8.
        if (title == name) return name.substr(0, 3) + "  " + name.substr(3);
    }
    return title;
}

engine::Size sizeOf(engine::Node* root, const char* name) {
    engine::Node* node = root ? root->findByName(name) : nullptr;
    // A missing root or node gives a default Size instead of a crash, and the grid is then built
    // with that size.
    return node ? node->getContentSize() : engine::Size();
}

}  // namespace

CardListLayer* CardListLayer::show(engine::Node* node, const CardTitleMap& titles, const Callback& callback) {
    CardListLayer* list = create(titles, callback);
    if (list && node) node->addChild(list, kZOrder);
    return list;
}

CardListLayer* CardListLayer::create(const CardTitleMap& titles, const Callback& callback) {
    auto* list = new CardListLayer();
    if (!list->init(titles, callback)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool CardListLayer::init(const CardTitleMap& titles, const Callback& callback) {
    if (!initWithCSBFile(kLayout)) return false;
    _callback = callback;
    // A copy of the caller's map, so rebuilding the pool later does not change the groups of an
    // open list.
    _titleMap = titles;
    for (const CardTitleMap::Entry& entry : _titleMap) {
        // Props are appended group after group. With groups of 3 and 5, the first prop of the
        // second group lands at index 3 and is cell number 4.
        for (Prop* prop : entry.second) _props.pushBack(prop);
        _titles.push_back(entry.first);
    }
    for (const CardTitleMap::Entry& entry : _titleMap) _counts.push_back(static_cast<int>(entry.second.size()));
    // Needs _titleMap and _counts filled, as it hands both sizes to the grid.
    initViewGrid();

    GXHelper* helper = GXHelper::getInstance();
    // The content has a handler of its own that does nothing; the one on "bg" is the one that
    // closes the list.
    if (engine::Node* content = _rootNode ? _rootNode->findByName("congratulations_get") : nullptr)
        helper->addNodeEvent(content, [](GXHelper::_EventParams) {}, true);
    if (engine::Node* backdrop = _rootNode ? _rootNode->findByName("bg") : nullptr) {
        helper->addNodeEvent(
            backdrop,
            [this, backdrop](GXHelper::_EventParams) {
                // Taken off before close(), so a further touch on the backdrop during removal does
                // not run the handler again.
                GXHelper::getInstance()->removeNodeEvent(backdrop);
                close();
            },
            true);
    }
    return true;
}

void CardListLayer::initViewGrid() {
    engine::Node* host = _rootNode ? _rootNode->findByName("Panel_2") : nullptr;
    GXHelper* helper = GXHelper::getInstance();
    // These two nodes are loaded to be measured and are not added to the scene; the grid receives
    // the layout names instead.
    engine::Node* cell = helper->loadCSB(kCellLayout, "");
    engine::Node* title = helper->loadCSB(kTitleLayout, "");
    // Without the grid init() still succeeds: the list opens empty and can be closed as usual.
    if (!host || !cell || !title) {
        engine::log("CardListLayer: no grid without \"Panel_2\" in %s and the layouts %s and %s", kLayout, kCellLayout,
                    kTitleLayout);
        return;
    }
    const engine::Size view = host->getContentSize();
    _grid = ItemView::create(view, sizeOf(title, "wish_name_bg_1"), sizeOf(cell, "Panel_2"), kColumns, kTitleLayout,
                             kCellLayout);
    if (!_grid) return;
    host->addChild(_grid);
    _grid->setContainerSizeOffset(engine::Size(0, 0));
    // Half the host's width and height puts the grid at the middle of "Panel_2".
    _grid->setPosition(engine::Vec2(view.width * 0.5f, view.height * 0.5f));
    _grid->setShowTitleInfo([this](engine::Node* node, int g) { showTitleInfo(node, g); });
    _grid->setShowItemInfo([this](engine::Node* node, int n) { showItemInfo(node, n); });
    // Comes after both callbacks are set, so that rows filled from here on find them. _counts has
    // one entry per title, which keeps the two arguments in step.
    _grid->setDatas(static_cast<int>(_titleMap.size()), _counts);
}

void CardListLayer::showTitleInfo(engine::Node* node, int g) {
    // A number outside the groups leaves the node as it is.
    if (g < 0 || g >= static_cast<int>(_titles.size())) return;
    if (auto* text = findViewByName<engine::ui::Text>(node, "title", nullptr))
        text->setString("  " + spreadTitle(_titles[static_cast<size_t>(g)]));
}

void CardListLayer::showItemInfo(engine::Node* node, int n) {
    if (n < 1 || n > static_cast<int>(_props.size())) return;
    // Cells count from 1 and the list from 0, hence n - 1; the check above keeps n = 0 from
    // reaching index -1.
    Prop* prop = _props.items()[static_cast<size_t>(n - 1)];
    if (auto* lv = findViewByName<engine::ui::ImageView>(node, "lv", nullptr))
        lv->loadTexture(engine::formatString("ui_public/store/lv/lv%d.png", static_cast<int>(prop->getRarity())));
    if (auto* icon = findViewByName<engine::ui::ImageView>(node, "icon", nullptr)) icon->loadTexture(prop->getIconPath());
    if (auto* name = findViewByName<engine::ui::Text>(node, "txt_name", nullptr)) name->setString(prop->getName());
    // Set in both cases, so a node that showed an owned prop before does not keep the mark for one
    // with a count of 0.
    if (engine::Node* feature = node->findByName("feature")) feature->setVisible(prop->getCounts() != 0);
}

void CardListLayer::onEnter() {
    StudioLayer::onEnter();
    if (_timeline) _timeline->play("in", false);
}

void CardListLayer::onEnterTransitionDidFinish() { StudioLayer::onEnterTransitionDidFinish(); }
void CardListLayer::onExit() { StudioLayer::onExit(); }

bool CardListLayer::onBackKeyDown() {
    close();
    return true;
}

void CardListLayer::close() {
    // The backdrop and the back key can both arrive here; the flag makes the sound and the removal
    // happen once.
    if (_closed) return;
    _closed = true;
    RXAudioUtil::getInstance()->playEffect(kFolderSound, false);
    // Last on purpose: the parent may hold the final reference, so no member may be touched after
    // it.
    removeFromParent();
}
