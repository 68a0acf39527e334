// Decides which control of a form a mouse event belongs to, and raises it there.
#pragma once

#include <set>

#include "control.h"

namespace brelta {

enum class MouseAction { Press, DoubleClick, Move, Release };

// A mouse event as the window receives it.
struct MouseInput {
  MouseAction action;
  MouseButton button;  // The one pressed or released.
  MouseButton held;    // All that are down once the action is over.
  ShiftState shift;
  Point pointer;  // On the form.

  bool IsPress() const {
    return action == MouseAction::Press || action == MouseAction::DoubleClick;
  }
};

// The pressed control keeps the mouse until all buttons are up, wherever it or the pointer goes.
class MouseRouter {
 public:
  explicit MouseRouter(Control& form) : form_(form) {}

  // A message box or a change of workspace can take a release away from the window. If the input
  // shows that this button went up unseen, its release is raised now. Call before Route.
  void MakeUpForLostRelease(MouseButton button, const MouseInput& input);
  void Route(const MouseInput& input);

  // The control that has the mouse while the pointer is at this place.
  Control& Target(Point pointer) const;

 private:
  Control& form_;
  Control* holder_ = nullptr;
  std::set<MouseButton> pressed_;  // Those whose release the holder still waits for.
  const Control* pressedLast_ = nullptr;
};

}  // namespace brelta
