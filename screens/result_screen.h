// The window that comes up over the board after a win, with this game's line and the best one.
#pragma once

#include <cstddef>
#include <string>

#include "board_form.h"
#include "form.h"
#include "label.h"
#include "picture_buttons.h"

namespace brelta {

class Form2 : public Form {
 public:
  Form2(Forms& forms, Module1& state, ProgramFolder& folder);

  // Takes the time off the board's clock, puts the game on record if it is the best so far, and
  // comes to the front. For every win, also while the screen is still open from the one before.
  void ShowResult(Form1& board);

 private:
  void CompareWithRecord(const std::string& ResultText);
  void OnButton(std::size_t index);

  Module1& state_;
  const ProgramFolder& folder_;
  PictureBox Picture1;
  Label Label1;  // The best line.
  Label Label2;  // This game's line.
  PictureButtons buttons_;
};

}  // namespace brelta
