// The game's program given bad input or a bad start: each run ends, in bounded time, with a
// one-line message, and with a non-zero exit where it cannot go on. The program runs as a child
// process; a run that outlives its time limit (a hang) fails the case.
#include <gtest/gtest.h>

#include "temp_dir.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int code = -1;  // exit code; -1 killed at the time limit
    std::string output;  // standard output and error together
};

// Runs the game's program with these arguments (and these variables removed from its
// environment), for at most `limit`.
Outcome runGame(const std::vector<std::string>& args, const fs::path& work, const std::vector<std::string>& unset = {},
            std::chrono::seconds limit = std::chrono::seconds(30)) {
    const fs::path log = work / "output.txt";
    std::vector<std::string> envs;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        bool drop = false;
        for (const std::string& u : unset) drop = drop || kv.compare(0, u.size() + 1, u + "=") == 0;
        if (!drop) envs.push_back(kv);
    }
    std::vector<char*> envp, argv;
    for (std::string& kv : envs) envp.push_back(kv.data());
    envp.push_back(nullptr);
    std::string bin = ESCAPE_BIN;
    std::vector<std::string> all = args;
    argv.push_back(bin.data());
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    Outcome r;
    const int rc = posix_spawn(&pid, bin.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        r.output = "cannot start " + bin;
        return r;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(log);
    std::ostringstream s;
    s << in.rdbuf();
    r.output = s.str();
    return r;
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class GameProgram : public ::testing::Test {
protected:
    // Cases of one test start afresh by TearDown() and SetUp(): the folder is emptied between them.
    void TearDown() override {
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(dir_, ec)) fs::remove_all(e.path(), ec);
    }
    void SetUp() override {
        fs::create_directory(dir_ / "save");
        std::ofstream(dir_ / "ok.script") << "frames 2\n";
    }
public:  // for the cases' set-ups
    std::string at(const std::string& name) const { return (dir_ / name).string(); }
    void fifo(const std::string& name) const { ASSERT_EQ(::mkfifo(at(name).c_str(), 0600), 0); }
    void huge(const std::string& name) const {
        std::ofstream(at(name)) << "{";
        fs::resize_file(at(name), std::uintmax_t(1) << 33);
    }
    // A copy of the game's clip tables with one text replaced in one file.
    std::string assetsWith(const std::string& file, const std::string& from, const std::string& to) const {
        const fs::path copy = dir_ / "assets";
        fs::copy(ESCAPE_ASSET_DIR, copy, fs::copy_options::recursive);
        std::ifstream in(copy / file);
        std::ostringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        const std::size_t where = text.find(from);
        EXPECT_NE(where, std::string::npos) << from;
        if (where != std::string::npos) text.replace(where, from.size(), to);
        std::ofstream(copy / file, std::ios::trunc) << text;
        return copy.string();
    }
    std::vector<std::string> headless(const std::string& script, std::vector<std::string> more = {}) const {
        std::vector<std::string> a = {"--headless", "--script", script, "--save-dir", at("save")};
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }

protected:
    TempDir tmp_;
    const fs::path& dir_ = tmp_.path();
};

}  // namespace

