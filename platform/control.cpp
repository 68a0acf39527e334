#include "control.h"

#include <algorithm>
#include <utility>

#include "form.h"
#include "qt/canvas.h"
#include "qt/conversions.h"
#include "qt/form_window.h"

namespace brelta {

Control::Control(Control& container, const Rect& bounds)
    : form_(container.form_), container_(&container), bounds_(bounds) {
  container.contents_.push_back(this);
}

Control::Control(Form& form, Size size) : form_(form), bounds_{{}, size} {}

Point Control::PlaceOnForm() const {
  return container_ ? container_->PlaceOnForm() + Place() : Point{};
}

void Control::Move(Point place) {
  Repaint();
  bounds_.place = place;
  Repaint();
}

void Control::Resize(Size size) {
  Repaint();
  bounds_.size = size;
  Repaint();
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  Repaint();
}

void Control::ZOrder() {
  if (!container_) return;
  std::erase(container_->contents_, this);
  container_->contents_.push_back(this);
  Repaint();
}

void Control::SetBackColor(Color color) {
  backColor_ = color;
  Repaint();
}

void Control::SetMouseIcon(Cursor icon) {
  mouseIcon_ = std::move(icon);
}

std::vector<Control*> Control::Controls() const {
  std::vector<Control*> all;
  for (Control* control : contents_) {
    all.push_back(control);
    std::ranges::copy(control->Controls(), std::back_inserter(all));
  }
  return all;
}

Control* Control::ControlAt(Pixel pixel) {
  if (!visible_ || !PixelBounds().Contains(pixel)) return nullptr;
  Control* frontmost = TakesMouse() ? this : nullptr;
  for (Control* inner : contents_) {
    if (Control* found = inner->ControlAt(pixel)) frontmost = found;
  }
  return frontmost;
}

void Control::Paint(Canvas& canvas) const {
  if (!visible_) return;
  canvas.Within(PixelBounds(), [&] {
    if (backColor_) canvas.Fill(PixelBounds(), *backColor_);
    Draw(canvas);
    for (const Control* control : contents_) control->Paint(canvas);
  });
}

// The place is rounded once, after the containers' places are added, so controls that lie on the
// same twips of the form lie on the same pixels.
PixelRect Control::PixelBounds() const {
  return ToPixels(Rect{PlaceOnForm(), bounds_.size});
}

// At a scale factor such as 1.1 the edges fall inside the display's pixels, and the drawing may
// round them outwards.
void Control::Repaint() const {
  form_.Window().update(ToQt(PixelBounds().Inset(-1)));
}

}  // namespace brelta
