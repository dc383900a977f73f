/*
 * Loads a file through a raw descriptor: the buffer starts at the reported size, the read loop
 * doubles it when it is full, and the exit trims it to the bytes that arrived.
 */
#include "platform/files/ReadWholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace files {

bool readWholeFile(const std::string& path, std::vector<uint8_t>& out, int* error) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errno;
        return false;
    }
    struct stat st;
    // The spare byte lets the final read, which returns 0, happen without a doubling: a 100-byte
    // file gets 101 bytes.
    out.resize(::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096);
    size_t filled = 0;
    for (;;) {
        if (filled == out.size()) out.resize(out.size() * 2);
        const ssize_t n = ::read(fd, out.data() + filled, out.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Saved before close, which may overwrite errno.
            if (n < 0 && error) *error = errno;
            ::close(fd);
            out.resize(n == 0 ? filled : 0);
            return n == 0;
        }
        filled += static_cast<size_t>(n);
    }
}

}  // namespace files
}  // namespace engine
