/*
 * Checks which addresses open() accepts and what follows from accepting one. The address rules are
 * tried on RecordingBrowser, whose opened() list shows the result without starting a program.
 * SystemBrowser gets the commands true and false, or a name no program has, in place of a real
 * opener. A started child ends in its own time, so the tests that start one poll through
 * reapWithin() before they judge the outcome.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/browser.h"

using plat::Browser;
using plat::RecordingBrowser;
using plat::SystemBrowser;

TEST(Browser, OpensOnlyPlainHttpAndHttpsAddresses) {
    struct Case {
        std::string url;
        bool opened;
    };
    // The NUL row gives its length, 22 (20 characters, the NUL and the x), because a string built
    // from the bare literal would end at the NUL and be an acceptable address.
    const Case cases[] = {
        {"http://example.com/", true},
        {"https://example.com/walkthrough/level1?t=3#x", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"hTtP://example.com", true},
        {"https://example.com/a%20b", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com", false},
        {"mailto:someone@example.com", false},
        {"httpx://example.com", false},
        {"https:example.com", false},
        {"https://", false},
        {"", false},
        {" https://example.com", false},
        {"https://x y", false},
        {"https://example.com\n", false},
        {"https://example.com/\r\nHeader: 1", false},
        {"https://example.com/\t", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://example.com/\x7f", false},
        {"https://example.com/\x1b[2J", false},
        {"https://ex\xc3\xa4mple.com", false},
    };
    for (const auto& k : cases) {
        RecordingBrowser b;
        EXPECT_EQ(b.open(k.url, "_blank"), k.opened) << k.url;
        EXPECT_EQ(b.opened().size(), k.opened ? 1u : 0u) << k.url;
    }
}

TEST(Browser, RecordingBrowserKeepsAddressAndTargetInOrder) {
    RecordingBrowser b;
    b.open("https://example.com/privacy", "_blank");
    b.open("javascript:void(0)", "_blank");
    b.open("https://example.com/rate", "_self");
    // Three calls leave two entries: the refused address takes no place in the list, so index 1 is
    // the third call.
    ASSERT_EQ(b.opened().size(), 2u);
    EXPECT_EQ(b.opened()[0].url, "https://example.com/privacy");
    EXPECT_EQ(b.opened()[0].target, "_blank");
    EXPECT_EQ(b.opened()[1].url, "https://example.com/rate");
    EXPECT_EQ(b.opened()[1].target, "_self");
}

namespace {
// Polls every 5 ms until no child is left or the limit passes. It also returns true at once when
// nothing was started, so a caller has to check open() first for the result to mean anything.
bool reapWithin(SystemBrowser& b, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (b.running() > 0 && std::chrono::steady_clock::now() < end) {
        b.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return b.running() == 0;
}
}  // namespace

TEST(SystemBrowser, StartsTheOpenerAndReapsIt) {
    SystemBrowser b("true");
    ASSERT_TRUE(b.open("https://example.com/", "_blank"));
    EXPECT_TRUE(reapWithin(b, std::chrono::seconds(10)));
}

TEST(SystemBrowser, RefusedAddressStartsNothing) {
    SystemBrowser b("true");
    EXPECT_FALSE(b.open("file:///etc/passwd", "_blank"));
    EXPECT_EQ(b.running(), 0u);
}

TEST(SystemBrowser, MissingOpenerIsAFailureNotACrash) {
    SystemBrowser b("escape-no-such-opener-program");
    EXPECT_FALSE(b.open("https://example.com/", "_blank"));
    EXPECT_EQ(b.running(), 0u);
}

TEST(SystemBrowser, AddressReachesTheOpenerUnchangedWithoutAShell) {
    // A shell would run the command substitution and create the file.
    const std::string marker = ::testing::TempDir() + "escape_browser_shell_marker";
    // A marker left by an earlier run would fail the test with no shell involved.
    std::remove(marker.c_str());
    SystemBrowser b("true");
    // ${IFS} stands in for the space between touch and the path: a literal space would make open()
    // refuse the address, and nothing would be tested.
    ASSERT_TRUE(b.open("https://example.com/$(touch${IFS}" + marker + ")", "_blank"));
    // The file is looked for after the child has ended; an earlier look could miss one still to be
    // created.
    ASSERT_TRUE(reapWithin(b, std::chrono::seconds(10)));
    EXPECT_FALSE(std::ifstream(marker).good());
}

// A page that cannot be opened is told once for the run, whatever the reason and however many
// pages are asked for; the address is never in the message. An opener that works tells nothing.
TEST(SystemBrowser, APageThatCannotBeOpenedIsToldOnce) {
    struct Case {
        const char* what;
        const char* program;
        const char* says;  // empty: nothing told
    };
    const Case cases[] = {
        {"no opener", "escape-no-such-opener-program", "there is no escape-no-such-opener-program"},
        {"an opener that fails", "false", "false opened nothing (exit code 1)"},
        {"an opener that works", "true", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the browser, so it outlives the reporter that holds a reference to it.
        std::vector<std::string> told;
        SystemBrowser b(c.program);
        b.setReporter([&](const std::string& line) { told.push_back(line); });
        for (int i = 0; i < 3; ++i) {
            b.open("https://example.com/secret-page", "_blank");
            ASSERT_TRUE(reapWithin(b, std::chrono::seconds(10)));
        }
        if (!*c.says) {
            // The streamed text is evaluated only when the check fails, and then told has a first
            // element.
            EXPECT_TRUE(told.empty()) << told.front();
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("web pages (hint, rating, privacy policy) cannot be opened"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(c.says), std::string::npos) << told[0];
        EXPECT_EQ(told[0].find("example.com"), std::string::npos) << told[0];
    }
}
