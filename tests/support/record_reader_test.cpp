/*
 * Text is parsed as list-directed records: values may be separated by blanks or commas, repeated
 * with a count, or spread over lines. The cases cover accepted spellings, where the next record
 * begins, and messages that give the line and offending text.
 */
#include "support/record_reader.h"

#include <gmock/gmock.h>

#include <array>

#include "tests/harness/harness.h"

namespace kelpo::test {
namespace {

using ::testing::HasSubstr;

TEST(RecordReader, ReadsEverySpellingOfARecord) {
  // Anything after the last wanted value is ignored, be it a word or a slash. The huge repeat
  // count must not overflow, since just two values are taken from it.
  for (const char* text : {"1.5 2 2", "1.5,2 , 2, rest", "\t15E-1\t+2.\t.2d1\r\n", "1.5\n\n2,\n2 /",
                           "1.5\n,2*2.0", "1*1.5 99999999999999999999999*2"}) {
    std::array<float, 3> values{};
    readerOf(text).read("the list", values);
    EXPECT_EQ(values, (std::array{1.5F, 2.0F, 2.0F})) << text;
  }
}

TEST(RecordReader, StartsEachRecordOnANewLineAndCountsTheLines) {
  RecordReader reader = readerOf("1\n2 5*9\n\n-7.9 0.1 1E-60\n \n");
  int a = 0;
  int b = 0;
  double precise = 0;
  float tiny = 1;
  reader.read("the pair", a, b);
  EXPECT_FALSE(reader.onlyBlankLinesLeft());
  reader.read("the triple", a, precise, tiny);
  EXPECT_EQ(a, -7);
  EXPECT_EQ(precise, 0.1);
  EXPECT_EQ(tiny, 0);
  EXPECT_EQ(reader.lineNumber(), 4);
  EXPECT_TRUE(reader.onlyBlankLinesLeft());
}

TEST(RecordReader, SaysWhichLineToChange) {
  // A slash or an empty place between commas is refused here, never taken as "keep the old value".
  // Control characters are shown as '?', and limits follow the target type: 2147483648 is one too
  // many for the int.
  const std::pair<const char*, const char*> cases[] = {
      {"1 1OO.", "T.DAT, line 1: the pair needs a number, found \"1OO.\"\n"},
      {"1\nHEADER",
       "line 2: the pair needs a number, found \"HEADER\" (the record starts on line 1)"},
      {"1\n", "T.DAT, line 2: expected the pair, found the end of the file"},
      {"1,,2", "found a comma"},
      {",1 2", "found a comma"},
      {"1 /", "found \"/\""},
      {"1 1/2", "found \"1/2\""},
      {"2* 1", "found \"2*\""},
      {"0*1 1", "found \"0*1\""},
      {"1 NaN", "found \"NaN\""},
      {"1 Inf", "found \"Inf\""},
      {"1 1E", "found \"1E\""},
      {"1 -.", "found \"-.\""},
      {"1 \x1b[J", "found \"?[J\""},
      {"1 1E39", "\"1E39\", which is out of range"},
      {"2147483648 1", "\"2147483648\", which is out of range"},
      {"1 1E99999999999999999999", "found \"1E99999999999999999999\""},
  };
  for (const auto& [text, message] : cases) {
    int count = 0;
    float value = 0;
    RecordReader reader = readerOf(text);
    EXPECT_THAT(fatalErrorOf([&] { reader.read("the pair", count, value); }), HasSubstr(message));
  }
}

}  // namespace
}  // namespace kelpo::test
