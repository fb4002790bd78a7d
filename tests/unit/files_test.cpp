// Files the game is given in place of its own: a FIFO, a device, a folder, an endless or a huge
// file. None may hang the game or exhaust its memory; each is refused, or kept aside like any
// unreadable store.
#include <gtest/gtest.h>

#include "temp_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/settings.h"
#include "platform/store.h"

namespace fs = std::filesystem;
using plat::FileRead;

namespace {

class BadFiles : public ::testing::Test {
protected:
    // Each kind of file the game may find in place of the one it wants, under `name`.
    enum class Kind { Regular, Folder, Fifo, Huge, DevZero, Missing };
    std::string make(const std::string& name, Kind k) const {
        const fs::path p = dir_ / name;
        switch (k) {
            case Kind::Regular: std::ofstream(p) << R"({"k": 1})"; break;
            case Kind::Folder: fs::create_directory(p); break;
            case Kind::Fifo: EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0); break;
            case Kind::Huge: {
                std::ofstream(p) << "{";
                fs::resize_file(p, std::uintmax_t(1) << 33);  // 8 GiB, sparse: larger than memory may be
                break;
            }
            case Kind::DevZero: fs::create_symlink("/dev/zero", p); break;
            case Kind::Missing: break;
        }
        return p.string();
    }
    TempDir tmp_;
    const fs::path& dir_ = tmp_.path();
};

}  // namespace

TEST_F(BadFiles, OnlyARegularFileWithinTheLimitIsRead) {
    struct Case {
        Kind kind;
        FileRead::Status status;
        const char* reason;
    } cases[] = {
        {Kind::Regular, FileRead::Status::Ok, ""},
        {Kind::Folder, FileRead::Status::NotAFile, "is a folder"},
        {Kind::Fifo, FileRead::Status::NotAFile, "is a pipe"},
        {Kind::DevZero, FileRead::Status::NotAFile, "is a device"},
        {Kind::Huge, FileRead::Status::TooLarge, "is larger than 8 MiB"},
        {Kind::Missing, FileRead::Status::Missing, "does not exist"},
    };
    int i = 0;
    for (const Case& c : cases) {
        const std::string path = make("f" + std::to_string(i++), c.kind);
        FileRead r = plat::readRegularFile(path, plat::kMaxStoreBytes);
        EXPECT_EQ(r.status, c.status) << path;
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
        if (c.status != FileRead::Status::Ok) {
            EXPECT_TRUE(r.text.empty());
        }
        EXPECT_EQ(plat::isRegularFile(path), c.kind == Kind::Regular || c.kind == Kind::Huge);
    }
    EXPECT_EQ(plat::readRegularFile(make("small", Kind::Regular), 3).status, FileRead::Status::TooLarge);
}

// A store file that is no regular file, or too large to be a store, counts as unreadable: the game
// starts from the start values and the file is kept aside before anything is written in its place.
TEST_F(BadFiles, AStoreInPlaceOfWhichLiesAnythingButAFileIsKeptAside) {
    for (Kind k : {Kind::Fifo, Kind::Huge, Kind::DevZero}) {
        std::error_code ec;
        fs::remove_all(dir_ / "save.json", ec);
        fs::remove_all(dir_ / "save.json.bad", ec);
        make("save.json", k);
        plat::Stores stores(std::make_shared<plat::FileBackend>(dir_.string()));
        auto s = stores.open("save");
        EXPECT_EQ(s->loadState(), plat::Store::LoadState::Unreadable) << static_cast<int>(k);
        EXPECT_FALSE(s->holdsAnything());
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir_ / "save.json.bad")));
        s->set("k", 2);
        EXPECT_TRUE(s->flush());
        EXPECT_TRUE(fs::is_regular_file(dir_ / "save.json"));
    }
}

TEST_F(BadFiles, ASettingsFileThatIsNoRegularFileOrTooLargeIsRefusedWithItsReason) {
    struct Case {
        Kind kind;
        const char* reason;
    } cases[] = {{Kind::Fifo, "is a pipe"}, {Kind::DevZero, "is a device"}, {Kind::Folder, "is a folder"},
                 {Kind::Huge, "is larger than 1 MiB"}, {Kind::Missing, "does not exist"}};
    int i = 0;
    for (const Case& c : cases) {
        const std::string path = make("settings" + std::to_string(i++), c.kind);
        plat::SettingsLoad s = plat::loadSettings(path, true);
        EXPECT_FALSE(s.ok()) << path;
        EXPECT_NE(s.error.find(path), std::string::npos) << s.error;
        EXPECT_NE(s.error.find(c.reason), std::string::npos) << s.error;
    }
}
