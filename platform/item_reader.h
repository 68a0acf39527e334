// Reads the items of a comma-separated text one after the other: numbers, which commas, blanks or
// line ends set apart, and texts, which may stand in double quotes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brelta {

// Each read gives nothing if the next item is not of its kind.
class ItemReader {
 public:
  // The text must outlive the reader.
  explicit ItemReader(std::string_view text) : rest_(text) {}

  // Whether nothing but blanks and line ends is left.
  bool AtEnd() const;

  std::optional<std::string> ReadText();
  std::optional<float> ReadFiniteNumber();
  std::optional<std::int32_t> ReadWholeNumber();

 private:
  template <typename Number>
  std::optional<Number> ReadNumber();

  void SkipAll(std::string_view characters);
  bool SkipOne(char character);
  void SkipSeparator();
  std::string_view TakeUntil(std::string_view characters);

  std::string_view rest_;
};

}  // namespace brelta
