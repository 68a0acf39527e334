#include "mouse_router.h"

#include <utility>

namespace brelta {
namespace {

// The buttons that were down just before the action, as a sum.
int HeldBefore(const MouseInput& input) {
  const auto held = static_cast<int>(input.held);
  const auto button = static_cast<int>(input.button);
  return input.IsPress() ? held & ~button : held | button;
}

}  // namespace

void MouseRouter::MakeUpForLostRelease(MouseButton button, const MouseInput& input) {
  if (pressed_.contains(button) && (HeldBefore(input) & static_cast<int>(button)) == 0) {
    Route({MouseAction::Release, button, input.held, input.shift, input.pointer});
  }
}

void MouseRouter::Route(const MouseInput& input) {
  Control& target = Target(input.pointer);
  if (input.IsPress()) {
    pressed_.insert(input.button);
  } else if (input.action == MouseAction::Release) {
    if (pressed_.erase(input.button) == 0) return;  // Pressed elsewhere, or made up for already.
  } else if (!holder_ && input.held != MouseButton::None) {
    return;  // A drag that began in another window.
  }
  holder_ = pressed_.empty() ? nullptr : &target;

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
