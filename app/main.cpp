// tesso_runner: plays the game headless on the virtual clock.
#include <cstdio>

#include "app/Runner.h"

int main(int argc, char** argv) {
    runner::Options options;
    std::string error;
    if (!runner::parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    runner::Runner r(options);
    return r.run();
}
