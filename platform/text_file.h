// Reading and replacing small text files whole. The bytes pass unchanged, line ends included.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brelta {

// Gives nothing if there is no such file. Throws FileError if there is one that cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

// At every moment the file holds either all of its old text or all of the new. Throws FileError,
// and then leaves the folder as it was.
void ReplaceTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace brelta
