// What the board does after a new covering: the cells light up one by one, then all of them flash
// and are freed. They keep the plain picture afterwards.
#pragma once

#include <cstddef>

#include "board_cells.h"
#include "program_folder.h"
#include "timer.h"

namespace brelta {

class WinAnimation {
 public:
  WinAnimation(Form& form, BoardCells& cells, ProgramFolder& folder);

  void Start();
  bool Running() const { return Timer1.Enabled() || Timer2.Enabled(); }

  Event<> Finished;

 private:
  void SweepTick();
  void FlashTick();
  void ShowOnCell(std::size_t cell, const char* pictureFile);

  BoardCells& cells_;
  ProgramFolder& folder_;
  Timer Timer1;  // The sweep.
  Timer Timer2;  // The flashing.
  std::size_t SweepIndex = 0;
  bool FlashToggle = false;  // Whether the next frame is a lit one.
  int FlashTicks = 0;
};

}  // namespace brelta
