/*
 * Makes picture boxes act as buttons: a press sinks the box, and a release raises it and reports
 * its index. The indexes follow the order of the designs, so the owner's button numbers must match
 * that order.
 */
#include "picture_buttons.h"

namespace brelta {
namespace {

constexpr const char* kHandFile = "Ruka1a.ico";
// An icon file has no hot spot of its own, so both hands are drawn with the fingertip here.
constexpr Pixel kFingertip{14, 0};

Bitmap PictureClip1(const Bitmap& source, const Rect& area) {
  return source.Clip({WholePixels(area.place.left), WholePixels(area.place.top),
                      WholePixels(area.size.width), WholePixels(area.size.height)});
}

}  // namespace

PictureButtons::PictureButtons(Control& container, std::span<const ButtonDesign> designs,
                               ProgramFolder& folder)
    : folder_(folder) {
  for (const ButtonDesign& design : designs) {
    const std::size_t index = Picture2.size();
    PictureBox& button = Picture2.emplace_back(container, design.bounds);
    if (design.startsWithHand) button.SetMouseIcon({Bitmap::BuiltIn("hand.png"), kFingertip});

    button.MouseDown.Connect(
        [this, index](const MouseEvent&) { SetLook(index, ButtonLook::Pressed); });
    // The reference stays valid as more buttons are added, because a deque does not move its
    // elements when it grows at the end.
    button.MouseMove.Connect([this, &button](const MouseEvent&) { LoadHand(button); });
    button.MouseUp.Connect([this, index](const MouseEvent&) {
      // The look goes back first, so the button is already flat when the handlers of Released run.
      SetLook(index, ButtonLook::Released);
      Released.Raise(index);
    });
  }
}

void PictureButtons::CutFrom(const Bitmap& background) {
  for (PictureBox& button : Picture2) {
    // The bounds are relative to the container, so the background must start at the container's
    // top left corner for the cut to match.
    button.SetPicture(PictureClip1(background, button.Bounds()));
    button.ZOrder();
  }
}

void PictureButtons::SetLook(std::size_t index, ButtonLook look) {
  const bool pressed = look == ButtonLook::Pressed;
  Picture2[index].SetBorderStyle(pressed ? BorderStyle::Sunken : BorderStyle::None);
}

void PictureButtons::LoadHand(PictureBox& button) {
  // If the file gives no picture, the pointer stays as it was.
  if (const auto hand = folder_.LoadPicture(kHandFile)) button.SetMouseIcon({*hand, kFingertip});
}

}  // namespace brelta
