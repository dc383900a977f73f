// A disk that takes no more bytes, for this process only: while one lives, no
// file may grow past the size the smallest file in the folder has now, so
// the store's journal cannot take one more page and a commit fails as on a
// full disk (the signal a process gets for that is ignored, leaving the
// write's error).
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

namespace testsupport {

class DiskFull {
public:
    explicit DiskFull(const std::string& folder) {
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        uintmax_t smallest = UINTMAX_MAX;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) smallest = std::min(smallest, entry.file_size());
        }
        rlimit full = _before;
        full.rlim_cur = static_cast<rlim_t>(smallest == UINTMAX_MAX ? 0 : smallest);
        _set = setrlimit(RLIMIT_FSIZE, &full) == 0;
        EXPECT_TRUE(_set) << "could not limit the file size";
    }
    ~DiskFull() { freeSpace(); }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

    // Space is back: files may grow again.
    void freeSpace() {
        if (_set) {
            EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &_before), 0);
        }
        _set = false;
    }

private:
    rlimit _before{};
    bool _set = false;
};

}  // namespace testsupport
