// The second screen the home screen reaches, standing in for the screens that
// list props until they land: "csb/props.csb" with the dresses of the clothes
// table in an item grid (cells "csb/item_icon.csb" showing each one's icon,
// name and owned count, four a row; a tap marks the cell chosen, a second tap
// unmarks it) and the corner buttons "csb/btn_back.csb", whose "btn_back"
// replaces the scene through the loading scene with a new HomeScene.
#pragma once

#include "Items/PropManager.h"
#include "TessoFramework/Layer/StudioLayer.h"

namespace engine { class Scene; }
class ItemView;
class UIButtonLayer;

class PropsScene : public StudioLayer {
public:
    static constexpr const char* kLayout = "csb/props.csb";
    static constexpr const char* kButtonsLayout = "csb/btn_back.csb";
    static constexpr const char* kCellLayout = "csb/item_icon.csb";
    static constexpr const char* kCellSizeNode = "Panel_cell";
    static constexpr const char* kGridHost = "Panel_grid";
    static constexpr const char* kMarker = "img_choose";
    static constexpr int kColumns = 4;
    static constexpr int kButtonsZOrder = 100;

    // A new autoreleased ClickEffectScene holding a new props screen.
    static engine::Scene* createScene();
    // Null only when the layer itself cannot be initialised.
    static PropsScene* create();
    ~PropsScene() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    std::string getDescription() const override { return "PropsScene"; }

    ItemView* getGrid() const { return _grid; }
    UIButtonLayer* getButtons() const { return _buttons; }
    const PropList& getProps() const { return _props; }

protected:
    PropsScene();

private:
    void initGrid();
    void showItemInfo(engine::Node* cell, int index);
    void onCornerButton(engine::Ref* sender, TouchEventType type);

    PropList _props;
    ItemView* _grid = nullptr;          // a child of the grid host
    UIButtonLayer* _buttons = nullptr;  // a child
};
