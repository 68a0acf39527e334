/*
 * A piece is a set of square images whose places come from one coordinate record, chosen by
 * arrangement and rotation. A new pose is stored first and then loaded, and the old one comes back
 * if loading throws. A load that succeeds moves the squares and writes the same offsets to the
 * shared game state.
 */
#include "piece_control.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "coordinate_file.h"

namespace brelta {
namespace {

constexpr Size kInitialSize{2300, 2300};

// Zero becomes nothing here, and ReadProperties turns nothing back into zero, so the pair 3 and 0
// is saved as 3 and nothing.
std::optional<int> UnlessDefault(int value) {
  return value == 0 ? std::nullopt : std::optional(value);
}

}  // namespace

Elemenat::Elemenat(Control& container, Module1& state, const ProgramFolder& folder)
    : UserControl(container, Rect{}), state_(state), folder_(folder) {
  Initialize();
  InitProperties();
}

void Elemenat::Initialize() {
  Resize(kInitialSize);
  const Bitmap tile = Bitmap::BuiltIn("tile_default.png");
  // The number of images made so far ends the loop. A deque leaves its elements where they are
  // when it grows at the end, and containers keep plain pointers to their controls.
  for (Point place; Image1.size() < kSquaresPerPiece; place.left += kSquareSize.width) {
    PassOnMouseEvents(Image1.emplace_back(*this, place, tile));
  }
}

void Elemenat::InitProperties() {
  // The squares go on showing the tile although the stored picture is empty, because ShowPicture
  // is not called here.
  pose_ = {0, 0};
  picture_ = Bitmap();
}

// The event goes on unchanged, so X and Y still count from the corner of the square, not of the
// piece.
void Elemenat::PassOnMouseEvents(Image& square) {
  square.MouseDown.Connect([this](const MouseEvent& event) { MouseDown.Raise(event); });
  square.MouseMove.Connect([this](const MouseEvent& event) { MouseMove.Raise(event); });
  square.MouseUp.Connect([this](const MouseEvent& event) { MouseUp.Raise(event); });
  square.DblClick.Connect([this] { DblClick.Raise(); });
}

void Elemenat::ReadProperties(const PieceProperties& saved) {
  const Pose before =
      std::exchange(pose_, {saved.Raspored.value_or(0), saved.Rotacija.value_or(0)});
  picture_ = saved.Picture;
  ShowPicture();
  LoadOrGoBackTo(before);
}

PieceProperties Elemenat::WriteProperties() const {
  return {UnlessDefault(Raspored()), UnlessDefault(Rotacija()), picture_};
}

void Elemenat::SetRaspored(int New_Raspored) {
  const Pose before = std::exchange(pose_, {New_Raspored, Rotacija()});
  PropertyChanged.Raise("Raspored");
  LoadOrGoBackTo(before);
}

void Elemenat::SetRotacija(int New_Rotacija) {
  const Pose before = std::exchange(pose_, {Raspored(), New_Rotacija});
  PropertyChanged.Raise("Rotacija");
  LoadOrGoBackTo(before);
}

void Elemenat::SetPicture(std::optional<Bitmap> New_Picture) {
  picture_ = std::move(New_Picture);
  PropertyChanged.Raise("Picture");
  ShowPicture();
}

void Elemenat::LoadOrGoBackTo(Pose before) {
  try {
    LoadArrangement(Rotacija());
  } catch (...) {
    pose_ = before;
    throw;
  }
}

void Elemenat::LoadArrangement(int rotation) {
  if (Raspored() < 0 || std::cmp_greater_equal(Raspored(), kArrangementRows)) {
    throw std::out_of_range("There is no arrangement " + std::to_string(Raspored()));
  }
  const auto row = static_cast<std::size_t>(Raspored());
  // The whole record is read before the first square moves, so a failed read leaves the squares
  // and the shared offsets as they were.
  const Squares places =
      ReadCoordinateRecord(folder_.File(CoordinateFileName(rotation)), Raspored());

  for (std::size_t square = 0; square < kSquaresPerPiece; ++square) {
    Image1[square].Move(places[square]);
    // The row depends on the arrangement alone, so another rotation overwrites the offsets of the
    // one before.
    state_.SquareOffsetX[row][square] = places[square].left;
    state_.SquareOffsetY[row][square] = places[square].top;
  }
}

void Elemenat::ShowPicture() {
  for (Image& square : Image1) square.SetPicture(picture_.value_or(Bitmap()));
}

}  // namespace brelta
