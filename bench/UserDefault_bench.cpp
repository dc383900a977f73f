// The stored settings (SQLite, one row per changed key):
// - a flushed write of one int key with 2,000 keys present, against a peer that
//   rewrites the whole store as one XML file at every flush, the way desktop
//   engines keep their settings;
// - the same write in a store of 100,000 keys right after all of them were
//   changed and flushed at once, timed in the same rounds as a write in a
//   2,000-key store;
// - opening a store of 2,000 and of 100,000 keys, and SQLite's quick check
//   alone on a connection of its own, to show its share.
// Targets: the 2,000-key write under 100 us and at least 10x faster than the
// peer; the write after 100,000 changed keys within 1.5x the 2,000-key write;
// the 100,000-key open under 40 ms.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchMedians.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/UserDefault.h"

using namespace engine;

namespace {

constexpr int kKeys = 2000;
constexpr int kManyKeys = 100000;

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

template <typename SetAndFlush>
void timeEachIteration(benchmark::State& state, SetAndFlush&& setAndFlush) {
    int value = 0;
    for (auto _ : state) setAndFlush(++value);
}

void BM_StoredSettingsSetAndFlush(benchmark::State& state) {
    const std::string folder = makeFolder();
    UserDefault::resetForTesting(folder);
    UserDefault* ud = UserDefault::getInstance();
    ValueMap seed;
    for (int i = 0; i < kKeys; ++i) seed[keyName(i)] = i;
    ud->seedForTesting(seed);
    const std::string key = keyName(kKeys / 2);
    timeEachIteration(state, [&](int v) {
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
    timeEachIteration(state, [&](int v) {
        peer.setIntegerForKey(key, v);
        peer.flush();
    });
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_XmlRewritePeerSetAndFlush)->Unit(benchmark::kMicrosecond);

using Kind = SettingsStore::Kind;

// A store in a fresh folder with `keys` int keys, every one written to the file.
struct FilledStore {
    explicit FilledStore(int keys) : folder(makeFolder()), store(std::make_unique<SettingsStore>(folder)) {
        for (int i = 0; i < keys; ++i) store->put(keyName(i), SettingsStore::Entry{Kind::Int, i, {}});
        store->commit();
    }
    ~FilledStore() {
        store.reset();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    std::unique_ptr<SettingsStore> store;
};

void BM_WriteAfterManyChanged(benchmark::State& state) {
    FilledStore many(kManyKeys);
    FilledStore few(kKeys);
    // The 100,000 changes at once, then the single writes that follow them.
    for (int i = 0; i < kManyKeys; ++i) many.store->put(keyName(i), SettingsStore::Entry{Kind::Int, -i, {}});
    many.store->commit();
    const std::string key = keyName(kKeys / 2);
    int64_t value = 0;
    auto write = [&](SettingsStore& store) {
        store.put(key, SettingsStore::Entry{Kind::Int, ++value, {}});
        store.commit();
    };
    benchmedians::Rounds rounds({"after_many", "at_2000"});
    for (auto _ : state) rounds.run(state, [&] { write(*many.store); }, [&] { write(*few.store); });
    rounds.publish(state, {{0, 1}});
}
BENCHMARK(BM_WriteAfterManyChanged)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Opening a store of N keys: the quick check, then the load of every row in key order.
std::string seededStore(int keys) {
    const std::string folder = makeFolder();
    UserDefault::resetForTesting(folder);
    ValueMap seed;
    for (int i = 0; i < keys; ++i) seed[keyName(i)] = i;
    UserDefault::getInstance()->seedForTesting(seed);
    UserDefault::destroyInstance();
    return folder;
}

void BM_OpenStore(benchmark::State& state) {
    const std::string folder = seededStore(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        UserDefault::resetForTesting(folder, false);
        benchmark::DoNotOptimize(UserDefault::getInstance()->getIntegerForKey(keyName(1), 0));
        state.PauseTiming();  // the close is not part of the open
        UserDefault::destroyInstance();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenStore)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_QuickCheckOnly(benchmark::State& state) {
    const std::string folder = seededStore(static_cast<int>(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/settings.db").c_str(), &db);
    for (auto _ : state) sqlite3_exec(db, "PRAGMA quick_check(1)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_QuickCheckOnly)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setLogEcho(false);
    benchmedians::Reporter medians;
    if (!benchmedians::run(argc, argv, medians)) return 1;
    const double store = medians.micros("BM_StoredSettingsSetAndFlush");
    const double peer = medians.micros("BM_XmlRewritePeerSetAndFlush");
    std::printf("\nset + flush of one int key (medians per write)\n");
    std::printf("  %-52s %7.1f us   target < 100 us: %s\n", "stored settings, 2,000 keys", store,
                benchmedians::verdict(store > 0, store < 100));
    std::printf("  %-52s %7.1f us\n", "XML rewrite peer, 2,000 keys", peer);
    const bool both = store > 0 && peer > 0;
    std::printf("  %-52s %7.1f x   target >= 10x: %s\n", "peer / stored settings", both ? peer / store : 0.0,
                benchmedians::verdict(both, both && peer / store >= 10));
    const char* const rounds = "BM_WriteAfterManyChanged";
    std::printf("  in shared rounds: after 100,000 changed keys %.1f us, at 2,000 keys %.1f us\n",
                medians.counter(rounds, "after_many_us"), medians.counter(rounds, "at_2000_us"));
    const double perFew = medians.counter(rounds, "after_many_per_at_2000");
    std::printf("  %-52s %7.2f x   target <= 1.5x: %s\n", "write after 100,000 changed / at 2,000 keys", perFew,
                benchmedians::verdict(perFew > 0, perFew <= 1.5));
    std::printf("\nopening the store, quick check included (medians)\n");
    for (const int keys : {2000, 100000}) {
        const std::string arg = "/" + std::to_string(keys);
        const double open = medians.seconds("BM_OpenStore" + arg) * 1e3;
        const double check = medians.seconds("BM_QuickCheckOnly" + arg) * 1e3;
        std::printf("  %6d keys: %7.2f ms, of which the check alone %6.2f ms", keys, open, check);
        if (keys == 100000) std::printf("   target < 40 ms: %s", benchmedians::verdict(open > 0, open < 40));
        std::printf("\n");
    }
    return 0;
}
