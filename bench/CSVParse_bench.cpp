// Loading a clothes-sized table: 5,000 rows of 33 columns with quoted list
// cells, CR LF records, read from the file each time. Three runs on the same
// file: a plain byte scan that only counts separators and record ends (the
// floor), the parser, and the parser plus reading every cell by column name
// the way a manager fills its records. Prints MB/s of each and the ratio of
// scan to parse at the end.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "TessoFramework/CSVParse.h"
#include "TessoFramework/ConfigBase.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"

using tessoFramework::CSVParse;

namespace {

constexpr int kRows = 5000;

// The columns the clothes records read, plus four they do not.
const char* const kColumns[] = {
    "id",       "name",         "introduction", "sort",      "sub_sort",   "rarity",       "approach_way",
    "activity_kind", "gold",    "diamond",      "coin",      "suit_id",    "store_limit",  "sellGold",
    "sellGem",  "chaper_limit", "paths",        "icon_path", "collision_id", "collision_sort", "pure",
    "sweet",    "sexy",         "grace",        "gorgeous",  "smart",      "warm",         "cool",
    "total",    "shop_tab",     "sort_order",   "new_flag",  "remark"};
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];
static_assert(kColumnCount == 33, "the clothes table has 33 columns");

// A quoted list of `count` entries, or an empty cell when count is 0.
template <typename Entry>
std::string quotedList(int count, Entry entry) {
    if (count == 0) return std::string();
    std::string cell = "\"";
    for (int i = 0; i < count; ++i) cell += (i ? "," : "") + entry(i);
    return cell + "\"";
}

std::string generateTable() {
    std::mt19937 random(7);
    auto pick = [&](int lo, int hi) { return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1)); };
    std::string text;
    for (int c = 0; c < kColumnCount; ++c) text += (c ? "," : "") + std::string(kColumns[c]);
    text += "\r\n";
    for (int r = 0; r < kRows; ++r) {
        const int sort = pick(101, 113);
        const int id = sort * 1000 + r % 1000;
        std::vector<std::string> cells = {
            std::to_string(id), std::to_string(200000 + r), std::to_string(300000 + r), std::to_string(sort),
            std::to_string(pick(0, 1) ? sort : 0), std::to_string(pick(1, 4)), std::to_string(1 << pick(0, 7)),
            std::to_string(pick(0, 20)), std::to_string(pick(0, 5000)), std::to_string(pick(0, 300)),
            std::to_string(pick(0, 800)), std::to_string(pick(0, 1) ? 50000 + pick(1, 200) : 0),
            std::to_string(pick(-1, 130)), std::to_string(pick(0, 500)), std::to_string(pick(0, 20)),
            quotedList(pick(0, 3), [&](int) { return std::to_string(pick(10101, 11313)); }),
            quotedList(pick(0, 3), [&](int i) { return std::to_string(id) + "_" + std::to_string(i) + ".png"; }),
            pick(0, 3) ? std::string() : "dress/icon/" + std::to_string(id) + ".png",
            quotedList(pick(0, 2), [&](int) { return std::to_string(pick(101000, 113999)); }),
            quotedList(pick(0, 2), [&](int) { return std::to_string(pick(101, 113)); })};
        for (int f = 0; f < 8; ++f) cells.push_back(std::to_string(pick(0, 999)));
        cells.push_back(std::to_string(pick(0, 8000)));
        cells.push_back(std::to_string(pick(1, 6)));
        cells.push_back(std::to_string(r));
        cells.push_back(std::to_string(pick(0, 1)));
        cells.push_back(pick(0, 4) ? std::string() : "limited");
        for (size_t c = 0; c < cells.size(); ++c) text += (c ? "," : "") + cells[c];
        text += "\r\n";
    }
    return text;
}

struct BenchFile {
    std::string folder;
    std::string path;
    size_t bytes = 0;
};

