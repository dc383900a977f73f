// A bone armature: a node of named bones, each showing one of its displays,
// animated by named movements. Made empty or from an armature file (format in
// README.md beside this file).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/armature/ArmatureAnimation.h"
#include "platform/armature/Bone.h"
#include "platform/scene/Node.h"

namespace engine {
namespace armature {

class Armature : public Node {
public:
    // No bones and no movements.
    static Armature* create();
    // Null (with a log line) when the file is missing or malformed; a
    // picture that does not load is logged and shown as a box.
    static Armature* createFromFile(const std::string& path);
    // The same from text held in memory (`what` names it in log lines).
    static Armature* createFromText(const std::string& text, const std::string& what);
    bool init() override;
    ~Armature() override;

    // Adds the bone on the armature or, when `parentName` names a bone, on
    // that bone. False for a duplicate name or an unknown parent.
    bool addBone(Bone* bone, const std::string& parentName);
    Bone* getBone(const std::string& name) const;
    // Every bone by name.
    const std::map<std::string, Bone*>& getBoneDic() const { return _bones; }

    ArmatureAnimation* getAnimation() const { return _animation.get(); }
    void setMovements(std::vector<MovementData> movements);

    void update(float dt) override;
    std::string getDescription() const override { return "Armature"; }

private:
    std::map<std::string, Bone*> _bones;  // held as nodes of the tree
    std::unique_ptr<ArmatureAnimation> _animation;
};

}  // namespace armature
}  // namespace engine
