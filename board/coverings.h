// The store of the coverings found in this run of the program.
#pragma once

#include "game_state.h"

namespace brelta {

// Copies the board into the slot after the stored coverings, making room for it if need be.
void WriteWorkingSlot(Module1& state, const Covering& tags);

// Tells whether the covering in the working slot was found before, and stores it if not. Only the
// piece in each cell number counts: neither the board's shape nor any symmetry does.
bool CheckRepeatedSolution(Module1& state);

}  // namespace brelta
