/*
 * Opens a path without blocking, then judges the open descriptor instead of the path, so the file
 * checked is the file read. Reading refuses a reported size over the caller's limit, then counts
 * the bytes that really arrive against the same limit. Failures come back as a status with a
 * phrase that fits after "it", not as exceptions.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a pipe (FIFO)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a regular file";
}

std::string errorText(int e) { return std::string("cannot be read (") + std::strerror(e) + ")"; }

FileRead failed(FileRead::Status s, std::string reason) {
    FileRead r;
    r.status = s;
    r.reason = std::move(reason);
    return r;
}

// Opens for reading without waiting for a writer (FIFO) or a device; -1 with errno on failure.
int openNoWait(const std::string& path) {
    // O_NONBLOCK lets a FIFO with no writer open at once, so fstat can then reject it. O_NOCTTY
    // stops a terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out
    // of programs started by exec.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

}  // namespace

std::string sizeText(std::size_t bytes) {
    // A larger unit is used only when it divides evenly: 1048576 gives "1 MiB", but 1536 stays
    // "1536 bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

FileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
    const int fd = openNoWait(path);
    if (fd < 0) {
        // Saved at once, since later library calls may overwrite errno.
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR) return failed(FileRead::Status::Missing, "does not exist");
        return failed(FileRead::Status::Failed, errorText(e));
    }
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return failed(FileRead::Status::Failed, errorText(errno));
    if (!S_ISREG(st.st_mode)) return failed(FileRead::Status::NotAFile, kindOf(st.st_mode));
    const std::string tooLarge = "is larger than " + sizeText(maxBytes);
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes)
        return failed(FileRead::Status::TooLarge, tooLarge);
    // A regular file never blocks; the flag is cleared all the same for file systems that differ.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

    FileRead r;
    // Only a size hint: the loop reads until end of file, whatever fstat reported.
    r.text.reserve(static_cast<std::size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed(FileRead::Status::Failed, errorText(errno));
        }
        // The file may grow while it is read.
        if (r.text.size() + static_cast<std::size_t>(n) > maxBytes) return failed(FileRead::Status::TooLarge, tooLarge);
        r.text.append(buf, static_cast<std::size_t>(n));
    }
    // Set only after end of file; failures in the loop return a fresh result, so partial text
    // never gets out.
    r.status = FileRead::Status::Ok;
    return r;
}

bool isRegularFile(const std::string& path, std::string* reason) {
    const int fd = openNoWait(path);
    if (fd < 0) {
        if (reason) *reason = errno == ENOENT || errno == ENOTDIR ? "does not exist" : errorText(errno);
        return false;
    }
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // On success the caller's string is left untouched.
    if (!ok && reason) *reason = kindOf(st.st_mode);
    ::close(fd);
    return ok;
}

}  // namespace plat
