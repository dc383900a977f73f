// Headless runner (placeholder until the engine core lands). Like the application, it starts the
// stand-in Java side and registers its services before the game runs; --no-java runs without one.
#include <cstdio>
#include <cstring>
#include <string>

#include "java/host/JavaSide.h"

int main(int argc, char** argv) {
    bool javaSide = true;
    std::string resources;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-java") == 0) {
            javaSide = false;
        } else if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
            resources = argv[++i];
        }
    }
    if (javaSide) {
        standin::JavaSide::Options options = standin::JavaSide::Options::defaults();
        if (!resources.empty()) options.assetsDir = resources;
        if (standin::JavaSide* side = standin::JavaSide::start(options)) {
            std::printf("tesso_runner: Java side on, %d services registered\n", side->startServices());
        }
    } else {
        std::puts("tesso_runner: Java side off");
    }
    std::puts("tesso_runner: engine core pending");
    return 0;
}
