/*
 * Turns the text of a table cell into a typed value and back. Parse tries the narrowest type first
 * and falls through to the next. AsFloat goes through Text and parses the result again, so both
 * directions share one strict number reader.
 */
#include "progress/CSVValue.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>

#include "host/log/Log.h"

namespace {
// The whole text, give or take surrounding blanks, must be the number: "12abc" and "2.5" are no integers.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    // "nan" and "inf" are names, not design values.
    if (!std::isfinite(number)) return std::nullopt;
  }
  return number;
}
}  // namespace

CSVValue CSVValue::Parse(std::string text) {
  // The integer comes first because its text would pass as a float too, and a float cannot hold
  // 16777217 exactly. "3000000000" overflows 32 bits, fails here and becomes a float on the next
  // line.
  if (const auto integer = ParseWhole<int32_t>(text)) return {*integer};
  if (const auto real = ParseWhole<float>(text)) return {*real};
  return {std::move(text)};
}

std::string CSVValue::Text() const {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  char digits[32];
  const std::to_chars_result written = std::holds_alternative<int32_t>(value)
                                           ? std::to_chars(digits, std::end(digits), std::get<int32_t>(value))
                                           : std::to_chars(digits, std::end(digits), std::get<float>(value));
  // to_chars writes no terminating zero, so the length comes from where it stopped.
  return std::string(digits, static_cast<size_t>(written.ptr - digits));
}

float CSVValue::AsFloat() const {
  const std::string text = Text();
  if (const auto number = ParseWhole<float>(text)) return *number;
  Log::Line("table cell \"" + text + "\" is not a number; read as 0");
  return 0.0f;
}
