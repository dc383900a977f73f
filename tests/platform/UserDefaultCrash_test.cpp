// Kills a writer process with SIGKILL at random moments, many times over, and
// checks after each kill that every value whose flush had returned is in the
// store, that batches landed whole or not at all, and that the store opens
// without being reported damaged.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string key(const char* prefix, int i) { return prefix + std::to_string(i); }

// The child: continues the numbering where the store left off and reports
// each number on the pipe once its flush has returned. Every third number is
// written as a pair inside one batch.
[[noreturn]] void runWriter(const std::string& folder, int ackFd) {
    setLogEcho(false);
    UserDefault::resetForTesting(folder, false);
    UserDefault* ud = UserDefault::getInstance();
    const int start = ud->getIntegerForKey("next", 0);
    for (int i = start; i < start + 100000; ++i) {
        if (i % 3 == 0) {
            UserDefault::Batch batch;
            ud->setIntegerForKey(key("a_", i), i);
            ud->flush();
            ud->setIntegerForKey(key("b_", i), i);
            ud->setIntegerForKey("next", i + 1);
            ud->flush();
        } else {
            ud->setIntegerForKey(key("n_", i), i);
            ud->setIntegerForKey("next", i + 1);
            ud->flush();
        }
        if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(2);
    }
    _exit(0);
}

std::string integrityOf(const std::string& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return verdict;
}

}  // namespace

TEST(UserDefaultCrash, FlushedValuesSurviveSigkillAtAnyMoment) {
    char pattern[] = "/tmp/tesso-kill-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    std::mt19937 random(20260101);
    const int rounds = 200;
    int acked = -1;  // highest number whose flush returned, over all rounds

    for (int round = 0; round < rounds; ++round) {
        UserDefault::destroyInstance();  // no open connection may cross the fork
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            runWriter(folder, fds[1]);
        }
        close(fds[1]);
        // Even rounds kill anywhere from the child's start-up on; odd rounds wait
        // for its first flush, so most of their kills land among writes.
        int n;
        if (round % 2 == 1 && read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) acked = std::max(acked, n);
        usleep(std::uniform_int_distribution<int>(0, 4000)(random));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the writer ended by itself";
        while (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) acked = std::max(acked, n);
        close(fds[0]);

        LogCapture capture;
        UserDefault::resetForTesting(folder, false);
        UserDefault* ud = UserDefault::getInstance();
        ASSERT_FALSE(capture.contains("damaged")) << "round " << round;
        const int next = ud->getIntegerForKey("next", 0);
        ASSERT_GT(next, acked) << "round " << round;
        for (int i = 0; i < next; ++i) {
            if (i % 3 == 0) {
                ASSERT_EQ(ud->getIntegerForKey(key("a_", i), -1), i) << "round " << round;
                ASSERT_EQ(ud->getIntegerForKey(key("b_", i), -1), i) << "round " << round;
            } else {
                ASSERT_EQ(ud->getIntegerForKey(key("n_", i), -1), i) << "round " << round;
            }
        }
        // A batch cut short by the kill leaves neither half behind.
        EXPECT_EQ(ud->hasKey(key("a_", next)), false) << "round " << round;
    }
    UserDefault::destroyInstance();
    std::printf("%d kills, %d flushed numbers\n", rounds, acked + 1);
    EXPECT_GT(acked, rounds) << "the writer should have got some flushes in between kills";
    EXPECT_EQ(integrityOf(folder + "/settings.db"), "ok");
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
    fs::remove_all(folder);
}
