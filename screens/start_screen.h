// The program's first window, where the player gives a name while the demonstration runs.
#pragma once

#include <cstddef>

#include "demonstration.h"
#include "form.h"
#include "game_state.h"
#include "picture_buttons.h"
#include "shape.h"
#include "text_box.h"
#include "timer.h"

namespace brelta {

class Form3 : public Form {
 public:
  Form3(Forms& forms, Module1& state, ProgramFolder& folder);

  // PlayerName is set and the board is to be shown. The start screen unloads itself afterwards.
  Event<> PlayWanted;

 private:
  void OnButton(std::size_t index);
  void OnKeyDown(Key key);
  void StartPlay();
  void BlinkTick();

  Module1& state_;
  TextBox Text1;
  Demonstration demonstration_;
  PictureButtons buttons_;
  Shape Shape2;  // Hidden, and no cell of the demonstration.
  Timer Timer2;  // Blinks the name frame when play is asked for without a name.
  bool BlinkOn = false;
  int BlinkCount = 0;
};

}  // namespace brelta
