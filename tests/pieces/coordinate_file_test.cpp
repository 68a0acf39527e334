/*
 * Checks the reader of coordinate files, both on the delivered files and on small texts written
 * for the purpose. Delivered squares are turned into sets of grid steps, on which turning,
 * mirroring and joining can be computed and compared with what the files hold. The written texts
 * show which separators and numbers are accepted, what a short file yields and which errors a bad
 * one raises.
 */
#include "coordinate_file.h"

#include <algorithm>
#include <set>

#include "board_design.h"
#include "file_error.h"
#include "fixtures.h"

namespace brelta {
namespace {

// The squares of a pose as (across, down) steps from the middle of the box.
using Steps = std::set<std::pair<int, int>>;

Steps Turned(const Steps& steps) {
  Steps turned;
  // The second coordinate grows downwards, so this is a clockwise quarter turn: the step right,
  // (1, 0), becomes the step down, (0, 1).
  for (const auto& [x, y] : steps) turned.emplace(-y, x);
  return turned;
}

Steps Mirrored(const Steps& steps) {
  Steps mirrored;
  for (const auto& [x, y] : steps) mirrored.emplace(-x, y);
  return mirrored;
}

// The same for all poses of one pentomino, and for no other.
Steps Canonical(Steps steps) {
  std::set<Steps> poses;
  for (int pose = 0; pose < 8; ++pose) {
    // Four turns lead through all rotations and back to the start, then one mirroring and three
    // more turns give the other four poses.
    steps = pose == 4 ? Mirrored(steps) : Turned(steps);
    // The set is sorted, so its first step is the leftmost and, among those, the topmost. Moving
    // it to (0, 0) makes the result independent of where the pentomino lies.
    const auto [firstX, firstY] = *steps.begin();
    Steps shifted;
    for (const auto& [x, y] : steps) shifted.emplace(x - firstX, y - firstY);
    poses.insert(shifted);
  }
  return *poses.begin();
}

// Counts the squares joined edge to edge with (x, y) and removes them from the set. Each is erased
// before its neighbours are visited, which is what ends the recursion.
std::size_t RemoveJoined(Steps& steps, int x, int y) {
  if (steps.erase({x, y}) == 0) return 0;
  return 1 + RemoveJoined(steps, x - 1, y) + RemoveJoined(steps, x + 1, y) +
         RemoveJoined(steps, x, y - 1) + RemoveJoined(steps, x, y + 1);
}

class CoordinateFileTest : public FolderTest {
 protected:
  Squares Delivered(int rotation, int record) const {
    return ReadCoordinateRecord(path / CoordinateFileName(rotation), record);
  }

  Steps StepsOf(int rotation, int record) const {
    Steps steps;
    for (const Point square : Delivered(rotation, record)) {
      // The middle square at 840 becomes step 0, and 1680 becomes 2. The division would hide a
      // place off the grid, so the first test checks the raw values as well.
      steps.emplace(static_cast<int>(square.left) / 420 - 2,
                    static_cast<int>(square.top) / 420 - 2);
    }
    return steps;
  }

