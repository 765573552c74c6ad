#pragma once
// One cell of a comma-separated table: a 32-bit integer, a 32-bit float or text.
#include <cstdint>
#include <string>
#include <variant>

struct CSVValue {
  std::variant<int32_t, float, std::string> value;

  // A 32-bit integer if the whole text is one, else a 32-bit float if it is one, else the text itself.
  static CSVValue Parse(std::string text);
  // The cell as text: integers in decimal, floats in their shortest exact form.
  std::string Text() const;
  // Text() read as a decimal number, so integer and float cells both work; text that is no number reads as 0,
  // with a log line, because the table is packed with the game and has no other fallback.
  float AsFloat() const;

  bool operator==(const CSVValue&) const = default;
};
