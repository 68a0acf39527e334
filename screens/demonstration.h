// The small grid on the start screen that covers itself with the twelve pentominoes, one at each
// tick, is wiped, and begins again.
#pragma once

#include <cstddef>
#include <deque>

#include "form.h"
#include "shape.h"
#include "timer.h"

namespace brelta {

class Demonstration {
 public:
  explicit Demonstration(Form& form);

  // Wipes the grid white.
  void Brisanje();

 private:
  void LayoutDemoGrid(std::size_t Rows, std::size_t Columns);
  void Tick();

  const Form& form_;
  PictureBox Picture1;
  std::deque<Shape> Shape1;
  Timer Timer1;
  std::size_t DemoPiece = 0;  // The next to be painted; past the last one, the grid is wiped.
};

}  // namespace brelta
