/*
 * Registers tap, drag and back on the runner as lambdas that check their words and then hand the
 * action to the input injector. A bad argument or a missing node fills the error text and returns
 * false, which ends the script. Drag alone captures the runner, because it takes time and has to
 * step frames.
 */
#include "app/InputCommands.h"

#include <cstdio>
#include <cstdlib>

#include "app/Runner.h"
#include "app/ScriptNumbers.h"
#include "platform/core/Director.h"
#include "platform/input/InputInjector.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace runner {
namespace {

bool coordinate(const std::string& text, float& out) {
    double value = 0;
    if (!parseBounded(text, -kMaxCoordinate, kMaxCoordinate, value)) return false;
    out = static_cast<float>(value);
    return true;
}

bool transitionRunning() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && scene->isTransitionScene();
}

}  // namespace

void installInputCommands(Runner& runner) {
    runner.addCommand("tap", [](const std::vector<std::string>& args, std::string& error) {
        float x = 0, y = 0;
        // Two arguments that both parse are a point. A lone argument is looked up as a node name
        // even when it is a number, so "tap 5" wants a node named 5.
        if (args.size() == 2 && coordinate(args[0], x) && coordinate(args[1], y)) {
            engine::InputInjector::tap({x, y});
            return true;
        }
        if (args.size() != 1) {
            error = "tap wants a node name or two numbers X Y from -100000 to 100000";
            return false;
        }
        engine::Node* node = engine::InputInjector::findTapTarget(args[0]);
        if (!node) {
            error = "tap: no visible node named '" + args[0] + "' on the running scene";
            if (transitionRunning()) error += " (a scene transition is running: wait for it)";
            return false;
        }
        const engine::Vec2 at = engine::InputInjector::centreOf(node);
        std::printf("tap %s at (%.1f, %.1f)\n", args[0].c_str(), at.x, at.y);
        std::fflush(stdout);
        engine::InputInjector::tap(at);
        return true;
    });
    runner.addCommand("drag", [&runner](const std::vector<std::string>& args, std::string& error) {
        float v[4];
        double seconds = 0;
        // The count comes first and ok is tested before args[4] is read, so a short line never
        // indexes past its arguments.
        bool ok = args.size() == 5;
        for (size_t i = 0; ok && i < 4; ++i) ok = coordinate(args[i], v[i]);
        if (!ok || !parseBounded(args[4], 0, kMaxSeconds, seconds)) {
            error = "drag wants X1 Y1 X2 Y2 (from -100000 to 100000) and SECONDS (from 0 to 86400)";
            return false;
        }
        // The step equals the runner's frame length, so a callback with that dt makes advance run
        // exactly one frame, with the same scene reports as a wait.
        engine::InputInjector::drag({v[0], v[1]}, {v[2], v[3]}, static_cast<float>(seconds), 1.0f / 60.0f,
                                    [&runner](float dt) { runner.advance(dt); });
        return true;
    });
    runner.addCommand("back", [](const std::vector<std::string>& args, std::string& error) {
        if (!args.empty()) {
            error = "back takes no arguments";
            return false;
        }
        engine::InputInjector::backKey();
        return true;
    });
}

}  // namespace runner