BenchFile& benchFile() {
    static BenchFile file = [] {
        BenchFile f;
        char pattern[] = "/tmp/tesso-csv-bench-XXXXXX";
        f.folder = mkdtemp(pattern);
        engine::FileUtils::getInstance()->setWritablePath(f.folder);
        f.path = engine::FileUtils::getInstance()->getWritablePath() + "clothe.csv";
        const std::string text = generateTable();
        f.bytes = text.size();
        engine::FileUtils::getInstance()->writeStringToFile(text, f.path);
        return f;
    }();
    return file;
}

double gScanMBps = 0.0;
double gParseMBps = 0.0;
double gLoadMBps = 0.0;

// Runs `body` once per iteration, timing each; gives MB/s from the median.
template <typename Body>
double megabytesPerSecond(benchmark::State& state, Body&& body) {
    const BenchFile& file = benchFile();
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body(file);
        const auto end = std::chrono::steady_clock::now();
        seconds.push_back(std::chrono::duration<double>(end - start).count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.bytes));
    std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
    const double mbps = seconds.empty() ? 0.0 : file.bytes / 1e6 / seconds[seconds.size() / 2];
    state.counters["median_MB/s"] = mbps;
    return mbps;
}

void BM_ByteScan(benchmark::State& state) {
    gScanMBps = megabytesPerSecond(state, [](const BenchFile& file) {
        const std::vector<uint8_t> bytes = engine::FileUtils::getInstance()->getDataFromFile(file.path);
        size_t separators = 0, ends = 0;
        for (const uint8_t c : bytes) {
            separators += c == ',';
            ends += c == '\r' || c == '\n';
        }
        benchmark::DoNotOptimize(separators);
        benchmark::DoNotOptimize(ends);
    });
}
BENCHMARK(BM_ByteScan)->Unit(benchmark::kMillisecond);

void BM_Parse(benchmark::State& state) {
    gParseMBps = megabytesPerSecond(state, [](const BenchFile& file) {
        CSVParse* table = CSVParse::create(file.path.c_str(), false);
        benchmark::DoNotOptimize(table);
        if (!table || table->getRows() != kRows + 1) std::fprintf(stderr, "table did not load\n");
        engine::AutoreleasePool::instance().drain();
    });
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

void BM_ParseAndReadEveryCell(benchmark::State& state) {
    gLoadMBps = megabytesPerSecond(state, [](const BenchFile& file) {
        CSVParse* table = CSVParse::create(file.path.c_str(), false);
        long sum = 0;
        size_t textBytes = 0;
        for (unsigned row = 1; table && row < table->getRows(); ++row) {
            for (int c = 0; c < kColumnCount; ++c) {
                const char* cell = table->getDatas(row, kColumns[c]);
                if (c >= 15 && c <= 17)
                    textBytes += std::string(cell).size();  // list and path cells are kept as texts
                else
                    sum += ConfigBase::stringToInt(cell);
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(textBytes);
        engine::AutoreleasePool::instance().drain();
    });
}
BENCHMARK(BM_ParseAndReadEveryCell)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::setLogEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const BenchFile& file = benchFile();
    if (gScanMBps > 0.0 && gParseMBps > 0.0) {
        const double ratio = gScanMBps / gParseMBps;
        std::printf("\nclothes-sized table: %d rows x %d columns, %.2f MB, read from the file each time\n", kRows,
                    kColumnCount, file.bytes / 1e6);
        std::printf("  byte scan (floor):          %8.1f MB/s\n", gScanMBps);
        std::printf("  parse:                      %8.1f MB/s   target >= 200 MB/s: %s\n", gParseMBps,
                    gParseMBps >= 200.0 ? "met" : "MISSED");
        if (gLoadMBps > 0.0) std::printf("  parse + every cell by name: %8.1f MB/s\n", gLoadMBps);
        std::printf("  ratio scan / parse:         %8.2f x    target <= 5x: %s\n", ratio,
                    ratio <= 5.0 ? "met" : "MISSED");
    }
    std::filesystem::remove_all(file.folder);
    return 0;
}
