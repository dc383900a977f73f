// A story character on screen: a node holding the skeleton of one row of the
// character table. The story player makes one per speaking character and
// plays, tints, mirrors and zooms it; Protagonist is the role node of
// character 1.
//
// Position and scale act on the skeleton: the node itself stays at (0, 0), so
// callers place the figure with setPosition and read it back from here (the
// node's own getters are hidden, not overridden: ask through a RoleNode).
// Without a skeleton (a file that did not load) every call does nothing.
#pragma once

#include <string>

#include "platform/scene/Node.h"

class RoleConfig;
namespace engine::skeleton {
class SkeletonAnimation;
}

enum FILPX_TYPE { FILPX_MIRRORED = -1, FILPX_NORMAL = 1 };
enum ROLE_STATE { ROLE_STATE_NORMAL = 0, ROLE_STATE_GREY = 1 };

class RoleNode : public engine::Node {
public:
    // Null when the table lacks the character; a node without skeleton (and a
    // log line) when its skeleton does not load.
    static RoleNode* create(int roleId);
    ~RoleNode() override;

    RoleConfig* getRoleCfg() const { return _roleCfg; }
    engine::skeleton::SkeletonAnimation* getSkeleton() const { return _skeleton; }
    bool isMixing() const { return _mixing; }

    // -1: mirrored, 1: not mirrored; both put the bones back to the setup pose.
    virtual void flipx(FILPX_TYPE type);
    // Clears every track, then loops the animation on track 0.
    virtual void playAnimation(const std::string& name);
    // Queues a and b once and c looping on track 1, mixed over 0.3 s. Refused
    // while an earlier sequence is queued (until an animation of it ends).
    virtual void playMixAnimation(const std::string& a, const std::string& b, const std::string& c);
    virtual void clearAniTracks();
    // 0: normal colour; 1: greyed (166 on each channel).
    virtual void setRoleState(ROLE_STATE state);
    // Zooms on the head (scale 1.7, down by 520 over 0.4 s), once; back undoes it.
    virtual void foucusOnRoleHead();
    virtual void backToNormalSight();
    // Kept for callers; they do nothing.
    virtual void loadTexture(const std::string& path);
    virtual void updateDresses();

    void setScaleX(float sx) override;
    void setScaleY(float sy) override;
    void setScale(float scale) override;
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    float getScaleX() const;
    float getScaleY() const;
    float getScale() const;
    void setPosition(const engine::Vec2& position) override;
    void setPosition(float x, float y) { setPosition(engine::Vec2(x, y)); }
    const engine::Vec2& getPosition() const;

    std::string getDescription() const override { return "RoleNode"; }

protected:
    RoleNode() = default;
    bool initWithInfo(int roleId);
    // Builds "<spine_res>.json" / ".atlas" of the row at scale 1 and adds it
    // as a child; false (with a log line) when it does not load.
    bool buildSkeleton(RoleConfig* role);

    engine::skeleton::SkeletonAnimation* _skeleton = nullptr;  // a child
    RoleConfig* _roleCfg = nullptr;                             // owned by RoleManager
    bool _mixing = false;
};
