/*
 * Checks a single piece control on a blank form: its squares, its saved properties and its mouse
 * events. Setting the arrangement or rotation reads a record from a coordinate file, moves the
 * five squares and fills one row of the offset tables in the shared state. The tests compare these
 * three with each other and replace files in the folder to see when they are read and what a
 * failure leaves behind.
 */
#include "piece_control.h"

#include "coordinate_file.h"
#include "file_error.h"
#include "fixtures.h"

namespace brelta {
namespace {

class PieceControlTest : public FormTest {
 protected:
  Squares Shown() const {
    Squares places;
    // The target has room for five places, so the piece must not contain more controls than its
    // squares.
    std::ranges::transform(piece.Controls(), places.begin(), &Control::Place);
    return places;
  }

  // Rows are numbered by Raspored, and the two coordinates of a square sit in separate tables.
  Squares Row(std::size_t row) const {
    Squares places;
    for (std::size_t square = 0; square < places.size(); ++square) {
      places[square] = {state.SquareOffsetX[row][square], state.SquareOffsetY[row][square]};
    }
    return places;
  }

  Squares Record(int rotation, int record) const {
    return ReadCoordinateRecord(path / CoordinateFileName(rotation), record);
  }

  auto SquaresShow(const Bitmap& picture) const {
    return std::ranges::all_of(ControlsOf<Image>(piece), [&](const Image* square) {
      return square->Picture() == picture && square->Bounds().size == Size{420, 420};
    });
  }

  const std::shared_ptr<BlankForm> form = Open<BlankForm>();
  Elemenat piece{*form, state, folder};
  const Bitmap tile = Bitmap::BuiltIn("tile_3.png");
};

TEST_F(PieceControlTest, ANewPieceIsARowOfDefaultTilesAndHasReadNoFile) {
  EXPECT_EQ(Shown(), (Squares{{{0, 0}, {420, 0}, {840, 0}, {1260, 0}, {1680, 0}}}));
  // Squares are 28 pixels wide, so 126 is the middle of the fifth one and 14 half its height.
  EXPECT_EQ(ColorAt(Robot::Screenshot(*form), {126, 14}), (Color{206, 0, 0}));
  EXPECT_EQ(piece.Picture(), Bitmap());
  EXPECT_EQ(state.SquareOffsetX, OffsetTable{});
}

TEST_F(PieceControlTest, ASavedDesignIsReadWithoutNoticeAndWrittenBackWithoutDefaults) {
  // Any notice fails the test, since reading a saved design is not an assignment.
  piece.PropertyChanged.Connect([](std::string_view name) { ADD_FAILURE() << name; });
  const PieceProperties saved{15, 2, tile};
  piece.ReadProperties(saved);
  EXPECT_EQ(Shown(), Record(2, 15));
  EXPECT_TRUE(SquaresShow(tile));
  EXPECT_EQ(piece.WriteProperties(), saved);

  piece.ReadProperties({});
  EXPECT_EQ(Shown(), Record(0, 0));
  EXPECT_TRUE(SquaresShow(Bitmap()));
  EXPECT_EQ(piece.WriteProperties(), PieceProperties{});
}

TEST_F(PieceControlTest, EveryAssignmentGivesNoticeAndRewritesOnlyItsOwnRow) {
  std::vector<std::string> notices;
  piece.PropertyChanged.Connect([&](std::string_view name) { notices.emplace_back(name); });
  piece.SetRotacija(1);
  piece.SetRaspored(12);
  piece.SetRotacija(2);
  piece.SetPicture(tile);
  EXPECT_THAT(notices, ElementsAre("Rotacija", "Raspored", "Rotacija", "Picture"));
  // Row 0 was filled at rotation 1 and stays so, because the later turn happened with Raspored at
  // 12 and rewrote row 12. Row 1 was never selected and is still all zeros.
  EXPECT_EQ(Row(0), Record(1, 0));
  EXPECT_EQ(Row(12), Record(2, 12));
  EXPECT_EQ(Row(1), Squares{});
  EXPECT_EQ(Shown(), Record(2, 12));
  EXPECT_TRUE(SquaresShow(tile));

  // With the contents of another file under the same name, a repeated value can only show record
  // 12 of rotation 3 if it is read again.
  WriteFile("Koord2.dat", ReadFile("Koord3.dat"));
  piece.SetRotacija(2);
  EXPECT_EQ(Shown(), Record(3, 12)) << "the same value reads the file anew";
}

TEST_F(PieceControlTest, AFailedAssignmentChangesNothing) {
  piece.ReadProperties({1, 0, tile});
  const Module1 before = state;
  // Record 0 is whole and record 1 breaks off after three numbers. The piece is at Raspored 1, so
  // turning it runs into the break, and so does the request for record 2.
  WriteFile("Koord1.dat", "0,0,0,0,0,0,0,0,0,0,1,2,3");
  EXPECT_THROW(piece.SetRotacija(1), FileError);
  EXPECT_THROW(piece.ReadProperties({2, 1, tile}), FileError);
  EXPECT_THROW(piece.SetRaspored(-1), std::out_of_range);
  EXPECT_THROW(piece.SetRaspored(25), std::out_of_range);

  EXPECT_EQ(piece.Raspored(), 1);
  EXPECT_EQ(piece.Rotacija(), 0);
  EXPECT_EQ(Shown(), Record(0, 1));
  // The whole tables are compared, so a failed call may not leave half a row behind in the row it
  // was aiming for either.
  EXPECT_EQ(state.SquareOffsetX, before.SquareOffsetX);
  EXPECT_EQ(state.SquareOffsetY, before.SquareOffsetY);
}

TEST_F(PieceControlTest, OnlyTheSquaresShowAndTakeTheMouseEachInItsOwnCoordinates) {
  piece.ReadProperties({10, 0, tile});
  std::vector<Point> onPiece;
  std::vector<Point> beneath;
  piece.MouseDown.Connect([&](const MouseEvent& event) { onPiece.push_back({event.X, event.Y}); });
  form->MouseDown.Connect([&](const MouseEvent& event) { beneath.push_back({event.X, event.Y}); });

  // The first two corners belong to squares. The third, at 420, 420, is inside the piece's box but
  // in a gap of this shape.
  for (const Point corner : {Shown()[0], Shown()[3], Point{420, 420}}) {
    robot.MoveTo(*form, corner + Point{30, 45});
    robot.Click();
  }
  EXPECT_THAT(onPiece, ElementsAre(Point{30, 45}, Point{30, 45}));
  // The click in the gap reaches the form, in the form's own coordinates: 420 + 30 and 420 + 45.
  // In pixels that is 30 and 31, where the form's colour must show through.
  EXPECT_THAT(beneath, ElementsAre(Point{450, 465}));
  EXPECT_EQ(ColorAt(Robot::Screenshot(*form), {30, 31}), form->BackColor());
}

}  // namespace
}  // namespace brelta
