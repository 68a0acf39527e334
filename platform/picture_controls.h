// The controls that show a picture, always unscaled and from their top left corner.
#pragma once

#include "control.h"

namespace brelta {

class FocusHolder;

class PictureControl : public Control {
 public:
  using Control::Control;

  const Bitmap& Picture() const { return picture_; }
  virtual void SetPicture(Bitmap picture);

 protected:
  void Draw(Canvas& canvas) const override;

 private:
  Bitmap picture_;
};

// Takes the size of its picture; an empty picture leaves the size as it is.
class Image : public PictureControl {
 public:
  Image(Control& container, Point place, Bitmap picture);

  void SetPicture(Bitmap picture) final;
};

enum class BorderStyle { None, Sunken };

// A panel or a button face. It keeps its size, may have a border, and can hold the focus.
class PictureBox : public PictureControl {
 public:
  PictureBox(Control& container, const Rect& bounds);

  // The picture begins inside the border.
  void SetBorderStyle(BorderStyle style);
  void SetFocus() override;

 private:
  void Draw(Canvas& canvas) const override;

  BorderStyle borderStyle_ = BorderStyle::None;
  FocusHolder& focusHolder_;
};

}  // namespace brelta
