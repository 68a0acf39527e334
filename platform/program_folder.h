// The folder that holds the program, with the pictures and data files beside it.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "bitmap.h"

namespace brelta {

class ProgramFolder {
 public:
  explicit ProgramFolder(std::filesystem::path path) : path_(std::move(path)) {}

  std::filesystem::path File(std::string_view name) const { return path_ / name; }

  // Reads the picture anew. One that is missing, unreadable or not of the required size gives
  // nothing, and a warning that is not repeated for as long as the trouble lasts.
  std::optional<Bitmap> LoadPicture(std::string_view name,
                                    std::optional<Size> requiredSize = std::nullopt);

 private:
  std::filesystem::path path_;
  std::set<std::filesystem::path> warnedAbout_;
};

}  // namespace brelta
