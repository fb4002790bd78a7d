#pragma once
// What the tests of a kit level's rows share: a platform on the authored clips, the symbols and
// their named children, and the checks that every row is named after its place and that every
// drop has a recording state after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/start.h"
#include "com/level/LevelDef.h"
#include "platform/platform.h"

struct LevelRowsTest : ::testing::Test {
    std::unique_ptr<plat::Platform> p;
    void SetUp() override {
        plat::Platform::Options o;
        o.assetsDir = ESCAPE_ASSET_DIR;
        o.memoryStores = true;
        std::string err;
        p = assets::createPlatform(o, &err);
        ASSERT_TRUE(p) << err;
    }
    const plat::Symbol* sym(const std::string& name) { return p->library.find(name).get(); }
    // The symbol of a named child of a symbol (null when it has none).
    static const plat::Symbol* childSym(const plat::Symbol* s, const std::string& name) {
        if (!s) return nullptr;
        for (const auto& c : s->children)
            if (c.name == name) return c.symbol.get();
        return nullptr;
    }

    // Level n's rows carry the game's names in the pattern of their place: views, hotspots (each in
    // exactly one view, 1 to `hotspots`), their looks and states, the pages and their states.
    static void namedAfterTheirPlaces(const lvl::LevelDef& d, int hotspots, std::size_t pages) {
        const std::string n = std::to_string(d.n), L = "LEVEL" + n;
        EXPECT_EQ(std::string(d.goName), L + "_GOFUN");
        EXPECT_EQ(std::string(d.initName), "LevelMC" + n + "InitCallFun");
        EXPECT_EQ(std::string(d.inWindName), "LevelMC" + n + "InitInWindCallFun");
        std::vector<int> seen(static_cast<std::size_t>(hotspots) + 1, 0);
        for (const lvl::View& v : d.views) {
            EXPECT_EQ(std::string(v.name), L + "_FRAMEMC_FUN" + std::to_string(v.v));
            EXPECT_EQ(std::string(v.ref), L + "_FRAMEMC" + std::to_string(v.v));
            for (int k = v.first; k <= v.last; ++k) {
                const lvl::Hotspot* h = d.hotspot(k);
                ASSERT_TRUE(h) << "m" << k;
                ASSERT_LE(k, hotspots);
                ++seen[static_cast<std::size_t>(k)];
                const std::string ref = L + "_FRAMEMC" + std::to_string(v.v) + "_SUB" + std::to_string(k);
                EXPECT_EQ(std::string(h->name), L + "_M" + std::to_string(k) + "Fun");
                EXPECT_EQ(std::string(h->ref), ref);
                EXPECT_EQ(std::string(h->openName), ref + "FUN_2");
                EXPECT_EQ(std::string(h->roomLook.name), ref + "FUN_1");
                for (std::size_t i = 0; i < h->states.size(); ++i)
                    EXPECT_EQ(std::string(h->states[i].name), ref + "FUN_2_" + std::to_string(i + 1));
            }
        }
        for (int k = 1; k <= hotspots; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)], 1) << "m" << k << " in exactly one view";
        ASSERT_EQ(d.pages.size(), pages);
        for (const lvl::Page& pg : d.pages) {
            const std::string ref = L + "_INNERWINDOWMC_IN" + std::to_string(pg.i);
            EXPECT_EQ(std::string(pg.name), L + "_INNERWINDOWMC_FUN" + std::to_string(pg.i));
            EXPECT_EQ(std::string(pg.ref), ref);
            for (std::size_t i = 0; i < pg.states.size(); ++i)
                EXPECT_EQ(std::string(pg.states[i].name), ref + "_" + std::to_string(i + 1));
        }
    }

    // A waiting state's drop is followed by a state that records a step (the kit's accepted-drop rule).
    static void recordsAfterDrops(const std::string& where, const std::vector<lvl::State>& states) {
        for (std::size_t i = 0; i < states.size(); ++i)
            for (const lvl::Action& a : states[i].acts) {
                const bool drop = a.kind == lvl::Action::Kind::Drop || a.kind == lvl::Action::Kind::DropLater;
                if (!drop) continue;
                ASSERT_LT(i + 1, states.size()) << where << " a" << i + 1;
                EXPECT_GT(states[i + 1].record, 0) << where << " a" << i + 1 << ": the next state records no step";
            }
    }
};
