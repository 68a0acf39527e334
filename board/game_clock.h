// The clock over the board. It counts its own ticks, into its label and into ElapsedSeconds.
#pragma once

#include <string>

#include "form.h"
#include "game_state.h"
#include "label.h"
#include "timer.h"

namespace brelta {

class GameClock {
 public:
  GameClock(Form& form, Module1& state);

  bool Running() const { return Timer3.Enabled(); }
  // From zero. The label keeps its text until the first tick, a full second from now.
  void Restart();
  void Stop();

  const std::string& Text() const { return Label1.Caption(); }
  void ClearText();

 private:
  void Tick();

  Module1& state_;
  Label Label1;
  Timer Timer3;
};

}  // namespace brelta
