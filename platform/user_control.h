// The base of a control that is built from other controls. It has no face of its own: between its
// parts, whatever lies beneath shows and receives the mouse.
#pragma once

#include <string_view>

#include "control.h"

namespace brelta {

class UserControl : public Control {
 public:
  using Control::Control;

  // Names a property of the saved design that has just been assigned.
  Event<std::string_view> PropertyChanged;

 private:
  bool TakesMouse() const override { return false; }
};

}  // namespace brelta
