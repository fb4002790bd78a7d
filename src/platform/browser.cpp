/*
 * Checks web addresses and hands accepted ones to an external opener program as a child process. A
 * launch returns as soon as the child has started, so its outcome is known only later, when poll
 * collects the exit status. Failures at either stage go through tell, which reports just the
 * first. The list of child process ids links the two: launch adds to it and poll must run
 * regularly to empty it, or ended openers stay as zombies.
 */
#include "platform/browser.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <cstddef>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace plat {

namespace {

bool startsWithNoCase(const std::string& s, const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= s.size()) return false;
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool Browser::acceptable(const std::string& url) {
    std::size_t rest;
    if (startsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (startsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() <= rest) return false;
    for (char ch : url) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Bytes 0x21 to 0x7e pass; a space (0x20), DEL (0x7f) and the bytes of non-ASCII UTF-8
        // characters do not.
        if (c <= 0x20 || c >= 0x7f) return false;
    }
    return true;
}

// poll may call the reporter from here, so whatever the reporter uses must outlive this object.
SystemBrowser::~SystemBrowser() {
    // Openers still running are left to finish; whatever has ended is reaped now.
    poll();
}

bool SystemBrowser::launch(const std::string& url, const std::string& /*target*/) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    // These opens take place in the child only; the game's own standard streams are untouched.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    // argv needs writable strings, hence the local copies, which live until the spawn call has
    // returned.
    std::string prog = program_;
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = -1;
    // Searches PATH for the program and returns the error number itself, so rc is examined below
    // and not errno.
    const int rc = posix_spawnp(&pid, prog.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        tell(rc == ENOENT ? "there is no " + program_ + " to open them with"
                          : "cannot start " + program_ + ": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void SystemBrowser::tell(const std::string& why) {
    // Without a reporter told_ stays false, so one set later still hears of the next failure.
    if (told_ || !reporter_) return;
    told_ = true;
    reporter_("web pages (hint, rating, privacy policy) cannot be opened: " + why);
}

void SystemBrowser::poll() {
    for (std::size_t i = 0; i < children_.size();) {
        int status = 0;
        // WNOHANG makes this return 0 for a running child, so the frame loop never waits for an
        // opener.
        const pid_t r = ::waitpid(children_[i], &status, WNOHANG);
        if (r == 0 || (r < 0 && errno == EINTR)) {
            ++i;
            continue;
        }
        // Ended (r == pid), or no longer ours to wait for (ECHILD): either way it is done. An
        // opener that ends in failure has opened nothing (xdg-open: no browser, no method).
        if (r > 0 && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            tell(program_ + " opened nothing (exit code " + std::to_string(WEXITSTATUS(status)) + ")");
        // The last entry fills the gap and i does not advance, so the moved one is checked next:
        // with A, B, C and A ended, index 0 becomes C.
        children_[i] = children_.back();
        children_.pop_back();
    }
}

}  // namespace plat
