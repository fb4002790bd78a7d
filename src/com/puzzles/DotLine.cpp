#include "com/puzzles/DotLine.h"

#include "com/shell/MainClass.h"
#include "com/puzzles/PuzzleKit.h"
#include "platform/platform.h"

namespace puzzles {

namespace {

const char* const kLineName = "dotLine";

// The first entry of row `from` that names `to` and is not drawn yet; 0 when none.
int undrawnEntry(const tbl::IntRows& links, const DotLine::Marks& drawn, int from, int to) {
    const tbl::Ints& row = tbl::row(links, from);
    if (!tbl::has(drawn, from)) return 0;
    const std::vector<bool>& marks = drawn[static_cast<std::size_t>(from)];
    for (std::size_t j = 1; j < row.size(); ++j)
        if (row[j] == to && j < marks.size() && !marks[j]) return static_cast<int>(j);
    return 0;
}

}  // namespace

DotLine::Marks DotLine::unmarked(const tbl::IntRows& links) {
    Marks m(links.size());
    for (std::size_t d = 0; d < links.size(); ++d) m[d].assign(links[d].size(), false);
    return m;
}

int DotLine::linkCount(const tbl::IntRows& links) {
    int entries = 0;
    for (std::size_t d = 1; d < links.size(); ++d)
        if (!links[d].empty()) entries += static_cast<int>(links[d].size()) - 1;
    return entries / 2;
}

void DotLine::arm(const Config& cfg, const Fields& f, const plat::ClipRef& closeUp) {
    *f.drawn = unmarked(*f.links);
    *f.first = nullptr;
    *f.second = nullptr;
    *f.count = 0;
    *f.shape = plat::Clip::createEmpty();
    if (!closeUp) return;
    if (plat::ClipRef layer = closeUp->child(cfg.layer)) {
        for (int i = layer->numChildren() - 1; i >= 0; --i) {
            plat::ClipRef c = layer->childAt(i);  // held: removing drops the layer's handle
            if (c && c->name() == kLineName) layer->removeChild(*c);
        }
    }
    for (int d = 1; d <= cfg.dots; ++d) {
        plat::ClipRef dot = numbered(closeUp, cfg.prefix, d);
        if (!dot) continue;
        dot->setField("num", d);
        MainClass::arm(dot, cfg.handler);
    }
}

void DotLine::tap(const Config& cfg, const Fields& f, plat::Event& e) {
    plat::ClipRef dot = refOf(e.currentTarget);
    if (!dot) return;
    if (!*f.first) *f.first = dot;
    else if (!*f.second) *f.second = dot;

    plat::ClipRef a = *f.first, b = *f.second;
    if (a && b) {
        if (a != b) {
            int na = numOf(*a), nb = numOf(*b);
            int ja = undrawnEntry(*f.links, *f.drawn, na, nb);
            int jb = undrawnEntry(*f.links, *f.drawn, nb, na);
            a->gotoAndStop(1);
            b->gotoAndStop(1);
            if (ja && jb) {
                ++*f.count;
                (*f.drawn)[static_cast<std::size_t>(na)][static_cast<std::size_t>(ja)] = true;
                (*f.drawn)[static_cast<std::size_t>(nb)][static_cast<std::size_t>(jb)] = true;
                plat::ClipRef line = plat::Clip::createEmpty(kLineName);
                *f.shape = line;
                line->addLine({a->x(), a->y(), b->x(), b->y(), cfg.lineWidth, cfg.lineColor, cfg.lineAlpha});
                line->setFilters({cfg.lineGlow});
                if (plat::Clip* closeUp = a->parent()) {
                    if (plat::ClipRef layer = closeUp->child(cfg.layer)) {
                        layer->addChild(line);
                        layer->setTakesInput(false);
                    }
                }
            }
        } else {
            a->gotoAndStop(1);
        }
        *f.first = nullptr;
        *f.second = nullptr;
    }

    if (*f.count != linkCount(*f.links)) return;
    MainClass::DisabledFunc();
    plat::Clip* closeUp = dot->parent();
    for (int d = 1; d <= cfg.dots; ++d) MainClass::disarm(numbered(closeUp, cfg.prefix, d), cfg.handler);
    clearNested();
    setStep(cfg.doneStep);
    if (!closeUp) return;
    plat::ClipRef c = closeUp->ref();
    const char* layerName = cfg.layer;
    const char* label = cfg.solvedLabel;
    plat::P().clock.setTimeout(cfg.solveDelayMs, [c, layerName, label] {
        if (plat::ClipRef layer = c->child(layerName)) layer->setVisible(false);
        MainClass::EnabledFunc();
        c->gotoAndStop(label);
    });
}

}  // namespace puzzles
