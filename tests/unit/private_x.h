#pragma once
// An X server of the test's own: Xvfb on the first free display number, which the server picks
// and claims itself (-displayfd), so that runs started at the same moment never share one and
// never touch the screen of whoever runs the tests. The process's DISPLAY then names it, whatever
// the environment held; the server ends with the object, or with the test process if that dies.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

class PrivateXServer {
public:
    PrivateXServer() = default;
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    ~PrivateXServer() { stop(); }

    // Starts `xvfb` (the server's path) and points DISPLAY at it; false with `err` when it does
    // not come up within ten seconds.
    bool start(const std::string& xvfb, std::string* err) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return fail(err, "cannot make a pipe");
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                              "-nolisten", "tcp", "-noreset", nullptr};
        const pid_t parent = ::getpid();
        pid_t pid = ::fork();
        if (pid < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            return fail(err, "cannot fork");
        }
        if (pid == 0) {
            // The server dies with the test process, even one killed at its time limit.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent) ::_exit(127);
            ::fcntl(fds[1], F_SETFD, 0);  // the write end stays open across exec
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                ::dup2(null, 0);
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            ::execv(argv[0], const_cast<char* const*>(argv));
            ::_exit(127);
        }
        pid_ = pid;
        ::close(fds[1]);
        // The server writes its display number once it takes connections.
        std::string number;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (number.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd p{fds[0], POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
            char buf[16];
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<std::size_t>(n));
        }
        ::close(fds[0]);
        if (number.find('\n') == std::string::npos) {
            stop();
            return fail(err, xvfb + " did not start");
        }
        display_ = ":" + number.substr(0, number.find('\n'));
        for (Saved& v : saved_) {
            const char* now = std::getenv(v.name);
            v.held = now != nullptr;
            v.value = now ? now : "";
        }
        ::setenv("DISPLAY", display_.c_str(), 1);
        // Only X: no Wayland compositor of the environment, and the X driver named, so that a
        // failing connection is told as such instead of SDL falling back to a driver that shows
        // nothing.
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        return true;
    }

    // Ends the server and gives the environment back what it held.
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        if (display_.empty()) return;
        for (const Saved& v : saved_) {
            if (v.held)
                ::setenv(v.name, v.value.c_str(), 1);
            else
                ::unsetenv(v.name);
        }
        display_.clear();
    }

    const std::string& display() const { return display_; }

private:
    static bool fail(std::string* err, const std::string& why) {
        if (err) *err = why;
        return false;
    }
    struct Saved {
        const char* name;
        bool held = false;
        std::string value;
    };
    pid_t pid_ = -1;
    std::string display_;
    Saved saved_[3] = {{"DISPLAY", false, ""}, {"WAYLAND_DISPLAY", false, ""}, {"SDL_VIDEODRIVER", false, ""}};
};
