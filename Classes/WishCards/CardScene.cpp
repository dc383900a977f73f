#include "WishCards/CardScene.h"

CardScene* CardScene::showInNode(engine::Node* parent, const Callback& onClose) {
    return open<CardScene>(parent, kZOrder, "CardScene", onClose);
}
