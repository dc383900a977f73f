#include "PK/PKScene.h"

PKScene* PKScene::show(engine::Node* parent, const Callback& onClose) {
    return open<PKScene>(parent, kZOrder, "PKScene", onClose);
}
