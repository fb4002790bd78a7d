#pragma once
// What every puzzle kind is made of: its Config (the level's numbers, choices and the game's names
// of its operations and fields), given when the instance is made and never changed, and its
// working State, with the start values as default initialisers, which the puzzle reset sets back
// by one assignment.
#include <utility>

#include "com/level/Puzzle.h"

namespace puzzles {

// A kind that keeps nothing between taps (its parts' frames or fields are its state).
struct Stateless {};

template <class ConfigT, class StateT = Stateless>
class PuzzleOf : public lvl::Puzzle {
public:
    using Config = ConfigT;
    using State = StateT;

    explicit PuzzleOf(Config c) : cfg_(std::move(c)) {}
    const Config& config() const { return cfg_; }

    State state;
    void reset() override { state = State{}; }

protected:
    ~PuzzleOf() = default;
    Config cfg_;
};

}  // namespace puzzles
