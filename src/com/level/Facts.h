#pragma once
// A level's facts that both its code and its clips need, written once in its facts file
// (tools/levels/level<N>.json) and given to the code as a generated table (src/com/level<N>/
// Level<N>Facts.h, by tools/level_facts.py). The level's description takes them from there
// (`lvl::withFacts`), and its state record its sizes and completion rows.
#include <initializer_list>
#include <utility>
#include <vector>

#include "Globe/Record.h"

namespace lvl {

// A pickup: item `item`'s clip "obj<item>_<copy>" (copy 0 unless the item is the counted one).
struct Pickup {
    int item = 0;
    int copy = 0;
};

struct ViewFacts {
    int v = 0;
    int first = 0, last = 0;      // its hotspots
    std::vector<Pickup> loose = {};  // the pickups lying in the view itself
};

struct PageFacts {
    int i = 0;
    int item = 0;  // the item that opens it
};

struct Facts {
    int level = 0;
    const char* scene = "";  // the scene symbol, also the clip's name ("LevelMClip1")
    int items = 0;     // item ids 1 to items
    int hotspots = 0;  // hotspots 1 to hotspots
    int countedItem = 0, countedCopies = 0;
    std::vector<ViewFacts> views = {};
    std::vector<PageFacts> pages = {};
    std::vector<std::vector<Pickup>> prizes = {};  // index k: the prize pictures of hotspot k's room look
    std::vector<std::vector<Pickup>> gives = {};   // index k: the pickups of hotspot k's close-up

    const ViewFacts* view(int v) const {
        for (const ViewFacts& w : views)
            if (w.v == v) return &w;
        return nullptr;
    }
    const PageFacts* page(int i) const {
        for (const PageFacts& p : pages)
            if (p.i == i) return &p;
        return nullptr;
    }
};

// The completion rows of a level's state record (index k: what hotspot k needs to be complete):
// every pickup of its close-up taken (a copy of the counted item: picked up), unless `otherwise`
// gives the hotspot's row (a clue spot complete once its puzzle is solved, a hotspot that gives
// nothing once its step is set, …).
std::vector<std::vector<rec::Need>> completionRows(const Facts& facts,
                                                   std::initializer_list<std::pair<int, std::vector<rec::Need>>> otherwise);

}  // namespace lvl
