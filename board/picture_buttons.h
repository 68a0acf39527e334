// The buttons of the board, the start screen and the result screen. Each is cut out of the
// background that its caption is painted on, sinks while it is pressed, and acts on the release.
#pragma once

#include <cstddef>
#include <deque>
#include <span>

#include "picture_controls.h"
#include "program_folder.h"

namespace brelta {

struct ButtonDesign {
  Rect bounds;
  bool startsWithHand = false;  // Before the first move over it loads the hand from its file.
};

enum class ButtonLook { Released, Pressed };

class PictureButtons {
 public:
  PictureButtons(Control& container, std::span<const ButtonDesign> designs, ProgramFolder& folder);

  // Gives every button the part of the picture that lies under it, and brings it to the front.
  void CutFrom(const Bitmap& background);

  void SetLook(std::size_t index, ButtonLook look);

  // Names the button. Any mouse button counts, wherever the pointer is by then.
  Event<std::size_t> Released;

 private:
  void LoadHand(PictureBox& button);

  ProgramFolder& folder_;
  std::deque<PictureBox> Picture2;
};

}  // namespace brelta
