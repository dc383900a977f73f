// A bone of an armature: a node placed by its bone data that shows at most
// one of its displays (pictures or any node) at a time. Child bones are its
// child nodes, so they follow it.
#pragma once

#include <string>

#include "platform/core/RefVector.h"
#include "platform/graphics/Texture2D.h"
#include "platform/scene/Node.h"

namespace engine {
namespace armature {

// Position, scale and rotation (degrees, clockwise like nodes) of the bone
// in its parent bone, as the armature file gives them.
struct BoneData {
    std::string name;
    std::string parent;  // empty for a bone on the armature itself
    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    int z = 0;
};

class Bone : public Node {
public:
    static Bone* create(const BoneData& data);
    using Node::init;
    bool init(const BoneData& data);
    ~Bone() override;

    const BoneData& getBoneData() const { return _data; }
    Bone* getParentBone() const { return dynamic_cast<Bone*>(getParent()); }

    // Puts the display at `index`, replacing what was there; an index past
    // the end appends. A replaced display that was shown is shown again as
    // the new one.
    void addDisplay(Node* display, int index);
    // Shows the display at `index`; -1 (or any index without a display)
    // shows none. The same index again changes nothing unless `force`.
    void changeDisplayWithIndex(int index, bool force);
    int getDisplayIndex() const { return _current; }
    size_t getDisplayCount() const { return _displays.size(); }
    Node* getDisplay(int index) const;
    // The display shown now; null when none.
    Node* getDisplayRenderNode() const { return getDisplay(_current); }

    // Recorded, and given to every picture display.
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return _blend; }

    std::string getDescription() const override { return "Bone"; }

private:
    void detachShown();
    BoneData _data;
    RefVector<Node> _displays;
    int _current = -1;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace armature
}  // namespace engine
