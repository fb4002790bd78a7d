// The store writer on its own: operations return at once and are carried out behind the caller in
// the order made; reads see what is on its way; failures are told as without the writer.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "held_disk.h"
#include "platform/store.h"
#include "platform/store_writer.h"
#include "temp_dir.h"

using plat::StoreBackend;
using plat::Stores;
using plat::StoreWriter;

// Each case hands a few operations to a writer whose disk holds them at its gate: every call
// returns at once, reads give what the operations leave while the disk has none of them, and
// once the gate opens the disk sees them in the order made and ends as the reads said.
TEST(StoreWriter, OperationsReturnAtOnceAndReadsSeeThemBeforeTheDiskDoes) {
    struct Case {
        const char* what;
        std::optional<std::string> planted;  // on the disk before
        void (*ops)(StoreBackend& w);
        std::optional<std::string> reads;  // store "s" afterwards
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"nothing on its way", std::string("old"), [](StoreBackend&) {}, std::string("old"), {}},
        {"a write", std::nullopt, [](StoreBackend& w) { w.write("s", "A"); }, std::string("A"), {"write s A"}},
        {"two writes", std::string("old"),
         [](StoreBackend& w) {
             w.write("s", "A");
             w.write("s", "B");
         },
         std::string("B"), {"write s A", "write s B"}},
        {"a write, then emptied", std::string("old"),
         [](StoreBackend& w) {
             w.write("s", "A");
             w.remove("s");
         },
         std::nullopt, {"write s A", "remove s"}},
        {"emptied, then a write", std::string("old"),
         [](StoreBackend& w) {
             w.remove("s");
             w.write("s", "A");
         },
         std::string("A"), {"remove s", "write s A"}},
        {"set aside", std::string("{bad"), [](StoreBackend& w) { w.quarantine("s"); }, std::nullopt, {"aside s"}},
        {"set aside, then a write", std::string("{bad"),
         [](StoreBackend& w) {
             w.quarantine("s");
             w.write("s", "A");
         },
         std::string("A"), {"aside s", "write s A"}},
        {"other stores between", std::string("old"),
         [](StoreBackend& w) {
             w.write("t", "T");
             w.remove("s");
             w.write("u", "U");
             w.write("s", "A");
             w.remove("t");
         },
         std::string("A"), {"write t T", "remove s", "write u U", "write s A", "remove t"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto disk = std::make_shared<HeldDisk>(/*held=*/true);
        if (c.planted) disk->mem->inject("s", *c.planted);
        StoreWriter w(disk);
        c.ops(w);
        EXPECT_EQ(w.pending(), c.log.size());
        EXPECT_EQ(w.read("s"), c.reads);
        EXPECT_EQ(disk->mem->raw("s"), c.planted) << "the disk has none of it yet";
        disk->open();
        w.waitUntilWritten();
        EXPECT_FALSE(disk->overran()) << "an operation waited for the disk";
        EXPECT_EQ(disk->log(), c.log);
        EXPECT_EQ(disk->mem->raw("s"), c.reads);
        EXPECT_EQ(w.read("s"), c.reads);
        EXPECT_EQ(w.pending(), 0u);
    }
}

TEST(StoreWriter, AStoreOpenedAgainReadsWhatWasSavedWhileTheDiskLags) {
    auto disk = std::make_shared<HeldDisk>(/*held=*/true);
    Stores stores(std::make_shared<StoreWriter>(disk));
    auto s = stores.open("save");
    s->set("k", 1);
    ASSERT_TRUE(s->flush());
    stores.reset();
    EXPECT_EQ(stores.open("save")->getInt("k"), 1);
    EXPECT_EQ(stores.open("save")->loadState(), plat::Store::LoadState::Loaded);
    disk->open();
    stores.waitUntilWritten();
    EXPECT_EQ(nlohmann::json::parse(disk->mem->raw("save").value_or("null")), nlohmann::json::parse(R"({"k":1})"));
}

TEST(StoreWriter, EndingItCarriesOutWhatIsOnItsWay) {
    auto disk = std::make_shared<HeldDisk>(/*held=*/true);
    auto w = std::make_unique<StoreWriter>(disk);
    for (const char* name : {"a", "b", "c"}) w->write(name, name);
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        disk->open();
    });
    w.reset();
    opener.join();
    EXPECT_EQ(disk->log(), (std::vector<std::string>{"write a a", "write b b", "write c c"}));
}

