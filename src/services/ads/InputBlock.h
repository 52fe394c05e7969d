#pragma once

#include "engine/base/Shared.h"
#include "engine/input/Input.h"

namespace Pellbolt {

// Keeps the player's input from the game for as long as any of these lives. As a local of a routine it lets go however
// the routine ends.
class InputBlock {
public:
    InputBlock() { Count(1); }
    ~InputBlock() { Count(-1); }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

private:
    struct Tally {
        int blocks = 0;
    };

    static void Count(int change) {
        int& blocks = Engine::Shared<Tally>().blocks;
        blocks += change;
        Engine::Input::Instance().SetBlocked(blocks > 0);
    }
};

} // namespace Pellbolt
