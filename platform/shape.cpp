/*
 * Takes the desktop's window colour as its back colour, and draws its outline as a frame with both
 * colours alike.
 */
#include "shape.h"

#include "qt/canvas.h"

namespace brelta {

Shape::Shape(Control& container, const Rect& bounds) : Control(container, bounds) {
  SetBackColor(ColorOf(SystemColor::Window));
}

void Shape::SetBorderColor(Color color) {
  borderColor_ = color;
  Repaint();
}

void Shape::Draw(Canvas& canvas) const {
  canvas.DrawFrame(PixelBounds(), borderColor_, borderColor_);
}

}  // namespace brelta
