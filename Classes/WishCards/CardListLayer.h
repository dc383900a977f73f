// The pool list ("csb/draw_wish.csb"): every prop the face on show can give,
// grouped under the pool's titles in the order the pool inserted them (the
// rarities 1 to 4 on the gold face, the suits by ascending id on the diamond
// face), four to a row in the grouped ItemView, each with its rarity badge,
// name and icon and the "feature" mark when owned. A snapshot: it is not
// refreshed while open. A touch that begins on "bg", or the back key (which
// it consumes), closes it; the close function is kept and never run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TessoFramework/Layer/StudioLayer.h"
#include "WishCards/CardPool.h"

class ItemView;

class CardListLayer : public StudioLayer {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "csb/draw_wish.csb";
    static constexpr const char* kTitleLayout = "csb/draw_wish_name.csb";
    static constexpr const char* kCellLayout = "csb/draw_wish_icon.csb";
    static constexpr int kColumns = 4;
    static constexpr int kZOrder = 100;

    // Added to the node at z 100 when created.
    static CardListLayer* show(engine::Node* node, const CardTitleMap& titles, const Callback& callback);
    static CardListLayer* create(const CardTitleMap& titles, const Callback& callback);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;
    virtual bool init(const CardTitleMap& titles, const Callback& callback);
    std::string getDescription() const override { return "CardListLayer"; }

    void initViewGrid();
    // Title row of group g (from 0).
    void showTitleInfo(engine::Node* node, int g);
    // Cell of the n-th prop (from 1, across all groups).
    void showItemInfo(engine::Node* node, int n);
    // Removes the list at once; later calls do nothing.
    void close();

    ItemView* getGrid() const { return _grid; }
    const std::vector<std::string>& getTitles() const { return _titles; }
    const std::vector<int>& getCounts() const { return _counts; }
    bool isClosed() const { return _closed; }

private:
    using StudioLayer::init;
    CardListLayer() = default;

    Callback _callback;
    ItemView* _grid = nullptr;
    CardTitleMap _titleMap;
    std::vector<std::string> _titles;
    PropList _props;
    std::vector<int> _counts;
    bool _closed = false;
};
