// HighScore.txt, the only file that the game writes. It holds one record: the best game's line in
// double quotes, a comma, and its time in seconds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace brelta {

inline constexpr const char* kBestResultFileName = "HighScore.txt";

struct BestResult {
  std::string BestText;
  std::int32_t BestSeconds = 0;

  friend bool operator==(const BestResult&, const BestResult&) = default;
};

// A file that is missing, empty or damaged has no record; a damaged one also gives a warning.
// Throws FileError for one that cannot be read, since that may well hold a record.
std::optional<BestResult> ReadBestResult(const std::filesystem::path& file);

// Throws FileError, and then the old record still stands.
void WriteBestResult(const std::filesystem::path& file, BestResult best);

}  // namespace brelta
