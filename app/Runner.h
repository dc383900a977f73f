// The headless runner: hosts the game's application object on the virtual
// clock, steps frames of 1/60 s and plays a script of player actions.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace runner {

struct Options {
    float frameWidth = 1080, frameHeight = 1920;
    std::string language = "zh";
    std::string writablePath;  // default: a folder under the user's data directory
    std::string resourcePath;  // the bundled sample data
    std::string scriptPath;    // empty: the built-in walk
    std::string scriptText;    // the script's contents, read by parseOptions
    std::string settingsPath;  // an XML property list seeded into the stored settings before the launch
    long long clockSeconds = -1;  // the wall clock's first second; -1: the real time
    bool javaSide = true;      // start the stand-in Java side, as the application would
};

// Parses the command line; false (with a message) on a bad option.
bool parseOptions(int argc, char** argv, Options& out, std::string& error);

class Runner {
public:
    explicit Runner(const Options& options);
    // Launches the game and plays the script; returns the process exit code.
    int run();

    // One script command; false with an error message on failure.
    using Command = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    void addCommand(const std::string& name, Command command) { _commands[name] = std::move(command); }

    // Steps frames until `seconds` of frame time passed, printing scene changes.
    void advance(double seconds);

private:
    int playScript(std::istream& in, const std::string& sourceName);
    // Prints the running scene when it changed, as shown from frame time `at`.
    void reportSceneChange(double at);
    void installCommands();
    void startJavaSide();

    Options _options;
    std::map<std::string, Command> _commands;
    std::string _lastScene;
    bool _quit = false;
};

// Class name of the layer that stands for the running scene, without namespaces.
std::string runningSceneName();

}  // namespace runner
