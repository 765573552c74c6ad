/*
 * Pins down how CSV text becomes typed rows and how a cell reads as a number. A table of short
 * texts goes through CSVReader::Parse and is compared with the rows written beside each one.
 * SplitCells is then held against the library's own SPLIT_RE, run by std::regex, on short lines
 * built from a comma, a quote and a letter. The remaining tests cover a very long line, AsFloat on
 * the cell kinds, and the log lines left by unreadable text and a missing table.
 */
#include "progress/CSVReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <regex>

#include "tests/support/LogRecorder.h"

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay
// outside the anonymous namespace below.
void PrintTo(const CSVValue& cell, std::ostream* out) {
  // Indexed by the variant's index(), so the labels must keep the order of the alternatives in
  // CSVValue::value.
  const char* kinds[] = {"int ", "float ", "text "};
  *out << kinds[cell.value.index()] << '"' << cell.Text() << '"';
}

namespace {
struct ParseCase {
  const char* name;
  std::string_view text;
  std::vector<CSVRow> rows;
};

// Without this GoogleTest would print a case as raw bytes.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) { return out << c.name; }

using Text = std::string;

// The C++ type of an expected value matters as much as its number: {1} is an integer cell, {2.5f}
// a float, Text a string. 2147483648 is one above INT32_MAX and so becomes a float, while
// -2147483648 still fits an integer. In the unbalanced case the first comma has one quote after it
// and does not split; the second has none and does, giving 1,"x and 2.
const ParseCase kParseCases[] = {
    {"QuotedCommaStaysInItsCell",
     "Id,Name,Speed\n1,\"a,b\",2.5",
     {{{"Id", {1}}, {"Name", {Text("a,b")}}, {"Speed", {2.5f}}}}},
    {"QuotedIntegerIsAnInteger", "Id\n\"12\"", {{{"Id", {12}}}}},
    {"EmptyText", "", {}},
    {"HeaderOnly", "Id,Name", {}},
    {"HeaderOnlyWithLineBreak", "Id,Name\n", {}},
    {"TrailingLineBreakAddsNoRow", "Id\n1\n", {{{"Id", {1}}}}},
    {"CarriageReturnLineFeed",
     "Id,Name\r\n1,a\r\n2,b\r\n",
     {{{"Id", {1}}, {"Name", {Text("a")}}}, {{"Id", {2}}, {"Name", {Text("b")}}}}},
    {"LoneCarriageReturns", "Id\r1\r2\r", {{{"Id", {1}}}, {{"Id", {2}}}}},
    {"LineFeedCarriageReturn", "Id\n\r1\n\r2", {{{"Id", {1}}}, {{"Id", {2}}}}},
    {"BlankLinesSkipped", "Id\n\n1\r\n\r\n\n2\n\n", {{{"Id", {1}}}, {{"Id", {2}}}}},
    {"EmptyFirstCellSkipsTheLine", "Id,Name\n,x\n2,z", {{{"Id", {2}}, {"Name", {Text("z")}}}}},
    // Only a cell that is empty before its quotes are trimmed skips the line.
    {"QuotedEmptyFirstCellKeepsTheLine", "Id,Name\n\"\",y", {{{"Id", {Text()}}, {"Name", {Text("y")}}}}},
    {"ShortLineGivesFewerEntries", "A,B,C\n1,2", {{{"A", {1}}, {"B", {2}}}}},
    {"CellsBeyondTheHeaderDropped", "A,B\n1,2,3,4", {{{"A", {1}}, {"B", {2}}}}},
    {"TrailingCommaGivesEmptyText", "A,B\n1,", {{{"A", {1}}, {"B", {Text()}}}}},
    {"LaterDuplicateColumnWins", "A,A\n1,2", {{{"A", {2}}}}},
    {"HeaderKeepsItsQuotes", "\"Id\",Name\n1,2", {{{"\"Id\"", {1}}, {"Name", {2}}}}},
    {"OnlyWholeNumbersAreNumbers",
     "A,B,C,D,E,F,G\n12abc,2147483648,-2147483648,1e3,nan,-0.5, 7 ",
     {{{"A", {Text("12abc")}},
       {"B", {2147483648.0f}},
       {"C", {INT32_MIN}},
       {"D", {1000.0f}},
       {"E", {Text("nan")}},
       {"F", {-0.5f}},
       {"G", {7}}}}},
    {"BackslashesRemovedAfterTrimming", "A,B\n1\\2,\"say \\\"hi\\\"\"", {{{"A", {12}}, {"B", {Text("say \"hi")}}}}},
    {"InnerQuotesStay", "A,B\n\"a \"\"b\"\" c\",1", {{{"A", {Text("a \"\"b\"\" c")}}, {"B", {1}}}}},
    {"UnbalancedQuoteJoinsCellsUpToIt", "A,B,C\n1,\"x,2", {{{"A", {Text("1,\"x")}}, {"B", {2}}}}},
};

class CSVReaderParse : public testing::TestWithParam<ParseCase> {};

TEST_P(CSVReaderParse, GivesTheRows) { EXPECT_EQ(CSVReader::Parse(GetParam().text), GetParam().rows); }

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CSVReaderParse, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The expression itself, matched the slow way.
std::vector<std::string> SplitByExpression(const std::string& line) {
  // Static, so the costly compilation of the expression happens once and not for each of the
  // thousands of lines.
  static const std::regex re(std::string(CSVReader::SPLIT_RE));
  std::vector<std::string> cells;
  auto from = line.begin();
  for (std::sregex_iterator match(line.begin(), line.end(), re), last; match != last; ++match) {
    cells.emplace_back(from, (*match)[0].first);
    from = (*match)[0].second;
  }
  // The text after the last match is a cell even when it is empty, so a line without a match still
  // gives one cell.
  cells.emplace_back(from, line.end());
  return cells;
}

TEST(CSVReader, SplitsCellsWhereTheExpressionMatchesOnEveryShortLine) {
  std::vector<std::string> lines = {""};
  // Lines from begin to end are those of the current length, and each is extended by three
  // characters. Seven rounds give 1 + 3 + 9 + ... + 2187 = 3280 lines, the longest of seven
  // characters.
  for (size_t begin = 0, length = 0; length < 7; ++length) {
    // Taken before the loop because push_back keeps growing the vector.
    const size_t end = lines.size();
    for (size_t i = begin; i < end; ++i)
      for (char c : {',', '"', 'a'}) lines.push_back(lines[i] + c);
    begin = end;
  }
  for (const std::string& line : lines) {
    const std::vector<std::string_view> cells = CSVReader::SplitCells(line);
    ASSERT_EQ(std::vector<std::string>(cells.begin(), cells.end()), SplitByExpression(line)) << line;
  }
}

TEST(CSVReader, VeryLongLineParses) {
  std::string text = "A,B\n";
  // One line of 400,000 characters. A splitter that recounted the quotes ahead at each comma would
  // need quadratic time here, and one that recursed per character could exhaust the stack.
  for (int i = 0; i < 100000; ++i) text += "\"1\",";
  EXPECT_EQ(CSVReader::Parse(text), (std::vector<CSVRow>{{{"A", {1}}, {"B", {1}}}}));
}

TEST(CSVValue, FloatReadsTheExactNumberOfEveryCellKind) {
  EXPECT_EQ(CSVValue{7}.AsFloat(), 7.0f);
  // 16777217 is 2^24 + 1, which no float can hold; it rounds to the even neighbour 16777216.
  EXPECT_EQ(CSVValue{16777217}.AsFloat(), 16777216.0f);
  EXPECT_EQ(CSVValue{1.0000001f}.AsFloat(), 1.0000001f);
  EXPECT_EQ(CSVValue{3.4e38f}.AsFloat(), 3.4e38f);
  EXPECT_EQ(CSVValue{Text("0.25")}.AsFloat(), 0.25f);
}

TEST(CSVValue, TextThatIsNoNumberReadsAsZeroWithALogLine) {
  LogRecorder log;
  EXPECT_EQ(CSVValue{Text("ArcherFive")}.AsFloat(), 0.0f);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("ArcherFive"), std::string::npos);
}

TEST(CSVReader, MissingResourceGivesAnEmptyTableAndALogLine) {
  LogRecorder log;
  EXPECT_TRUE(CSVReader::Read("NoSuchTable").empty());
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"missing resource \"NoSuchTable\""});
}
}  // namespace
