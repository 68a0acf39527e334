// The board panel and its sixty cells. A cell's tag is the number of the piece that covers it, as
// decimal text, or empty while the cell is free.
#pragma once

#include <cstddef>
#include <deque>

#include "drop_rules.h"
#include "form.h"
#include "game_state.h"

namespace brelta {

class BoardCells {
 public:
  explicit BoardCells(Form& form);

  void LayoutBoard(std::size_t Rows, std::size_t Columns, Twips Lift);
  void SetPicture(std::size_t cell, const Bitmap& picture);

  FreeCells Free() const;
  Covering Tags() const;
  void Cover(const MatchedCells& cells, std::size_t piece);
  void FreeCellsOf(std::size_t piece);
  void FreeAll();

  const PictureBox& Panel() const { return Picture1; }
  const Image& Cell(std::size_t cell) const { return Image1[cell]; }

  Event<> DblClick;  // On any cell.

 private:
  const Form& form_;
  PictureBox Picture1;
  std::deque<Image> Image1;
};

}  // namespace brelta
