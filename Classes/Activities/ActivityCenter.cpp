#include "Activities/ActivityCenter.h"

ActivityCenter* ActivityCenter::showInNode(engine::Node* parent, const Callback& onClose) {
    return open<ActivityCenter>(parent, kZOrder, "ActivityCenter", onClose);
}
