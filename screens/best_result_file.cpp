#include "best_result_file.h"

#include <algorithm>

#include "application.h"
#include "file_error.h"
#include "item_reader.h"
#include "text_file.h"

namespace brelta {

std::optional<BestResult> ReadBestResult(const std::filesystem::path& file) {
  const auto contents = ReadTextFile(file);
  if (!contents || contents->empty()) return std::nullopt;

  ItemReader items(*contents);
  const auto text = items.ReadText();
  const auto seconds = items.ReadWholeNumber();
  if (text && seconds) return BestResult{*text, *seconds};

  Warn(FileError(file, "does not begin with a line and a time, so it holds no record").what());
  return std::nullopt;
}

void WriteBestResult(const std::filesystem::path& file, BestResult best) {
  // A double quote in a name would end the line early, and what follows could pass as the time.
  std::ranges::replace(best.BestText, '"', '\'');
  ReplaceTextFile(file, '"' + best.BestText + "\"," + std::to_string(best.BestSeconds) + "\r\n");
}

}  // namespace brelta
