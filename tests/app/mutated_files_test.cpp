/*
 * Feeds each of the two file readers 50,000 damaged texts and checks that each read ends in a
 * sound value or a proper complaint. Each round changes the sound text afresh, writes it and reads
 * it back. The counts at the end make sure that both outcomes come up often.
 */
#include <cmath>
#include <random>

#include "best_result_file.h"
#include "coordinate_file.h"
#include "file_error.h"
#include "fixtures.h"

namespace brelta {
namespace {

constexpr int kTextsPerReader = 50'000;

class MutatedFilesTest : public FolderTest {
 protected:
  // The bound must not be 0. A plain remainder is used, since the results of the standard
  // distributions differ between libraries.
  std::size_t Below(std::size_t bound) { return random_() % bound; }

  std::string Mutated(std::string text) {
    static constexpr std::array kSplinters{"\"", ",",    " ",   "\r\n", "-",          "+",
                                           ".",  "e999", "nan", "e-99", "99999999999"};
    for (std::size_t changes = 1 + Below(4); changes > 0; --changes) {
      // The place may be just past the end, where insert and replace append and erase does
      // nothing. The 1 also keeps the bound above 0 when the text has become empty.
      const std::size_t at = Below(text.size() + 1);
      const std::size_t kind = Below(8);
      if (kind < 3) text.insert(at, kSplinters[Below(kSplinters.size())]);
      if (kind == 3 || kind == 4) text.replace(at, 1, 1, static_cast<char>(Below(256)));
      if (kind == 5) text.erase(at, Below(12));
      if (kind == 6) text.insert(at, text.substr(Below(at + 1), Below(60)));
      if (kind == 7) text.resize(at);
    }
    return text;
  }

 private:
  // The fixed seed lets a failing round be run again.
  std::mt19937 random_{1226};
};

TEST_F(MutatedFilesTest, CoordinatesGiveFiniteNumbersOrAnErrorThatNamesTheFile) {
  const std::string sound = ReadFile("Koord0.dat");
  int errors = 0;
  for (int round = 0; round < kTextsPerReader; ++round) {
    WriteFile("Koord0.dat", Mutated(sound));
    try {
      const int record = static_cast<int>(Below(25));
      for (const Point square : ReadCoordinateRecord(path / "Koord0.dat", record)) {
        ASSERT_TRUE(std::isfinite(square.left) && std::isfinite(square.top)) << round;
      }
    } catch (const FileError& error) {
      ASSERT_THAT(error.what(), HasSubstr("Koord0.dat: "));
      ++errors;
    }
    ASSERT_LE(TakeWarnings().size(), 1);
  }
  // Between a tenth and nine tenths: more than 5,000 errors and fewer than 45,000.
  EXPECT_GT(errors, kTextsPerReader / 10);
  EXPECT_LT(errors, kTextsPerReader / 10 * 9);
}

TEST_F(MutatedFilesTest, BestResultsGiveARecordOrAWarning) {
  int records = 0;
  for (int round = 0; round < kTextsPerReader; ++round) {
    // The comma inside the quotes belongs to the line and must not end it.
    const std::string text = Mutated("\"Miloš, M.   00:03:07\",187\r\n");
    WriteFile("HighScore.txt", text);
    const auto best = ReadBestResult(path / "HighScore.txt");
    // A change can empty the text altogether, and an empty file has no record but gives no warning
    // either.
    ASSERT_THAT(TakeWarnings(), SizeIs(best || text.empty() ? 0 : 1)) << text;
    if (!best) continue;
    ASSERT_THAT(text, HasSubstr(best->BestText));
    ++records;
  }
  EXPECT_GT(records, kTextsPerReader / 10);
  EXPECT_LT(records, kTextsPerReader / 10 * 9);
}

}  // namespace
}  // namespace brelta
