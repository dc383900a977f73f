// Flushed write of one int key with 2,000 keys present: the stored settings
// (SQLite, one row per changed key) against a peer that rewrites the whole
// store as one XML file at every flush, the way desktop engines keep their
// settings. Prints both medians and the ratio at the end of the run, then
// the open of a store of 2,000 and 100,000 keys with the integrity check's share.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

using namespace engine;

namespace {

constexpr int kKeys = 2000;

// The peer: every flush serialises every key and rewrites the file.
class XmlSettingsFile {
public:
    explicit XmlSettingsFile(std::string path) : _path(std::move(path)) {}
    void setIntegerForKey(const std::string& key, int value) { _values[key] = std::to_string(value); }
    void flush() {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot>\n";
        for (const auto& [key, value] : _values) {
            xml += "    <" + key + ">";
            for (char c : value) {
                switch (c) {
                    case '<': xml += "&lt;"; break;
                    case '>': xml += "&gt;"; break;
                    case '&': xml += "&amp;"; break;
                    default: xml += c;
                }
            }
            xml += "</" + key + ">\n";
        }
        xml += "</userDefaultRoot>\n";
        if (FILE* f = std::fopen(_path.c_str(), "wb")) {
            std::fwrite(xml.data(), 1, xml.size(), f);
            std::fclose(f);
        }
    }

private:
    std::string _path;
    std::map<std::string, std::string> _values;
};

std::string makeFolder() {
    char pattern[] = "/tmp/tesso-bench-XXXXXX";
    return mkdtemp(pattern);
}

std::string keyName(int i) { return "key_pet_level_pre_" + std::to_string(i); }

double medianMicros(std::vector<double>& samples) {  // the median of any samples, whatever their unit
    if (samples.empty()) return 0.0;
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

double gStoreMedian = 0.0;
double gPeerMedian = 0.0;

template <typename SetAndFlush>
double timeEachIteration(benchmark::State& state, SetAndFlush&& setAndFlush) {
    std::vector<double> samples;
    samples.reserve(1 << 16);
    int value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setAndFlush(++value);
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    const double median = medianMicros(samples);
    state.counters["median_us"] = median;
    return median;
}

void BM_StoredSettingsSetAndFlush(benchmark::State& state) {
    const std::string folder = makeFolder();
    UserDefault::resetForTesting(folder);
    UserDefault* ud = UserDefault::getInstance();
    ValueMap seed;
    for (int i = 0; i < kKeys; ++i) seed[keyName(i)] = i;
    ud->seedForTesting(seed);
    const std::string key = keyName(kKeys / 2);
    gStoreMedian = timeEachIteration(state, [&](int v) {
        ud->setIntegerForKey(key, v);
        ud->flush();
    });
    UserDefault::destroyInstance();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoredSettingsSetAndFlush)->Unit(benchmark::kMicrosecond);

void BM_XmlRewritePeerSetAndFlush(benchmark::State& state) {
    const std::string folder = makeFolder();
    XmlSettingsFile peer(folder + "/UserDefault.xml");
    for (int i = 0; i < kKeys; ++i) peer.setIntegerForKey(keyName(i), i);
    peer.flush();
    const std::string key = keyName(kKeys / 2);
    gPeerMedian = timeEachIteration(state, [&](int v) {
        peer.setIntegerForKey(key, v);
        peer.flush();
    });
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_XmlRewritePeerSetAndFlush)->Unit(benchmark::kMicrosecond);

// Opening a store of N keys: the full integrity check, then the load of every row.
// The check alone is timed on a connection of its own, to show its share.
std::string seededStore(int keys) {
    const std::string folder = makeFolder();
    UserDefault::resetForTesting(folder);
    ValueMap seed;
    for (int i = 0; i < keys; ++i) seed[keyName(i)] = i;
    UserDefault::getInstance()->seedForTesting(seed);
    UserDefault::destroyInstance();
    return folder;
}

std::map<int64_t, double> gOpenMedianMs, gCheckMedianMs;

void BM_OpenStore(benchmark::State& state) {
    const std::string folder = seededStore(static_cast<int>(state.range(0)));
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        UserDefault::resetForTesting(folder, false);
        benchmark::DoNotOptimize(UserDefault::getInstance()->getIntegerForKey(keyName(1), 0));
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        UserDefault::destroyInstance();
        state.ResumeTiming();
    }
    gOpenMedianMs[state.range(0)] = medianMicros(samples);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenStore)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_IntegrityCheckOnly(benchmark::State& state) {
    const std::string folder = seededStore(static_cast<int>(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/settings.db").c_str(), &db);
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        sqlite3_exec(db, "PRAGMA integrity_check(1)", nullptr, nullptr, nullptr);
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    gCheckMedianMs[state.range(0)] = medianMicros(samples);
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_IntegrityCheckOnly)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setLogEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gStoreMedian > 0.0 && gPeerMedian > 0.0) {
        const double ratio = gPeerMedian / gStoreMedian;
        std::printf("\nset + flush of one int key, %d keys present (median per write)\n", kKeys);
        std::printf("  stored settings (SQLite): %8.1f us   target < 100 us: %s\n", gStoreMedian,
                    gStoreMedian < 100.0 ? "met" : "MISSED");
        std::printf("  XML rewrite peer:         %8.1f us\n", gPeerMedian);
        std::printf("  ratio peer / store:       %8.1f x   target >= 10x: %s\n", ratio,
                    ratio >= 10.0 ? "met" : "MISSED");
    }
    if (!gOpenMedianMs.empty()) std::printf("\nopening the store, full integrity check included (median)\n");
    for (const auto& [keys, open] : gOpenMedianMs) {
        std::printf("  %6lld keys: %7.2f ms, of which the check alone %6.2f ms", static_cast<long long>(keys), open,
                    gCheckMedianMs.count(keys) ? gCheckMedianMs.at(keys) : 0.0);
        if (keys == 100000) std::printf("   target < 40 ms: %s", open < 40.0 ? "met" : "MISSED");
        std::printf("\n");
    }
    return 0;
}
