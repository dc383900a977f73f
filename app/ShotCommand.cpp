/*
 * Adds the shot command, which passes its one argument to the screen capture as the file name and
 * turns a failed save into a script error. It steps no frame itself.
 */
#include "app/ShotCommand.h"

#include <cstdio>

#include "app/Runner.h"
#include "platform/graphics/ScreenCapture.h"

namespace runner {

void installShotCommand(Runner& runner) {
    runner.addCommand("shot", [](const std::vector<std::string>& args, std::string& error) {
        if (args.size() != 1) {
            error = "shot wants one file name";
            return false;
        }
        if (!engine::saveRunningSceneShot(args[0])) {
            error = "shot: cannot save " + args[0];
            return false;
        }
        std::printf("shot %s\n", args[0].c_str());
        std::fflush(stdout);
        return true;
    });
}

}  // namespace runner
