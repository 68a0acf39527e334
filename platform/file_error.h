// A file that cannot be read or written, or that holds something it should not.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace brelta {

// The message names the file and the reason, in UTF-8.
class FileError : public std::runtime_error {
 public:
  FileError(const std::filesystem::path& file, const std::string& reason)
      : std::runtime_error(AsText(file.u8string()) + ": " + reason) {}

 private:
  static std::string AsText(const std::u8string& text) { return {text.begin(), text.end()}; }
};

}  // namespace brelta
