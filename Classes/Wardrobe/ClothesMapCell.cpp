/*
 * Measures and fills the item cell shared by the collection screens, and turns an owned count into
 * a percentage. The functions keep no state between calls: the caller supplies the cell, the item
 * and the visibility of both marks, so the rules on when an item counts as owned stay with the
 * caller.
 */
#include "Wardrobe/ClothesMapCell.h"

#include <string>

#include "Items/DecorationProp.h"
#include "Items/Prop.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

void setPicture(engine::Node* cell, const char* name, const std::string& path) {
    popuplayout::setPicture(cell, name, path, "ClothesMapCell");
}

}  // namespace

engine::Size clothesmapcell::cellSize(const char* owner) {
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kLayout, "");
    engine::Node* panel = sample ? sample->findByName("Panel") : nullptr;
    if (!panel) {
        engine::log("%s: no \"Panel\" in %s; its item grid has no cells", owner, kLayout);
        return engine::Size(0, 0);
    }
    return panel->getContentSize();
}

// Parts are looked up by node name inside the given cell. A null cell is ignored, and a cell
// without a "name" text keeps the rest of its content.
void clothesmapcell::fill(engine::Node* cell, const Prop& item, bool lockShown, bool hadShown) {
    if (!cell) return;
    setPicture(cell, "lv", engine::formatString("ui_public/store/lv/lv%d.png", static_cast<int>(item.getRarity())));
    // Only clothes carry a style feature; another item shows none.
    if (auto* clothes = dynamic_cast<const DecorationProp*>(&item); clothes && clothes->getMainStyleFeature() != FEATURE_NONE)
        setPicture(cell, "property",
                   engine::formatString("ui_public/store/feature/%d.png", static_cast<int>(clothes->getMainStyleFeature())));
    setPicture(cell, "icon", item.getIconPath());
    if (auto* name = dynamic_cast<engine::ui::Text*>(cell->findByName("name"))) name->setString(item.getName());
    popuplayout::setShown(cell, "lock", lockShown);
    popuplayout::setShown(cell, "had", hadShown);
}

// The guard on total avoids a division by zero. With 3 of 8 owned the result is 37.5; it is not
// clamped, so an owned count above total gives more than 100.
float clothesmapcell::collectedPercent(int owned, int total) {
    if (total <= 0) return 0.0f;
    return static_cast<float>(owned) / static_cast<float>(total) * 100.0f;
}
