// A rectangle on a form that draws itself, may hold other controls and receives the mouse.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bitmap.h"
#include "event.h"
#include "geometry.h"
#include "mouse.h"
#include "style.h"

namespace brelta {

class Canvas;
class Form;

// Controls are members of their form and live exactly as long as it does. A new control is
// visible and lies in front of those made before it; its container cuts it off at its own edges.
class Control {
 public:
  Control(Control& container, const Rect& bounds);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  // Within the container. Places read back exactly as they were given.
  const Rect& Bounds() const { return bounds_; }
  Point Place() const { return bounds_.place; }
  Point PlaceOnForm() const;
  void Move(Point place);
  void Resize(Size size);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // Brings the control to the front of its container.
  void ZOrder();

  // Without a background colour, what lies beneath shows through.
  std::optional<Color> BackColor() const { return backColor_; }
  void SetBackColor(Color color);

  // The pointer over the control; with an empty picture, the ordinary one.
  const Cursor& MouseIcon() const { return mouseIcon_; }
  void SetMouseIcon(Cursor icon);

  // Takes the keyboard focus, if the control is of a kind that can have it. So does a press.
  virtual void SetFocus() {}

  // Everything inside this control, however deep, from back to front.
  std::vector<Control*> Controls() const;

  // The frontmost control that takes the mouse at a pixel of the form, if any does.
  Control* ControlAt(Pixel pixel);
  void Paint(Canvas& canvas) const;

  std::string Tag;

  Event<const MouseEvent&> MouseDown;
  Event<const MouseEvent&> MouseMove;
  Event<const MouseEvent&> MouseUp;
  Event<> DblClick;  // Comes in place of the second MouseDown.

 protected:
  // The form itself, as the outermost container.
  Control(Form& form, Size size);

  Form& HostForm() const { return form_; }
  PixelRect PixelBounds() const;
  void Repaint() const;

 private:
  virtual void Draw(Canvas& /*canvas*/) const {}
  virtual bool TakesMouse() const { return true; }

  Form& form_;
  Control* container_ = nullptr;
  std::vector<Control*> contents_;  // From back to front.
  Rect bounds_;
  bool visible_ = true;
  std::optional<Color> backColor_;
  Cursor mouseIcon_;
};

}  // namespace brelta
