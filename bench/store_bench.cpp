// What a save on disk costs the frame's thread: the stores written at once (writer 0) or handed to
// the store writer (writer 1), in a save folder on the real disk. The time is the frame's share
// only; frame_max_us is the longest of the frame's saves, disk_us the mean time the disk then
// still needed behind the frame (0 when the frame did it all).
//
// One save is one store written; the finish page is that road's store steps: the row stored as
// zero, both level stores and the main store emptied, the table written back, the reset state
// record and the finished run's play record written.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/store.h"
#include "platform/store_writer.h"

using namespace plat;

namespace {

using Clock = std::chrono::steady_clock;

// A fresh save folder under the system's temporary folder, removed afterwards.
struct Folder {
    Folder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "escape-store-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path = tmpl;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

Value::Array row(int frame, bool open) {
    return {Value(""), Value(frame), Value(open ? 2 : 0), Value(open ? 3 : 0), Value(open)};
}

Value frameArr(int frame) {
    return Value(Value::Array{Value(""), Value(row(frame, frame > 0)), Value(row(3, true)), Value(row(2, false)),
                              Value(row(0, false)), Value(row(5, true))});
}

Value table(int n, int value) {
    Value::Array a{Value("")};
    for (int i = 1; i <= n; ++i) a.emplace_back(value);
    return Value(std::move(a));
}

// A level state record of the size the levels keep (a few hundred numbers in tables).
std::map<std::string, Value> stateRecord(int step) {
    std::map<std::string, Value> r;
    r["HitProcessArr"] = table(54, 0);
    r["ObjectTakeArr"] = table(32, step % 2);
    r["CompleteArr"] = table(12, 0);
    r["MHitObjArr"] = Value(Value::Array{Value(""), Value(8), Value(3), Value(7), Value(19)});
    r["array"] = Value(Value::Array{});
    r["total"] = 32;
    for (int i = 0; i < 10; ++i) r["OBJECT" + std::to_string(i) + "COUNT"] = step + i;
    return r;
}

std::map<std::string, Value> playRecord(int step) {
    return {{"timeCnt", 480.0 - step}, {"score", step}, {"gametimeStart", true}, {"gameStatus", false}};
}

struct Saves {
    explicit Saves(bool behind) : files(std::make_shared<FileBackend>(folder.path)) {
        std::shared_ptr<StoreBackend> backend = files;
        if (behind) backend = std::make_shared<StoreWriter>(files);
        stores = std::make_unique<Stores>(backend);
        main = stores->open("mainsharedshhh");
        state = stores->open("level1shared");
        timer = stores->open("sublevel1shared");
    }
    // A game left in play, on the disk.
    void savedGame(int step) {
        main->set("FrameArr", frameArr(1));
        main->flush();
        state->replaceAll(stateRecord(step));
        timer->replaceAll(playRecord(step));
        stores->waitUntilWritten();
    }
    Folder folder;
    std::shared_ptr<FileBackend> files;
    std::unique_ptr<Stores> stores;
    std::shared_ptr<Store> main, state, timer;
};

// Times the frame's part of each round and waits for the disk outside it.
template <class Before, class Round>
void measure(benchmark::State& st, Saves& s, Before before, Round round) {
    double maxUs = 0, diskUs = 0;
    int n = 0;
    for (auto _ : st) {
        before(n);
        const auto t0 = Clock::now();
        round(n);
        const auto t1 = Clock::now();
        s.stores->waitUntilWritten();
        const auto t2 = Clock::now();
        const double frame = std::chrono::duration<double>(t1 - t0).count();
        st.SetIterationTime(frame);
        maxUs = std::max(maxUs, frame * 1e6);
        diskUs += std::chrono::duration<double>(t2 - t1).count() * 1e6;
        ++n;
    }
    st.counters["frame_max_us"] = maxUs;
    st.counters["disk_us"] = n ? diskUs / n : 0;
}

void BM_OneSave(benchmark::State& st) {
    Saves s(st.range(0) == 1);
    s.savedGame(0);
    measure(st, s, [](int) {}, [&](int i) {
        s.state->set("total", i);
        s.state->flush();
    });
}

void BM_FinishPageSaves(benchmark::State& st) {
    Saves s(st.range(0) == 1);
    measure(st, s, [&](int i) { s.savedGame(i); }, [&](int i) {
        s.main->set("FrameArr", frameArr(0));  // the row stored as zero first
        s.main->flush();
        s.state->clear();
        s.timer->clear();
        s.main->clear();  // emptied, and the table written back
        s.main->set("FrameArr", frameArr(0));
        s.main->flush();
        s.main->flush();  // the position saved: unchanged
        s.state->replaceAll(stateRecord(-1));
        s.timer->replaceAll(playRecord(i + 1000));
    });
}

}  // namespace

BENCHMARK(BM_OneSave)->ArgName("writer")->Arg(0)->Arg(1)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinishPageSaves)->ArgName("writer")->Arg(0)->Arg(1)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
