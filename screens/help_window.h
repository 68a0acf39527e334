// The small dialog that lists the four mouse actions.
#pragma once

#include <deque>

#include "form.h"
#include "game_state.h"
#include "label.h"

namespace brelta {

class Form4 : public Form {
 public:
  // Sets HelpShown, so that the way back to the board leaves its clock running.
  Form4(Forms& forms, Module1& state);

 private:
  std::deque<Label> Label1;
};

}  // namespace brelta
