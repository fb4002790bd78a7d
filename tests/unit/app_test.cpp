/*
 * Drives plat::App as a plain object with no window or stage behind it. Each test builds its own
 * App, hooks lambdas onto its listener lists, fires events by hand and checks who was called and
 * in what order; the later tests read back remembered state such as the keep-awake flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"

using plat::App;

TEST(App, LifecycleEventsReachTheirOwnListenersOnly) {
    App app;
    std::vector<std::string> log;
    app.activated.add([&] { log.push_back("activate"); });
    app.deactivated.add([&] { log.push_back("deactivate"); });
    app.keyPressed.add([&](int code) { log.push_back("key " + std::to_string(code)); });
    app.stageActivated.add([&] { log.push_back("stage"); });

    // Fired in another order than the listeners were added, so the log proves that it follows the
    // events and that no list hears another's event.
    app.fireDeactivate();
    app.fireKey(27);
    app.fireActivate();
    app.fireStageActivate();
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "key 27", "activate", "stage"}));
}

TEST(App, ListenerRemovedDuringAnEventIsNotCalledAgain) {
    App app;
    int first = 0, second = 0;
    // Declared ahead because the removing listener has to be added first, before the other's id
    // exists; the reference capture picks up the id set below.
    int idSecond = 0;
    app.deactivated.add([&] {
        ++first;
        app.deactivated.remove(idSecond);  // removes a listener not yet called in this event
    });
    idSecond = app.deactivated.add([&] { ++second; });
    int added = 0;
    app.activated.add([&] { app.activated.add([&] { ++added; }); });

    app.fireDeactivate();
    app.fireDeactivate();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);

    app.fireActivate();  // the listener added now is first called by the next activation
    EXPECT_EQ(added, 0);
    // The second activation adds yet another listener, so two are waiting by now, but only the one
    // from the first activation has run.
    app.fireActivate();
    EXPECT_EQ(added, 1);
}

TEST(App, ListenerMayRemoveItselfWhileRunning) {
    App app;
    int calls = 0, other = 0;
    int id = 0;
    id = app.stageActivated.add([&] {
        ++calls;
        app.stageActivated.remove(id);
        app.stageActivated.add([&] { ++other; });  // may move entries; must not disturb this call
    });
    app.fireStageActivate();
    app.fireStageActivate();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other, 1);
    // The first firing swapped the listener for its successor, and the second ran only that.
    EXPECT_EQ(app.stageActivated.size(), 1u);
}

TEST(App, CpuArchitectureIsOneOfTheKnownNamesAndCanBeOverridden) {
    App app;
    const std::string built = app.cpuArchitecture();
    EXPECT_TRUE(built == "ARM" || built == "x86" || built == "other") << built;
#if defined(__x86_64__)
    EXPECT_EQ(built, "x86");
#elif defined(__aarch64__)
    EXPECT_EQ(built, "ARM");
#endif
    app.setCpuArchitecture("ARM");
    EXPECT_EQ(app.cpuArchitecture(), "ARM");
    EXPECT_EQ(App().cpuArchitecture(), built) << "the override belongs to one app";
}

TEST(App, QuitKeepAwakeAndSoundStopsAreRemembered) {
    App app;
    EXPECT_FALSE(app.keepAwake());
    EXPECT_FALSE(app.quitRequested());
    app.setKeepAwake(true);
    app.stopAllSounds();
    app.stopAllSounds();
    app.quit();
    EXPECT_TRUE(app.keepAwake());
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(app.soundsStopped(), 2);
    app.setKeepAwake(false);
    EXPECT_FALSE(app.keepAwake());
}
