/*
 * Joins the clock, cells, pieces, buttons and animation into one playable window by connecting
 * their events. A placed piece is copied into the working slot, and once no cell is free the
 * covering is either refused as a repeat or handed to the animation, whose end raises GameWon. The
 * shared state carries the coverings and the time between these steps.
 */
#include "board_form.h"

#include <array>

#include "board_design.h"
#include "coverings.h"
#include "forms.h"

namespace brelta {
namespace {

constexpr Color kBackColor{94, 159, 156};
constexpr const char* kBuiltInBackground = "board.png";

enum Button : std::size_t { kHelpButton, kExitButton };
constexpr std::array<ButtonDesign, 2> kButtons{{
    {.bounds = {{3855, 2475}, {960, 525}}},
    {.bounds = {{7245, 2475}, {885, 525}}},
}};

constexpr const char* kRepeatMessage = "Ovu kombinaciju ste vec slozili";

}  // namespace

Form1::Form1(Forms& forms, Module1& state, ProgramFolder& folder)
    : Form(forms, kBoardForm),
      state_(state),
      folder_(folder),
      clock_(*this, state),
      cells_(*this),
      pieces_(*this, state, folder),
      buttons_(*this, kButtons, folder),
      animation_(*this, cells_, folder),
      handling_(pieces_, cells_, animation_) {
  Activate.Connect([this] { OnActivate(); });
  cells_.DblClick.Connect([this] { NextBoardShape(); });
  buttons_.Released.Connect([this](std::size_t index) { OnButton(index); });
  animation_.Finished.Connect([this] { GameWon.Raise(); });
  handling_.PiecePlaced.Connect([this] { OnPiecePlaced(); });
  handling_.ReshapeFailed.Connect([this](const std::string& why) { AllForms().ReportError(why); });

  SetBackColor(kBackColor);
  buttons_.CutFrom(Bitmap::BuiltIn(kBuiltInBackground));
  // Lays out the first shape and gives the pieces their first homes, which are all zero until
  // then.
  NextBoardShape();
}

void Form1::NextBoardShape() {
  // With a piece on the board, RecordHomes below would take its place there for its home.
  if (pieces_.Placed.any()) return;

  const BoardShape& shape = kBoardShapes[BoardShapeIndex];
  // The index already points to the following shape while this one is laid out; after 3 it returns
  // to 0, whose surroundings bring pieces 4 and 5 back to their usual bays.
  BoardShapeIndex = (BoardShapeIndex + 1) % kBoardShapes.size();

  cells_.LayoutBoard(shape.Rows, shape.Columns, shape.Lift);
  if (shape.surroundings) {
    const auto background = folder_.LoadPicture(shape.surroundings->backgroundFile);
    SetPicture(background ? *background : Bitmap::BuiltIn(kBuiltInBackground));
    for (const auto& bay : shape.surroundings->bays) pieces_[bay.piece].Move(bay.place);
  }
  pieces_.RecordHomes();
}

void Form1::OnPiecePlaced() {
  // Must come before the check for a full board, because CheckRepeatedSolution compares this slot
  // and not the cells.
  WriteWorkingSlot(state_, cells_.Tags());
  if (cells_.Free().empty()) CompleteCovering();
}

void Form1::CompleteCovering() {
  // This clears the placed flags but not the cell tags, which FreeAll empties below for a repeat
  // and the animation empties for a new covering.
  pieces_.SendAllHome();
  clock_.Stop();
  if (CheckRepeatedSolution(state_)) {
    AllForms().ShowMessage(kRepeatMessage);
    cells_.FreeAll();
    // The clock was stopped above, so this starts the next attempt from zero.
    OnActivate();
  } else {
    animation_.Start();
  }
}

// Coming to the board starts a game's time, but must never falsify a time that is still to go on
// record: that of the game just won, or of one under way.
void Form1::OnActivate() {
  // A running clock is not enough: with no piece placed and HelpShown false, the time starts
  // again.
  const bool gameUnderWay = clock_.Running() && (state_.HelpShown || pieces_.Placed.any());
  if (!animation_.Running() && !gameUnderWay) clock_.Restart();
}

void Form1::OnButton(std::size_t index) {
  if (index == kHelpButton) HelpWanted.Raise();
  if (index == kExitButton) AllForms().UnloadAll();
}

}  // namespace brelta
