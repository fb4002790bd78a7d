#pragma once
// Reading the files the program is given (stores, settings, scripts, clip tables, the font) safely:
// the open never blocks (a FIFO or a device in place of a file cannot hang the game), anything but a
// regular file is refused, and no more than a limit is read (an endless or huge file cannot exhaust
// memory).
#include <cstddef>
#include <string>

namespace plat {

struct FileRead {
    enum class Status {
        Ok,        // `text` holds the whole file
        Missing,   // no such file (or a folder on the way is missing)
        NotAFile,  // a folder, FIFO, device or socket
        TooLarge,  // more than the limit
        Failed,    // permissions, an I/O error
    };
    Status status = Status::Failed;
    std::string text;
    // For messages, after "it": "does not exist", "is a folder", "is larger than 8 MiB",
    // "cannot be read (Permission denied)".
    std::string reason;
    bool ok() const { return status == Status::Ok; }
};

// Limits of the files the game reads.
constexpr std::size_t kMaxStoreBytes = 8u << 20;      // a store file
constexpr std::size_t kMaxSettingsBytes = 1u << 20;   // the settings file
constexpr std::size_t kMaxScriptBytes = 16u << 20;    // a driver script
constexpr std::size_t kMaxAssetFileBytes = 64u << 20; // one clip table file

// Reads a regular file of at most maxBytes.
FileRead readRegularFile(const std::string& path, std::size_t maxBytes);
// Whether path names a regular file, found without blocking; `reason` says why not.
bool isRegularFile(const std::string& path, std::string* reason = nullptr);
// "8 MiB", "512 KiB", "300 bytes".
std::string sizeText(std::size_t bytes);

}  // namespace plat
