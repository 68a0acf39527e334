// What a control is told about the mouse.
#pragma once

#include <array>

#include "geometry.h"

namespace brelta {

// Several buttons held together are the sum of their values.
enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

inline constexpr std::array kMouseButtons{MouseButton::Left, MouseButton::Right,
                                          MouseButton::Middle};

struct ShiftState {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct MouseEvent {
  MouseButton Button;  // The one pressed or released; in a move, all that are held.
  ShiftState Shift;
  Twips X;  // From the top left corner of the control that receives the event.
  Twips Y;
};

}  // namespace brelta
