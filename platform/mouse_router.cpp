#include "mouse_router.h"

#include <utility>

namespace brelta {

void MouseRouter::Route(const MouseInput& input) {
  // With no button down beforehand nobody has the mouse, even if a message box took the release.
  const bool allWereUp = input.IsPress()
                             ? input.held == input.button
                             : input.action == MouseAction::Move && input.held == MouseButton::None;
  if (allWereUp) {
    holder_ = nullptr;
  } else if (!holder_ && !input.IsPress()) {
    return;  // The rest of a press that began in another window.
  }

  Control& target = Target(input.pointer);
  holder_ = input.held == MouseButton::None ? nullptr : &target;

  const Point inside = input.pointer - target.PlaceOnForm();
  const MouseButton button = input.action == MouseAction::Move ? input.held : input.button;
  const MouseEvent event{button, input.shift, inside.left, inside.top};

  if (input.IsPress()) {
    target.SetFocus();
    // The first click may have moved its control away; then the second is a press on another.
    const bool sameControl = std::exchange(pressedLast_, &target) == &target;
    if (input.action == MouseAction::DoubleClick && sameControl) {
      target.DblClick.Raise();
    } else {
      target.MouseDown.Raise(event);
    }
  } else if (input.action == MouseAction::Move) {
    target.MouseMove.Raise(event);
  } else {
    target.MouseUp.Raise(event);
  }
}

Control& MouseRouter::Target(Point pointer) const {
  if (holder_) return *holder_;
  Control* beneath = form_.ControlAt({WholePixels(pointer.left), WholePixels(pointer.top)});
  return beneath ? *beneath : form_;
}

}  // namespace brelta