// The same saves on a folder that fails for a while, with the writer and without: the same lines
// are told (a store's failure once, again only after a write of it worked), and what could not be
// written reaches the folder at the next flush once it works, even unchanged.
TEST(StoreWriter, AFailureOnTheDiskIsToldAsWithoutTheWriter) {
    for (const bool behind : {false, true}) {
        SCOPED_TRACE(behind ? "behind a writer" : "at once");
        TempDir dir;
        auto files = std::make_shared<plat::FileBackend>(dir.str());
        std::atomic<bool> failing{false};
        files->setStepHook([&](plat::DiskStep, const std::string&) { return !failing; });
        std::mutex toldMutex;
        std::vector<std::string> told;
        files->setReporter([&](const std::string& line) {
            std::lock_guard<std::mutex> lock(toldMutex);
            told.push_back(line);
        });
        Stores stores(behind ? std::shared_ptr<StoreBackend>(std::make_shared<StoreWriter>(files))
                             : std::shared_ptr<StoreBackend>(files));
        auto a = stores.open("a");
        auto b = stores.open("b");
        auto failFor = [&](bool on) {
            stores.waitUntilWritten();
            failing = on;
        };
        auto onDisk = [&](const std::string& name) {
            stores.waitUntilWritten();
            return plat::FileBackend(dir.str()).read(name).value_or("");
        };

        failFor(true);
        a->set("k", 1);
        a->flush();
        a->set("k", 2);
        a->flush();
        b->set("k", 1);
        b->flush();
        failFor(false);
        a->flush();  // unchanged since the failed write
        EXPECT_EQ(onDisk("a"), "{\"k\":2}\n");
        EXPECT_EQ(onDisk("b"), "");
        failFor(true);
        a->set("k", 3);
        a->flush();
        failFor(false);
        stores.flushAll();
        EXPECT_EQ(onDisk("a"), "{\"k\":3}\n");
        EXPECT_EQ(onDisk("b"), "{\"k\":1}\n");
        stores.waitUntilWritten();

        const std::string why = " in " + dir.str() + ": cannot write in the folder (Input/output error)";
        std::lock_guard<std::mutex> lock(toldMutex);
        EXPECT_EQ(told, (std::vector<std::string>{"cannot save a" + why, "cannot save b" + why, "cannot save a" + why}));
    }
}

TEST(StoreWriter, AnUnreadableFileThatCannotBeSetAsideIsNeverWrittenOver) {
    auto mem = std::make_shared<plat::MemoryBackend>();
    mem->inject("save", "{broken");
    mem->failQuarantine(true);
    auto writer = std::make_shared<StoreWriter>(mem);
    Stores stores(writer);
    auto s = stores.open("save");
    EXPECT_EQ(s->loadState(), plat::Store::LoadState::Unreadable);
    s->set("k", 1);
    s->flush();
    s->clear();  // must not delete it either
    s->set("k", 1);
    s->flush();
    stores.waitUntilWritten();
    EXPECT_EQ(mem->raw("save"), "{broken");
    EXPECT_EQ(mem->writeCount(), 0);
    EXPECT_TRUE(writer->lost("save"));

    mem->failQuarantine(false);
    s->flush();  // unchanged, but it never reached the disk
    stores.waitUntilWritten();
    EXPECT_EQ(mem->quarantined("save"), std::vector<std::string>{"{broken"});
    EXPECT_EQ(nlohmann::json::parse(mem->raw("save").value_or("null")), nlohmann::json::parse(R"({"k":1})"));
    EXPECT_FALSE(writer->lost("save"));
}
