/*
 * Keeps a bitmap in a control and paints it from the control's top left corner when the window
 * redraws. The setters record a value and ask for a repaint; the drawing itself comes later,
 * through Draw. An Image also resizes to fit what it is given, while a PictureBox keeps its bounds
 * and may lay a frame over the picture's edges.
 */
#include "picture_controls.h"

#include <utility>

#include "form.h"
#include "qt/canvas.h"
#include "qt/form_window.h"

namespace brelta {

// An unseen widget that gives a picture box its turn in the window's tab order.
class FocusHolder : public QWidget {
 public:
  explicit FocusHolder(QWidget* window) : QWidget(window) {
    resize(1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
  }
};

void PictureControl::SetPicture(Bitmap picture) {
  picture_ = std::move(picture);
  Repaint();
}

void PictureControl::Draw(Canvas& canvas) const {
  canvas.DrawPicture(PixelBounds(), picture_);
}

Image::Image(Control& container, Point place, Bitmap picture)
    : PictureControl(container, {place, {}}) {
  SetPicture(std::move(picture));
}

void Image::SetPicture(Bitmap picture) {
  // The size has to be read before the picture is moved away in the next statement.
  if (!picture.Empty()) Resize(picture.NaturalSize());
  PictureControl::SetPicture(std::move(picture));
}

PictureBox::PictureBox(Control& container, const Rect& bounds)
    : PictureControl(container, bounds), focusHolder_(HostForm().Window().Add<FocusHolder>()) {}

void PictureBox::SetBorderStyle(BorderStyle style) {
  borderStyle_ = style;
  Repaint();
}

void PictureBox::SetFocus() {
  focusHolder_.setFocus();
}

void PictureBox::Draw(Canvas& canvas) const {
  const PixelRect area = PixelBounds();
  if (borderStyle_ == BorderStyle::None) {
    canvas.DrawPicture(area, Picture());
  } else {
    // The picture comes first because it is not cut to the inset area. One that is too large runs
    // on under the right and bottom edges, and the frames then cover it there.
    canvas.DrawPicture(area.Inset(2), Picture());
    canvas.DrawFrame(area, {128, 128, 128}, kWhite);
    canvas.DrawFrame(area.Inset(1), {64, 64, 64}, {212, 212, 212});
  }
}

}  // namespace brelta
