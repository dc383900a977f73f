/*
 * Turns the command line into options, launches the game on a virtual clock and plays a script
 * against it line by line. parseOptions has to succeed first, since it reads the script text and
 * completes the writable path that run uses. The constructor fills the command table, and
 * playScript looks up the first word of a line there. run sets clock, frame size, language and
 * Java side before the launch. Frames are stepped in advance alone, so between commands the game
 * stands still.
 */
#include "app/Runner.h"

#include <cxxabi.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "app/HostApplication.h"
#include "app/InputCommands.h"
#include "app/ScriptNumbers.h"
#include "app/SceneDump.h"
#include "app/ShotCommand.h"
#include "java/host/JavaSide.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Director.h"
#include "platform/core/GLView.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Scene.h"

namespace runner {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The ABI call returns a buffer from malloc, hence std::free as the deleter. When it fails the raw
// name is used. The text up to the last "::" is cut, so "game::HomeLayer" becomes "HomeLayer".
std::string demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && out ? out.get() : name;
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

// Splits at the first x: "1080x1920" gives 1080 and 1920, while "1080x" fails because an empty
// side is no number. Both outputs stay untouched unless both sides are good.
bool parseSize(const std::string& text, float& w, float& h) {
    const size_t x = text.find('x');
    double width = 0, height = 0;
    if (x == std::string::npos || !parseBounded(text.substr(0, x), 1, kMaxFrameSide, width) ||
        !parseBounded(text.substr(x + 1), 1, kMaxFrameSide, height))
        return false;
    w = static_cast<float>(width);
    h = static_cast<float>(height);
    return true;
}

// A variable that is set but empty counts as unset. With no XDG_DATA_HOME and HOME=/home/u the
// result is /home/u/.local/share/tesso-runner/.
std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base = xdg && *xdg ? xdg : std::string(home && *home ? home : "/tmp") + "/.local/share";
    return base + "/tesso-runner/";
}

}  // namespace

// typeid on the dereferenced pointer gives the layer's dynamic class, not Node. The empty string
// means no scene is running, and reportSceneChange then prints nothing.
std::string runningSceneName() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "";
    engine::Node* main = scene->getMainLayer();
    return demangle(typeid(*main).name());
}

bool parseOptions(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next word and moves i past it, so the loop does not read the value as an
        // option. The word is taken whatever it looks like, even with leading dashes.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--frame") {
            if (!value(v)) return false;
            if (!parseSize(v, out.frameWidth, out.frameHeight)) {
                error = "--frame wants WIDTHxHEIGHT in pixels, each from 1 to 8192, got '" + v + "'";
                return false;
            }
        } else if (arg == "--lang") {
            if (!value(out.language)) return false;
        } else if (arg == "--writable") {
            if (!value(out.writablePath)) return false;
        } else if (arg == "--resources") {
            if (!value(out.resourcePath)) return false;
        } else if (arg == "--script") {
            if (!value(out.scriptPath)) return false;
        } else if (arg == "--settings") {
            if (!value(out.settingsPath)) return false;
        } else if (arg == "--clock") {
            if (!value(v)) return false;
            double seconds = 0;
            // The range test runs first, so the cast to long long cannot overflow. The round trip
            // through the integer then refuses fractions: 12.5 becomes 12, which differs.
            if (!parseBounded(v, 0, kMaxClockSeconds, seconds) ||
                seconds != static_cast<double>(static_cast<long long>(seconds))) {
                error = "--clock wants whole seconds since the epoch, from 0 to 10^12, got '" + v + "'";
                return false;
            }
            out.clockSeconds = static_cast<long long>(seconds);
        } else if (arg == "--no-java") {
            out.javaSide = false;
        } else if (arg == "--help" || arg == "-h") {
            // Help leaves by the error path: the caller gets the usage text as the message, with
            // false.
            error = "usage: tesso_runner [--frame 1080x1920] [--lang zh] [--writable DIR] [--resources DIR] "
                    "[--script FILE] [--settings FILE] [--clock SECONDS] [--no-java]";
            return false;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    // The script is read now, before anything of the game starts: a missing
    // file or a folder is an option error like any other.
    if (!out.scriptPath.empty()) {
        // Opening a folder as a stream can succeed on Linux, so stat decides first. Unless the
        // path is a regular file the stream is never opened, and the is_open test reports it.
        struct stat st;
        std::ifstream file;
        if (::stat(out.scriptPath.c_str(), &st) == 0 && S_ISREG(st.st_mode)) file.open(out.scriptPath);
        if (!file.is_open() || !file) {
            error = "--script " + out.scriptPath + ": not a readable file";
            return false;
        }
        std::ostringstream text;
        text << file.rdbuf();
        out.scriptText = text.str();
    }
    if (out.writablePath.empty()) out.writablePath = defaultWritablePath();
    if (out.writablePath.back() != '/') out.writablePath += '/';
    return true;
}

Runner::Runner(const Options& options) : _options(options) { installCommands(); }

// Compares class names, not scene objects, so a scene followed by another with the same layer
// class prints no new line.
void Runner::reportSceneChange(double at) {
    const std::string name = runningSceneName();
    if (name.empty() || name == _lastScene) return;
    _lastScene = name;
    std::printf("t=%.2f scene=%s\n", at, name.c_str());
    std::fflush(stdout);
}

