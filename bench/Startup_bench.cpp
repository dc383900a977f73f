// The runner's start: from the exec of tesso_runner --no-java to the line that
// reports the home scene, and the peak resident size of that run (the script
// ends there, so the process exits right after). Each iteration starts a
// fresh process in a fresh writable folder. The run's CPU time is printed
// beside the wall time, which grows when the machine's cores are busy.
// Targets: under 10 ms to the home scene, peak RSS under 16 MB.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMedians.h"

namespace {

const std::string kSource = TESSO_SOURCE_DIR;

struct Start {
    double seconds = 0;     // exec to the home scene's line, 0 when it never came
    double peakBytes = 0;   // of the whole run
    double cpuSeconds = 0;  // user + system time of the whole run
    bool exitedCleanly = false;
};

// Reads the child's output until a line names the home scene.
bool awaitHomeScene(int fd) {
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending.append(buffer, static_cast<size_t>(n));
        if (pending.find("scene=HomeScene") != std::string::npos) return true;
        const size_t lastLine = pending.rfind('\n');
        if (lastLine != std::string::npos) pending.erase(0, lastLine + 1);
    }
}

Start startRunner(const std::string& writable) {
    Start result;
    int out[2];
    if (::pipe(out) != 0) return result;
    const std::string resources = kSource + "/Resources";
    const std::string script = kSource + "/tests/runner/start-to-home.txt";
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const int quiet = ::open("/dev/null", O_WRONLY);  // the runner's log lines are not the figure
        if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
        if (::chdir(writable.c_str()) != 0) ::_exit(126);
        ::execl(TESSO_RUNNER, TESSO_RUNNER, "--no-java", "--resources", resources.c_str(), "--writable",
                writable.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        return result;
    }
    const bool home = awaitHomeScene(out[0]);
    const auto end = std::chrono::steady_clock::now();
    char drain[4096];
    while (::read(out[0], drain, sizeof drain) > 0) {
    }
    ::close(out[0]);
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    if (home) result.seconds = std::chrono::duration<double>(end - begin).count();
    result.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;  // Linux reports kilobytes
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    result.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

void BM_RunnerStartToHome(benchmark::State& state) {
    char pattern[] = "/tmp/tesso-start-bench-XXXXXX";
    const std::string folder = ::mkdtemp(pattern);
    std::vector<double> peaks, cpu;
    int run = 0;
    for (auto _ : state) {
        const std::string writable = folder + "/" + std::to_string(run++) + "/";
        std::filesystem::create_directories(writable);
        const Start start = startRunner(writable);
        if (start.seconds <= 0 || !start.exitedCleanly) {
            state.SkipWithError("the runner did not reach the home scene and exit 0");
            break;
        }
        state.SetIterationTime(start.seconds);
        peaks.push_back(start.peakBytes);
        cpu.push_back(start.cpuSeconds);
    }
    state.counters["peak_rss_MB"] = benchmedians::median(peaks) / (1024.0 * 1024.0);
    state.counters["cpu_ms"] = benchmedians::median(cpu) * 1e3;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RunnerStartToHome)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmedians::Reporter medians;
    if (!benchmedians::run(argc, argv, medians)) return 1;
    const char* const name = "BM_RunnerStartToHome";
    const double ms = medians.seconds(name) * 1e3, peak = medians.counter(name, "peak_rss_MB");
    std::printf("\nrunner --no-java, exec to the home scene (medians)\n");
    benchmedians::printFigure("start to the home scene", ms, "ms", "< 10 ms", ms < 10);
    benchmedians::printFigure("peak resident size", peak, "MB", "< 16 MB", peak < 16);
    // The wall time waits for a core when the machine is busy; the CPU time does not.
    std::printf("  %-52s %7.2f ms   (the whole run's user + system time)\n", "CPU time", medians.counter(name, "cpu_ms"));
    return 0;
}