// Files in place of the script, the settings or a store that are no regular file, are endless or
// are larger than memory: refused (script, settings) or kept aside (store), never a hang or an
// abort.
TEST_F(GameProgram, BadFilesAreRefusedOrKeptAsideInBoundedTime) {
    struct Case {
        const char* what;
        std::function<std::vector<std::string>(GameProgram&)> args;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {"a FIFO as the script", [](GameProgram& t) { t.fifo("p.script"); return t.headless(t.at("p.script")); }, 2,
         "cannot read the script: it is a pipe"},
        {"/dev/zero as the script", [](GameProgram& t) { return t.headless("/dev/zero"); }, 2, "it is a device"},
        {"a folder as the script",
         [](GameProgram& t) {
             fs::create_directory(t.at("folder.script"));
             return t.headless(t.at("folder.script"));
         },
         2, "cannot read the script: it is a folder"},
        {"a FIFO as the settings",
         [](GameProgram& t) {
             t.fifo("s.json");
             return t.headless(t.at("ok.script"), {"--settings", t.at("s.json")});
         },
         2, "cannot read settings file"},
        {"/dev/zero as the settings", [](GameProgram& t) { return t.headless(t.at("ok.script"), {"--settings", "/dev/zero"}); },
         2, "it is a device"},
        {"a huge settings file",
         [](GameProgram& t) {
             t.huge("big.json");
             return t.headless(t.at("ok.script"), {"--settings", t.at("big.json")});
         },
         2, "is larger than 1 MiB"},
        {"a FIFO as the main store",
         [](GameProgram& t) {
             t.fifo("save/mainsharedshhh.json");
             return t.headless(t.at("ok.script"));
         },
         0, ""},
        {"a main store larger than memory may be",
         [](GameProgram& t) {
             t.huge("save/mainsharedshhh.json");
             return t.headless(t.at("ok.script"));
         },
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const Outcome r = runGame(c.args(*this), dir_);
        EXPECT_EQ(r.code, c.code) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        if (c.code == 0) {
            EXPECT_TRUE(fs::exists(fs::symlink_status(dir_ / "save" / "mainsharedshhh.json.bad"))) << "kept aside";
        }
    }
}

// A start that cannot go on ends with a message naming what is wrong and a non-zero exit; one
// that can go on says what it ignores.
TEST_F(GameProgram, BadStartsEndWithAOneLineMessage) {
    struct Case {
        const char* what;
        std::function<std::vector<std::string>(GameProgram&)> args;
        std::vector<std::string> unset;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {"an empty folder as the clip tables",
         [](GameProgram& t) {
             fs::create_directory(t.at("empty"));
             return t.headless(t.at("ok.script"), {"--assets", t.at("empty")});
         },
         {}, 2, "lack what the game names: no symbol MainTimeline"},
        {"the title page's play button renamed",
         [](GameProgram& t) {
             return t.headless(t.at("ok.script"), {"--assets", t.assetsWith("main/main.json", "\"play_btn\"", "\"playBtn\"")});
         },
         {}, 2, "symbol MainTimeline: no child play_btn"},
        {"the main timeline renamed",
         [](GameProgram& t) {
             return t.headless(t.at("ok.script"),
                               {"--assets", t.assetsWith("main/main.json", "\"MainTimeline\"", "\"Main\"")});
         },
         {}, 2, "no symbol MainTimeline"},
        {"level 1's scene missing",
         [](GameProgram& t) {
             return t.headless(t.at("ok.script"),
                               {"--assets", t.assetsWith("level1/scene.json", "\"LevelMClip1\":", "\"LevelMClipOne\":")});
         },
         {}, 2, "no symbol LevelMClip1"},
        {"a page address that is not http",
         [](GameProgram& t) {
             std::ofstream(t.at("s.json")) << R"({"privacyUrl": "ftp://example.com/p"})";
             return t.headless(t.at("ok.script"), {"--settings", t.at("s.json")});
         },
         {}, 0, "setting 'privacyUrl' is not an http or https address"},
        {"a FIFO as the font",
         [](GameProgram& t) {
             t.fifo("font.ttf");
             std::ofstream(t.at("s.json")) << R"({"fontFile": ")" + t.at("font.ttf") + R"("})";
             return t.headless(t.at("ok.script"), {"--settings", t.at("s.json")});
         },
         {}, 0, "setting 'fontFile' names a file that is a pipe"},
        {"a file in place of the save folder",
         [](GameProgram& t) {
             std::ofstream(t.at("notafolder")) << "x";
             return std::vector<std::string>{"--headless", "--script", t.at("ok.script"), "--save-dir", t.at("notafolder")};
         },
         {}, 0, "cannot save progress in"},
        {"no display for the window",
         [](GameProgram& t) { return std::vector<std::string>{"--save-dir", t.at("save")}; },
         {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, 1, "cannot open the window: no display"},
        // Nor a place for a Wayland compositor's socket: still only our own line.
        {"no display and no runtime folder",
         [](GameProgram& t) { return std::vector<std::string>{"--save-dir", t.at("save")}; },
         {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"}, 1, "cannot open the window: no display"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const Outcome r = runGame(c.args(*this), dir_, c.unset);
        EXPECT_EQ(r.code, c.code) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        // That line alone: no library talks before it.
        EXPECT_EQ(count(r.output, "\n"), 1) << r.output;
    }
}

// The help names every option, where the progress is saved and what F12 does, and exits 0.
TEST_F(GameProgram, HelpTellsEveryOptionAndWhereProgressGoes) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        const Outcome r = runGame({flag}, dir_);
        EXPECT_EQ(r.code, 0) << r.output;
        for (const char* part : {"--save-dir DIR", "--settings FILE", "--headless", "--script FILE", "--assets DIR",
                                 "$XDG_DATA_HOME/escape", "~/.local/share/escape", "F12"})
            EXPECT_NE(r.output.find(part), std::string::npos) << part << " in:\n" << r.output;
    }
}

// With the save folder unwritable the game plays on; each store that cannot be saved is told
// once, not at every save.
TEST_F(GameProgram, AFailedSaveIsToldOncePerStoreAndTheGamePlaysOn) {
    std::ofstream(at("notafolder")) << "x";
    const std::string toChooser =
        "frames 2\nsettle 3000\ntap play_btn\ntap next_btns\n"
        "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n";
    const std::string leaveAndComeBack =
        "tap LevelSelectMc.l1\nframes 31\nsettle 3000\nwait 3000\ntap SelectionMc.play_btn\nframes 2\nsettle\n"
        "tap SelectionMc.hm_btn\ntap HomeMc.hmeYesBtn\nframes 2\nexpect SelectionMc label empty\n";
    std::ofstream(at("leave.script")) << toChooser << leaveAndComeBack << leaveAndComeBack << leaveAndComeBack;
    const Outcome r = runGame({"--headless", "--script", at("leave.script"), "--save-dir", at("notafolder")}, dir_);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(count(r.output, "cannot save progress in"), 1) << r.output;
    EXPECT_EQ(count(r.output, "cannot save mainsharedshhh"), 1) << r.output;
    EXPECT_EQ(count(r.output, "cannot save level1shared"), 1) << r.output;
    EXPECT_EQ(count(r.output, "cannot save sublevel1shared"), 1) << r.output;
}
