#include "win_animation.h"

namespace brelta {
namespace {

constexpr const char* kPlainCellFile = "Pozad3D1.jpg";
constexpr const char* kLitCellFile = "Pozad3D2.jpg";

constexpr std::chrono::milliseconds kSweepInterval{4};
constexpr std::chrono::milliseconds kFlashInterval{10};
constexpr std::size_t kSweptCells = kCellCount - 1;  // The flashing takes over at the last cell.
constexpr int kFlashFrames = 23;                     // The first and the last are plain.

}  // namespace

WinAnimation::WinAnimation(Form& form, BoardCells& cells, ProgramFolder& folder)
    : cells_(cells), folder_(folder), Timer1(form, kSweepInterval), Timer2(form, kFlashInterval) {
  Timer1.Tick.Connect([this] { SweepTick(); });
  Timer2.Tick.Connect([this] { FlashTick(); });
}

void WinAnimation::Start() {
  Timer1.SetEnabled(true);
}

void WinAnimation::SweepTick() {
  ShowOnCell(SweepIndex, kLitCellFile);
  if (++SweepIndex < kSweptCells) return;

  SweepIndex = 0;
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(true);
}

void WinAnimation::FlashTick() {
  if (!FlashToggle) cells_.FreeAll();
  for (std::size_t cell = 0; cell < kCellCount; ++cell) {
    ShowOnCell(cell, FlashToggle ? kLitCellFile : kPlainCellFile);
  }
  FlashToggle = !FlashToggle;
  if (++FlashTicks < kFlashFrames) return;

  Timer2.SetEnabled(false);
  FlashToggle = false;
  FlashTicks = 0;
  Finished.Raise();
}

// A cell takes the size of its picture, so one of any other size would break the board.
void WinAnimation::ShowOnCell(std::size_t cell, const char* pictureFile) {
  if (const auto picture = folder_.LoadPicture(pictureFile, kSquareSize)) {
    cells_.SetPicture(cell, *picture);
  }
}

}  // namespace brelta
