#pragma once
// Reads comma-separated text into rows that map the header line's column names to cells.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "progress/CSVValue.h"

using CSVRow = std::map<std::string, CSVValue, std::less<>>;

class CSVReader {
 public:
  // A comma followed by an even number of double quotes up to the end of the line: a comma outside quotes.
  static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  // A line break in any of the four conventions, tried in this order.
  static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
  static constexpr std::string_view TRIM_CHARS = "\"";

  // The rows of the packed text resource `file`; none when the resource is missing.
  static std::vector<CSVRow> Read(std::string_view file);
  // The rows of the text: line 0 names the columns, lines with an empty first cell are skipped, cells beyond
  // the header's width are dropped.
  static std::vector<CSVRow> Parse(std::string_view text);
  // The cells of one line, split exactly where SPLIT_RE matches; always at least one, empty ones kept.
  static std::vector<std::string_view> SplitCells(std::string_view line);
};
