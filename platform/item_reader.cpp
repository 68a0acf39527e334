/*
 * The unread rest of the text is the only state, and reads consume it from the front. A failed
 * number is consumed too: whole numbers read from "1, x, 3" come out as 1, nothing and 3.
 */
#include "item_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brelta {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kBlanksAndLineEnds = " \t\r\n";
constexpr std::string_view kNumberEnds = ", \t\r\n";
constexpr std::string_view kUnquotedTextEnds = ",\r\n";

}  // namespace

bool ItemReader::AtEnd() const {
  return rest_.find_first_not_of(kBlanksAndLineEnds) == std::string_view::npos;
}

std::optional<std::string> ItemReader::ReadText() {
  // Line ends are not skipped here, so an unquoted text that starts at one is empty.
  SkipAll(kBlanks);
  const bool quoted = SkipOne('"');
  const std::string_view text = TakeUntil(quoted ? "\"" : kUnquotedTextEnds);
  if (quoted && !SkipOne('"')) return std::nullopt;
  SkipSeparator();
  return std::string(text);
}

template <typename Number>
std::optional<Number> ItemReader::ReadNumber() {
  SkipAll(kBlanksAndLineEnds);
  std::string_view item = TakeUntil(kNumberEnds);
  SkipSeparator();

  // std::from_chars takes a minus sign but no plus sign.
  if (item.starts_with('+') && !item.starts_with("+-")) item.remove_prefix(1);
  Number number{};
  const char* const itemEnd = item.data() + item.size();
  const auto [numberEnd, error] = std::from_chars(item.data(), itemEnd, number);
  // The number must fill the item: "12x" stops at the x and gives nothing, as does an empty item.
  if (error != std::errc{} || numberEnd != itemEnd) return std::nullopt;
  return number;
}

std::optional<float> ItemReader::ReadFiniteNumber() {
  const auto number = ReadNumber<float>();
  // The conversion also accepts "inf" and "nan", which are turned away here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int32_t> ItemReader::ReadWholeNumber() {
  return ReadNumber<std::int32_t>();
}

void ItemReader::SkipAll(std::string_view characters) {
  // If no other character is left, the search gives npos, and the minimum limits the cut to the
  // whole rest.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(characters), rest_.size()));
}

bool ItemReader::SkipOne(char character) {
  if (!rest_.starts_with(character)) return false;
  rest_.remove_prefix(1);
  return true;
}

void ItemReader::SkipSeparator() {
  SkipAll(kBlanksAndLineEnds);
  // At most one comma goes, so "1,,2" holds an empty item in the middle.
  SkipOne(',');
}

std::string_view ItemReader::TakeUntil(std::string_view characters) {
  const std::string_view taken = rest_.substr(0, rest_.find_first_of(characters));
  rest_.remove_prefix(taken.size());
  return taken;
}

}  // namespace brelta
