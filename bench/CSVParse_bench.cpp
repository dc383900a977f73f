// Loading a clothes-sized table: 5,000 rows of 33 columns with quoted list
// cells, CR LF records, read from the file each time. Each round times, one
// after the other, a plain byte scan that only counts separators and record
// ends (the floor), the parser, and reading every cell of the parsed table by
// column name the way a record fills itself; the ratios are taken round by
// round, so a change of the machine's load hits all three alike. Run alone
// and with a memory load beside it.
// Targets: parse at least 200 MB/s and within 4x the scan; reading every cell
// within 3x the parse.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "BenchMedians.h"
#include "TessoFramework/CSVParse.h"
#include "TessoFramework/TableColumns.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"

using tessoFramework::CSVParse;

namespace {

constexpr int kRows = 5000;

// The columns the clothes records read, plus four they do not, resolved for
// the table loaded last.
tessoFramework::TableColumns& clothesColumns() {
    static tessoFramework::TableColumns columns = {
        "id",       "name",         "introduction", "sort",      "sub_sort",   "rarity",       "approach_way",
        "activity_kind", "gold",    "diamond",      "coin",      "suit_id",    "store_limit",  "sellGold",
        "sellGem",  "chaper_limit", "paths",        "icon_path", "collision_id", "collision_sort", "pure",
        "sweet",    "sexy",         "grace",        "gorgeous",  "smart",      "warm",         "cool",
        "total",    "shop_tab",     "sort_order",   "new_flag",  "remark"};
    return columns;
}
const int kColumnCount = static_cast<int>(clothesColumns().size());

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
    for (int c = 0; c < kColumnCount; ++c) text += (c ? "," : "") + std::string(clothesColumns().name(static_cast<size_t>(c)));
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

// One round's bodies: the floor, the parse, and reading every cell of the
// parsed table by column name the way a record does (names resolved once per
// table, numbers read from the cell text, list and path cells kept as texts).
void byteScan(const BenchFile& file) {
    const std::vector<uint8_t> bytes = engine::FileUtils::getInstance()->getDataFromFile(file.path);
    size_t separators = 0, ends = 0;
    for (const uint8_t c : bytes) {
        separators += c == ',';
        ends += c == '\r' || c == '\n';
    }
    benchmark::DoNotOptimize(separators);
    benchmark::DoNotOptimize(ends);
}

CSVParse* parse(const BenchFile& file) {
    CSVParse* table = CSVParse::create(file.path.c_str(), false);
    benchmark::DoNotOptimize(table);
    if (!table || table->getRows() != kRows + 1) std::fprintf(stderr, "table did not load\n");
    return table;
}

void readEveryCell(const CSVParse* table) {
    tessoFramework::TableColumns& columns = clothesColumns();
    columns.resolve(table);
    long sum = 0;
    size_t textBytes = 0;
    for (unsigned row = 1; table && row < table->getRows(); ++row) {
        for (size_t c = 0; c < columns.size(); ++c) {
            if (c >= 15 && c <= 17)
                textBytes += std::string(columns.text(table, static_cast<int>(row), c)).size();
            else
                sum += columns.integer(table, static_cast<int>(row), c);
        }
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(textBytes);
}

// A thread that streams through a buffer far larger than the caches while it
// lives: the memory traffic of other programs on the machine.
class MemoryLoad {
public:
    explicit MemoryLoad(bool on) {
        if (!on) return;
        _thread = std::thread([this] {
            std::vector<uint64_t> buffer(size_t{64} << 20 >> 3, 1);
            uint64_t sum = 0;
            while (!_stop.load(std::memory_order_relaxed))
                for (size_t i = 0; i < buffer.size(); i += 8) sum += buffer[i]++;
            benchmark::DoNotOptimize(sum);
        });
    }
    ~MemoryLoad() {
        _stop = true;
        if (_thread.joinable()) _thread.join();
    }

private:
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

// Scan, parse and read, interleaved round by round; with a memory load beside
// them when the argument is 1.
void BM_ScanParseRead(benchmark::State& state) {
    const BenchFile& file = benchFile();
    MemoryLoad load(state.range(0) != 0);
    benchmedians::Rounds rounds({"scan", "parse", "read"});
    for (auto _ : state) {
        CSVParse* table = nullptr;
        rounds.run(state, [&] { byteScan(file); }, [&] { table = parse(file); }, [&] { readEveryCell(table); });
        engine::AutoreleasePool::instance().drain();
    }
    rounds.publish(state, {{1, 0}, {2, 1}});
}
BENCHMARK(BM_ScanParseRead)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::setLogEcho(false);
    benchmedians::Reporter medians;
    if (!benchmedians::run(argc, argv, medians)) return 1;
    const BenchFile& file = benchFile();
    const double mb = file.bytes / 1e6;
    std::printf("\nclothes-sized table: %d rows x %d columns, %.2f MB, read from the file each time (medians)\n",
                kRows, kColumnCount, mb);
    for (const char* run : {"BM_ScanParseRead/0", "BM_ScanParseRead/1"}) {
        const bool loaded = run[std::strlen(run) - 1] == '1';
        const double scan = medians.counter(run, "scan_us"), parsed = medians.counter(run, "parse_us");
        const double read = medians.counter(run, "read_us");
        std::printf(" %s\n", loaded ? "with a memory load beside it:" : "alone:");
        std::printf("  %-52s %7.1f MB/s  (%.0f us)\n", "byte scan (floor)", scan > 0 ? mb / scan * 1e6 : 0.0, scan);
        std::printf("  %-52s %7.1f MB/s  target >= 200 MB/s: %s\n", "parse", parsed > 0 ? mb / parsed * 1e6 : 0.0,
                    benchmedians::verdict(parsed > 0, parsed > 0 && mb / parsed * 1e6 >= 200));
        std::printf("  %-52s %7.0f us\n", "reading every cell by name", read);
        const double perScan = medians.counter(run, "parse_per_scan");
        std::printf("  %-52s %7.2f x   target <= 4x: %s\n", "parse / byte scan (same rounds)", perScan,
                    benchmedians::verdict(perScan > 0, perScan <= 4));
        const double perParse = medians.counter(run, "read_per_parse");
        std::printf("  %-52s %7.2f x   target <= 3x: %s\n", "reading every cell / parse (same rounds)", perParse,
                    benchmedians::verdict(perParse > 0, perParse <= 3));
    }
    std::filesystem::remove_all(file.folder);
    return 0;
}
