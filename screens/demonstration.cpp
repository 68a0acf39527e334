/*
 * Paints a finished 4 by 15 covering piece by piece on a grid of shapes, driven by a timer. The
 * constructor makes the cells before it lays out the grid, since the layout works on the controls
 * that the picture box already holds, and starts the timer last. Ticks then take one table row
 * each, with DemoPiece as the place in the table.
 */
#include "demonstration.h"

#include <array>

#include "cell_grid.h"
#include "game_state.h"

namespace brelta {
namespace {

constexpr std::size_t kRows = 4;
constexpr std::size_t kColumns = 15;
constexpr Size kCellSize{240, 240};
constexpr Twips kLift = 400;
constexpr const char* kCellTag = "Shape";
constexpr std::chrono::milliseconds kInterval{700};

struct Pentomino {
  std::array<std::size_t, kSquaresPerPiece> DemoCells;
  std::uint8_t DemoRed;
  std::uint8_t DemoGreen;
  std::uint8_t DemoBlue;
};

// Cells are numbered along the rows, 15 to a row, so 33 is row 2, column 3, counted from 0.
// Together the pieces name each cell from 0 to 59 once; a changed piece must keep that.
constexpr std::array<Pentomino, kPieceCount> kPentominoes{{
    {{0, 1, 15, 30, 31}, 255, 100, 100},    // U
    {{33, 45, 46, 47, 48}, 100, 100, 255},  // L
    {{2, 16, 17, 18, 32}, 100, 255, 100},   // X
    {{3, 4, 19, 20, 34}, 150, 50, 200},     // F
    {{35, 36, 37, 49, 50}, 200, 50, 50},    // N
    {{5, 6, 7, 21, 22}, 255, 130, 100},     // P
    {{51, 52, 53, 54, 38}, 50, 150, 200},   // Y
    {{23, 24, 39, 40, 55}, 200, 200, 50},   // W
    {{8, 9, 10, 11, 12}, 150, 200, 100},    // I
    {{25, 26, 27, 41, 56}, 255, 70, 180},   // T
    {{13, 14, 28, 42, 43}, 155, 155, 220},  // Z
    {{29, 44, 57, 58, 59}, 255, 40, 20},    // V
}};

}  // namespace

Demonstration::Demonstration(Form& form)
    : form_(form), Picture1(form, {}), Timer1(form, kInterval) {
  Picture1.SetBackColor(ColorOf(SystemColor::Window));
  // Makes 61 cells. The table names 0 to 59, so the last never takes a piece's colour.
  while (Shape1.size() < kRows * kColumns + 1) {
    Shape& cell = Shape1.emplace_back(Picture1, Rect{{}, kCellSize});
    cell.SetBorderColor(kBlack);
    cell.Tag = kCellTag;
  }
  LayoutDemoGrid(kRows, kColumns);

  Timer1.Tick.Connect([this] { Tick(); });
  Timer1.SetEnabled(true);
}

void Demonstration::Brisanje() {
  for (Control* control : form_.Controls()) {
    if (control->Tag == kCellTag) control->SetBackColor(kWhite);
  }
}

void Demonstration::LayoutDemoGrid(std::size_t Rows, std::size_t Columns) {
  const Size grid = LayOutGrid(Picture1.Controls(), Rows, Columns);
  Picture1.Resize(grid);
  Picture1.Move(CentredPlace(grid, form_.Bounds().size, kLift));
}

void Demonstration::Tick() {
  // The wipe uses up a tick of its own, so a round takes 13 ticks, or 9.1 seconds, and the full
  // covering stays for one interval.
  if (DemoPiece == kPentominoes.size()) {
    Brisanje();
    DemoPiece = 0;
    return;
  }
  const Pentomino& piece = kPentominoes[DemoPiece++];
  for (const std::size_t cell : piece.DemoCells) {
    Shape1[cell].SetBackColor({piece.DemoRed, piece.DemoGreen, piece.DemoBlue});
  }
}

}  // namespace brelta
