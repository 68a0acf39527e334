/*
 * Checks how a best result is written to HighScore.txt in a scratch folder and read back, as a
 * name followed by whole seconds. A missing or empty file gives no result silently, while a
 * damaged one also leaves a warning, which the test must take or the fixture fails it.
 */
#include "best_result_file.h"

#include "fixtures.h"

namespace brelta {
namespace {

class BestResultFileTest : public FolderTest {
 protected:
  std::optional<BestResult> Read(const std::string& bytes) const {
    WriteFile("HighScore.txt", bytes);
    return ReadBestResult(file);
  }

  const std::filesystem::path file = path / "HighScore.txt";
};

TEST_F(BestResultFileTest, TheDeliveredRecordIsBeatenByAnyGame) {
  // The time is the largest 32-bit int, so a game of fewer seconds beats it.
  EXPECT_EQ(ReadBestResult(file), (BestResult{"", 2147483647}));
}

TEST_F(BestResultFileTest, ReadsTheFirstLineAndTime) {
  // A quoted name keeps its blanks and commas, a bare one ends at the comma or line end, and words
  // after the number are ignored.
  for (const auto& [bytes, expected] : std::vector<std::pair<std::string, BestResult>>{
           {"\"Ana   00:03:07\",187\r\n", {"Ana   00:03:07", 187}},
           {"  \" a, b \" , \r\n 5 and more", {" a, b ", 5}},
           {"Ana M,7", {"Ana M", 7}},
           {"Ana\r\n-3\r\n", {"Ana", -3}},
           {"\"first\",9\r\n\"second\",1\r\n", {"first", 9}},
           {"\"Milo\x9a\",12", {"Milo\x9a", 12}},
       }) {
    EXPECT_EQ(Read(bytes), expected) << bytes;
  }
}

TEST_F(BestResultFileTest, AMissingEmptyOrDamagedFileHoldsNoRecord) {
  RemoveFile("HighScore.txt");
  EXPECT_FALSE(ReadBestResult(file));
  EXPECT_FALSE(Read(""));
  EXPECT_THAT(TakeWarnings(), IsEmpty());

  for (const char* bytes : {"\"Ana", "\"Ana,5", "\"Ana\"", "\"Ana\",", "\"Ana\",,5", "\"Ana\",x",
                            "\"Ana\",1.5", "\"Ana\",2147483648", "187", "\r\n"}) {
    EXPECT_FALSE(Read(bytes)) << bytes;
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("HighScore.txt"))) << bytes;
  }
}

// Double quotes are stored as single ones. Left alone, the third name would end at x and read back
// with the time 0.
TEST_F(BestResultFileTest, AnyNameIsStoredAsOneRecordWithItsOwnTime) {
  for (const auto& [line, stored] : std::vector<std::pair<std::string, std::string>>{
           {" Šana, Čedo ž Жарко ", " Šana, Čedo ž Жарко "},
           {"Ana   00:03:07", "Ana   00:03:07"},
           {"x\",0 \"", "x',0 '"},
       }) {
    WriteBestResult(file, {line, 187});
    EXPECT_EQ(ReadFile("HighScore.txt"), '"' + stored + "\",187\r\n");
    EXPECT_EQ(ReadBestResult(file), (BestResult{stored, 187}));
  }
}

}  // namespace
}  // namespace brelta