void Runner::advance(double seconds) {
    engine::Director* director = engine::Director::getInstance();
    // Rounds to the nearest whole frame: 0.5 s gives 30 frames, 0.005 s gives none. The longest
    // wait, 86400 s, is 5,184,000 frames and fits an int.
    int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames && !director->isEnded(); ++i) {
        // A scene switch takes effect at the start of a frame, before the
        // frame's time passes: the new scene is shown from this instant on.
        const double frameStart = director->getTotalTime();
        director->stepFrame(kFrame);
        // get() gives null when no Java side runs. Reports go out after each frame and before the
        // scene is checked.
        if (standin::JavaSide* side = standin::JavaSide::get()) side->deliverPendingReports();
        reportSceneChange(frameStart);
    }
}

void Runner::installCommands() {
    installInputCommands(*this);
    installShotCommand(*this);
    addCommand("wait", [this](const std::vector<std::string>& args, std::string& error) {
        double seconds = 0;
        if (args.size() != 1 || !parseBounded(args[0], 0, kMaxSeconds, seconds)) {
            error = "wait wants one number of seconds from 0 to 86400";
            return false;
        }
        advance(seconds);
        return true;
    });
    addCommand("dump", [](const std::vector<std::string>&, std::string&) {
        std::cout << dumpScene(engine::Director::getInstance()->getRunningScene());
        return true;
    });
    addCommand("quit", [this](const std::vector<std::string>&, std::string&) {
        // Only sets the flag. playScript tests it before reading another line, so the script ends
        // there with code 0 and run still does its final release.
        _quit = true;
        return true;
    });
    addCommand("background", [this](const std::vector<std::string>& args, std::string& error) {
        double seconds = 0;
        if (args.size() != 1 || !parseBounded(args[0], 0, kMaxSeconds, seconds)) {
            error = "background wants one number of seconds from 0 to 86400";
            return false;
        }
        engine::Application* app = engine::Application::getInstance();
        if (!app) {
            error = "no application";
            return false;
        }
        // The wall clock is moved between the two notifications, so game code that compares wall
        // times on its return sees the absence.
        app->applicationDidEnterBackground();
        engine::wallclock::advanceSeconds(seconds);
        advance(seconds);  // the frame loop is stopped meanwhile: no frame time passes
        app->applicationWillEnterForeground();
        return true;
    });
}

int Runner::playScript(std::istream& in, const std::string& sourceName) {
    std::string line;
    int number = 0;
    while (!_quit && std::getline(in, line)) {
        ++number;
        // A # anywhere starts a comment, so no argument can contain one: "tap 10 20 # start" runs
        // tap with 10 and 20. Blank lines are skipped but counted, which keeps the numbers in
        // error messages true to the file.
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string name;
        if (!(words >> name)) continue;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        auto it = _commands.find(name);
        std::string error;
        // An unknown name and a failed command both fall through to the message below, and the
        // first of either ends the script with code 1.
        if (it == _commands.end()) error = "unknown command '" + name + "'";
        else if (it->second(args, error)) continue;
        std::fprintf(stderr, "%s:%d: %s\n", sourceName.c_str(), number, error.c_str());
        return 1;
    }
    return 0;
}

void Runner::startJavaSide() {
    if (!_options.javaSide) {
        std::puts("runner: Java side off");
        return;
    }
    standin::JavaSide::Options options = standin::JavaSide::Options::defaults();
    // The folder given for the game's resources also serves as the Java side's assets, so both
    // read the same data.
    if (!_options.resourcePath.empty()) options.assetsDir = _options.resourcePath;
    if (standin::JavaSide* side = standin::JavaSide::start(options)) {
        std::printf("runner: Java side on, %d services registered\n", side->startServices());
    }
}

int Runner::run() {
    mkdir(_options.writablePath.c_str(), 0755);
    // On a whole second: the loading scene counts whole seconds of the wall
    // clock, so a run's scene times do not depend on the instant it started.
    // A set start also fixes the launch's random seed, so a script repeats exactly.
    const long long start = _options.clockSeconds >= 0 ? _options.clockSeconds : engine::wallclock::nowSeconds();
    engine::wallclock::useVirtualClock(start * 1000);
    engine::GLView::setDefaultFrameSize({_options.frameWidth, _options.frameHeight});
    engine::Application::setDeviceLanguageCode(_options.language);
    startJavaSide();
    HostSettings settings{_options.resourcePath, _options.writablePath, {}};
    if (!_options.settingsPath.empty()) {
        // Read here rather than through the file layer, which only reads below the game's own folders.
        std::ifstream file(_options.settingsPath, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "runner: cannot read settings %s\n", _options.settingsPath.c_str());
            return 1;
        }
        std::ostringstream xml;
        xml << file.rdbuf();
        settings.seed = engine::FileUtils::valueMapFromXml(xml.str(), _options.settingsPath);
        std::printf("runner: %zu stored settings from %s\n", settings.seed.size(), _options.settingsPath.c_str());
    }
    if (!launchHostApplication(settings)) {
        std::fprintf(stderr, "runner: the application did not launch\n");
        return 1;
    }
    // The launch may already have put up a scene. Without this call its line would wait until the
    // first frame had been stepped.
    reportSceneChange(engine::Director::getInstance()->getTotalTime());
    int rc = 0;
    // The path decides, not the text, so an empty script file plays nothing instead of falling
    // back to the walk.
    if (_options.scriptPath.empty()) {
        std::istringstream walk(builtInWalk());
        rc = playScript(walk, "built-in walk");
    } else {
        std::istringstream script(_options.scriptText);
        rc = playScript(script, _options.scriptPath);
    }
    // Commands between frames (a shot, a capture) leave autoreleased objects
    // that only the next frame would release: release them before leaving.
    engine::AutoreleasePool::instance().drain();
    return rc;
}

}  // namespace runner
