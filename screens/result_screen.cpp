/*
 * Shows a won game's line with the best line and keeps the record file up to date. ShowResult
 * joins the player's name and the clock's text, has CompareWithRecord read and perhaps replace the
 * record, and then shows the window, so both captions are settled by that time. The buttons unload
 * either this window or all of them.
 */
#include "result_screen.h"

#include <array>
#include <optional>

#include "best_result_file.h"
#include "file_error.h"
#include "forms.h"
#include "screen_buttons.h"

namespace brelta {
namespace {

constexpr FormDesign kDesign{.clientSize = {9030, 6030}};

constexpr Rect kBestLine{{1005, 2865}, {7020, 510}};
constexpr Rect kThisGamesLine{{2475, 4290}, {4080, 510}};
constexpr Color kLightYellow{255, 255, 192};
constexpr TextStyle kLineStyle{Typeface::TimesNewRoman, 21.75, Weight::Bold, Alignment::Center,
                               kLightYellow};
// A long name must not push the time out of sight.
constexpr Overflow kLineOverflow = Overflow::ShortenInMiddle;

// Released reports a button by its index, so this order must match that of kButtons.
enum Button : std::size_t { kContinueButton, kExitButton };
constexpr std::array kButtons{kPlayButtonDesign, kExitButtonDesign};

}  // namespace

Form2::Form2(Forms& forms, Module1& state, ProgramFolder& folder)
    : Form(forms, kDesign),
      state_(state),
      folder_(folder),
      Picture1(*this, {{}, kDesign.clientSize}),
      Label1(Picture1, kBestLine, kLineStyle, kLineOverflow),
      Label2(Picture1, kThisGamesLine, kLineStyle, kLineOverflow),
      buttons_(Picture1, kButtons, folder) {
  buttons_.Released.Connect([this](std::size_t index) { OnButton(index); });

  Picture1.SetPicture(Bitmap::BuiltIn("result_screen.png"));
  buttons_.CutFrom(Picture1.Picture());
}

void Form2::ShowResult(Form1& board) {
  const std::string ResultText = state_.PlayerName + "   " + board.Clock().Text();
  // Only now, because the line above still needs the text.
  board.Clock().ClearText();
  Label2.SetCaption(ResultText);

  // Held back until after Show, so that the result appears even when the record cannot be read or
  // written.
  std::optional<std::string> failure;
  try {
    CompareWithRecord(ResultText);
  } catch (const FileError& error) {
    failure = error.what();
  }
  Show(board);
  if (failure) AllForms().ReportError(*failure);
}

// Wherever this throws, Label1 shows no more than what is known to be on record.
void Form2::CompareWithRecord(const std::string& ResultText) {
  const std::filesystem::path file = folder_.File(kBestResultFileName);
  // The screen may still be open from an earlier win, whose best line must not outlast a failed
  // read.
  Label1.SetCaption("");
  if (const auto best = ReadBestResult(file)) {
    Label1.SetCaption(best->BestText);
    // A tie keeps the older record: with 187 on file, 187 changes nothing and 186 replaces it.
    if (state_.ElapsedSeconds >= best->BestSeconds) return;
  }
  WriteBestResult(file, {ResultText, state_.ElapsedSeconds});
  Label1.SetCaption(ResultText);
}

void Form2::OnButton(std::size_t index) {
  if (index == kContinueButton) {
    state_.HelpShown = false;  // First, because the unloading activates the board.
    Unload();
  }
  if (index == kExitButton) AllForms().UnloadAll();
}

}  // namespace brelta
