// A stand-in for the dress-up screen until it lands: opened with the scene
// arguments of the dress-up screen, it records them (stage id, versus
// opponent, free style, pushed) and shows them. Whether an exit callback was
// given is recorded too; it is never called.
#pragma once

#include <functional>

#include "Hub/PlaceholderScreen.h"

class DressUpLayer : public PlaceholderScreen {
public:
    using ExitCallback = std::function<void(bool)>;

    // A new ClickEffectScene holding the screen; the caller runs, replaces or pushes it.
    static engine::Scene* scene(int subLevelId, int pkId, bool freeStyle, bool pushed,
                                const ExitCallback& exitCallback);
    std::string getDescription() const override { return "DressUpLayer"; }

    int getSubLevelId() const { return getArguments()[0]; }
    int getPkId() const { return getArguments()[1]; }
    bool isFreeStyle() const { return getArguments()[2] != 0; }
    bool isPushed() const { return getArguments()[3] != 0; }
    bool hasExitCallback() const { return static_cast<bool>(_exitCallback); }

private:
    friend class PlaceholderScreen;
    DressUpLayer() = default;
    ExitCallback _exitCallback;
};
