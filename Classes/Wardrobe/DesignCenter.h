// The design centre ("csb/design_center.csb"): every designed suit (way 2),
// by the stage that opens it, in two columns of "csb/design_suit_icon.csb"
// cells with the suit's picture, name and how many of its recipe parts are
// made. A suit still locked shows "第%d-%d开启" with its opening stage and
// takes no tap; an open one opens the design popup over the screen, and the
// cells are redrawn when that popup's back button is tapped. Whether a suit
// is open is asked afresh at every fill and tap. The back button goes
// straight to the hub; the back key keeps the screen base's answer.
#pragma once

#include <string>

#include "Items/SuitManager.h"
#include "TessoFramework/Layer/StudioLayer.h"

namespace engine { class Scene; }
class ItemView;

class DesignCenter : public StudioLayer {
public:
    static constexpr const char* kLayout = "csb/design_center.csb";
    static constexpr const char* kCellLayout = "csb/design_suit_icon.csb";
    static constexpr int kColumns = 2;

    // A new autoreleased ClickEffectScene holding a new screen.
    static engine::Scene* createScene();
    // Null when the layout cannot be loaded.
    static DesignCenter* create();

    bool init() override;
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    std::string getDescription() const override { return "DesignCenter"; }

    // Whether a suit can be designed now: unlock stage 14 and 27 need their
    // chapter open, any other stage u needs stage u - 1 cleared.
    static bool isOpen(const Suit& suit);

    ItemView* getGrid() const { return _grid; }
    const SuitList& getSuits() const { return _suits; }

private:
    DesignCenter() = default;
    void initSuitGrid();
    void refill();
    void showItemInfo(engine::Node* cell, int index);
    void onItemClick(ItemView* grid, int index);
    Suit* suitAt(int index) const;

    ItemView* _grid = nullptr;  // a child of "Panel_1"
    SuitList _suits;
};
