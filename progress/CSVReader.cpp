#include "progress/CSVReader.h"

#include <algorithm>
#include <regex>

#include "host/resources/Resources.h"

namespace {
const std::regex& LineBreak() {
  static const std::regex re(CSVReader::LINE_SPLIT_RE.data(), CSVReader::LINE_SPLIT_RE.size());
  return re;
}

// The lines between the breaks, always at least one and keeping empty ones, the last included.
std::vector<std::string_view> SplitLines(std::string_view text) {
  if (text.empty()) return {text};
  std::vector<std::string_view> pieces;
  const char* from = text.data();
  const char* const end = text.data() + text.size();
  for (std::cregex_iterator match(from, end, LineBreak()), last; match != last; ++match) {
    pieces.emplace_back(from, static_cast<size_t>((*match)[0].first - from));
    from = (*match)[0].second;
  }
  pieces.emplace_back(from, static_cast<size_t>(end - from));
  return pieces;
}

// Only the outer quotes go: a quote inside a quoted cell stays as written.
std::string Clean(std::string_view cell) {
  const size_t first = cell.find_first_not_of(CSVReader::TRIM_CHARS);
  if (first == std::string_view::npos) return {};
  std::string text(cell.substr(first, cell.find_last_not_of(CSVReader::TRIM_CHARS) - first + 1));
  std::erase(text, '\\');
  return text;
}
}  // namespace

std::vector<CSVRow> CSVReader::Read(std::string_view file) {
  const auto text = Resources::Load(file);
  return text ? Parse(*text) : std::vector<CSVRow>{};
}

std::vector<CSVRow> CSVReader::Parse(std::string_view text) {
  std::vector<CSVRow> rows;
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() <= 1) return rows;
  const std::vector<std::string_view> names = SplitCells(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> cells = SplitCells(lines[i]);
    if (cells.front().empty()) continue;
    CSVRow row;
    for (size_t j = 0; j < std::min(names.size(), cells.size()); ++j)
      row.insert_or_assign(std::string(names[j]), CSVValue::Parse(Clean(cells[j])));
    rows.push_back(std::move(row));
  }
  return rows;
}

// A comma is followed by an even number of quotes up to the end of the line exactly when SPLIT_RE matches it.
// Counting them in one pass replaces the regular expression, which rescans the rest of the line for every comma
// and recurses once per character it scans: a line of some thousand characters takes seconds, a longer one
// overflows the stack.
std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  auto quotesAhead = std::count(line.begin(), line.end(), '"');
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      --quotesAhead;
    } else if (line[i] == ',' && quotesAhead % 2 == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
  return cells;
}