  Squares Read(const std::string& text, int record) const {
    WriteFile("test.dat", text);
    return ReadCoordinateRecord(path / "test.dat", record);
  }
};

TEST_F(CoordinateFileTest, EveryDeliveredPoseIsAPentominoAroundTheCentreAndInsideTheWindow) {
  const auto onTheGrid = testing::AnyOf(0, 420, 840, 1260, 1680);
  for (int pose = 0; pose < 96; ++pose) {
    // Each of the 4 rotations has 24 records, so pose 53 is rotation 2, record 5. Records 12 to 23
    // are the mirror images of 0 to 11 and share their homes.
    const int rotation = pose / 24;
    const int record = pose % 24;
    SCOPED_TRACE(testing::Message() << "rotation " << rotation << ", record " << record);
    const Squares squares = Delivered(rotation, record);
    const Point home = kDesignedPiecePlaces[static_cast<std::size_t>(record % 12)];
    EXPECT_EQ(squares[0], (Point{840, 840}));
    for (const Point square : squares) {
      EXPECT_THAT(square, AllOf(Field(&Point::left, onTheGrid), Field(&Point::top, onTheGrid)));
      EXPECT_LE(home.left + square.left + 420, 12000);
      EXPECT_LE(home.top + square.top + 420, 9000);
    }
    Steps steps = StepsOf(rotation, record);
    // The count starts at the middle square. A gap or two squares in one place would make it less
    // than 5.
    EXPECT_EQ(RemoveJoined(steps, 0, 0), 5);
  }
}

TEST_F(CoordinateFileTest, TheDeliveredPiecesAllDifferTurnClockwiseAndHaveMirrorImages) {
  std::set<Steps> pentominoes;
  for (int piece = 0; piece < 12; ++piece) {
    SCOPED_TRACE(piece);
    pentominoes.insert(Canonical(StepsOf(0, piece)));
    EXPECT_EQ(StepsOf(0, piece + 12), Mirrored(StepsOf(0, piece)));
    for (int rotation = 0; rotation < 4; ++rotation) {
      for (const int record : {piece, piece + 12}) {
        // The remainder closes the circle: rotation 3 turned once more must equal rotation 0.
        EXPECT_EQ(StepsOf((rotation + 1) % 4, record), Turned(StepsOf(rotation, record)));
      }
    }
  }
  EXPECT_THAT(pentominoes, SizeIs(12));
}

// A record holds the five left values first and then the five top values, so 1 to 10 pair up as 1
// with 6, 2 with 7 and so on.
constexpr Squares kOneToTen{{{1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}}};

TEST_F(CoordinateFileTest, LinesAndSeparatorsCarryNoMeaning) {
  for (const char* text : {
           "0,0,0,0,0,0,0,0,0,0\r\n1,2,3,4,5,6,7,8,9,10\r\n",
           "0 0 0 0 0 0 0 0 0 0 1 2 3 4 5 6 7 8 9 10",
           "\n 0,0,0\n0,0,0,\n0,0,0 , 0,+1,\t2.0 3e0\n\n4,5,6,7,8,9,10 \r\n\r\n ",
           "0,0,0,0,0,0,0,0,0,0,1,2,3,4,5,6,7,8,9,10,never read",
       }) {
    EXPECT_EQ(Read(text, 1), kOneToTen) << text;
  }
}

TEST_F(CoordinateFileTest, AShortFileGivesItsLastRecordOrZerosAndOneWarning) {
  // The file ends after record 1, so a request for record 22 gets record 1. The blanks and empty
  // lines at the end do not count as an unfinished record.
  EXPECT_EQ(Read("0,0,0,0,0,0,0,0,0,0\n1,2,3,4,5,6,7,8,9,10 \r\n\r\n", 22), kOneToTen);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("test.dat")));
  EXPECT_EQ(Read("", 0), Squares{});
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("test.dat")));
}

TEST_F(CoordinateFileTest, ABadFileGivesAnErrorWithItsNameAndTheReason) {
  const auto expectError = [this](const std::string& reason) {
    EXPECT_THAT([this] { ReadCoordinateRecord(path / "test.dat", 1); },
                testing::ThrowsMessage<FileError>(AllOf(HasSubstr("test.dat"), HasSubstr(reason))));
  };
  expectError("missing");
  WriteFile("test.dat", "0,0,0,0,0,0,0,0,0,0\n1,2,3\n");
  expectError("ends inside record 1");
  // The bad item stands in record 0 although record 1 is asked for, so the records before the
  // wanted one have to be valid too. 1e39 is a well-formed number but exceeds the range of a
  // float.
  for (const std::string item : {"x", "12x", "", "nan", "inf", "1e39", "0x10", "+-1", "\"1\""}) {
    SCOPED_TRACE(item);
    WriteFile("test.dat", "1,2," + item + ",4,5,6,7,8,9,10\n1,2,3,4,5,6,7,8,9,10");
    expectError("not a number");
  }
  MakeUnreadable("test.dat");
  expectError("cannot be read");
}

}  // namespace
}  // namespace brelta
