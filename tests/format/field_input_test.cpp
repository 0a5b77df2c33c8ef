/*
 * Tests reading fixed-width fields from a text line: integers, reals and text taken from a 1-based
 * start column over the descriptor's width, plus record readers for one repeated descriptor or a
 * mixed list. Each result carries a status and the 1-based column of the offending character, with
 * a value of 0 on failure. Blanks anywhere in a field are ignored, and a line shorter than the
 * field is padded with blanks. A trailing carriage return reads as a blank.
 */
#include "format/field_input.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace borvane::format {
namespace {

using namespace literals;

TEST(ReadInteger, SignsBlanksAndPosition) {
  struct Case {
    const char* line;
    int start;
    EditDescriptor d;
    std::int32_t expected;
  };
  // The start column is 1-based in the whole line: "  1  2" read from column 4 takes "  2". A
  // start past the line's end reads blanks, so 0. The full int32 range is accepted.
  const Case cases[] = {
      {"  7", 1, "(I3)"_ed, 7},
      {" -5", 1, "(I3)"_ed, -5},
      {"+12", 1, "(I3)"_ed, 12},
      {"1 2", 1, "(I3)"_ed, 12},  // blanks inside are ignored
      {"- 5", 1, "(I3)"_ed, -5},
      {"   ", 1, "(I3)"_ed, 0},  // all blank
      {"", 1, "(I3)"_ed, 0},     // short line: padded with blanks
      {"12", 1, "(I3)"_ed, 12},
      {"  1  2", 4, "(I3)"_ed, 2},
      {"12", 5, "(I3)"_ed, 0},
      {"2147483647", 1, "(I10)"_ed, 2147483647},
      {"-2147483648", 1, "(I11)"_ed, -2147483647 - 1},
      {"  7\r", 1, "(I3)"_ed, 7},
      {"  16777215", 1, "(I10)"_ed, 16777215},
  };
  for (const Case& c : cases) {
    IntegerField r = read_integer(c.line, c.start, c.d);
    EXPECT_TRUE(r.ok()) << '"' << c.line << '"';
    EXPECT_EQ(r.value, c.expected) << '"' << c.line << '"';
  }
}

TEST(ReadInteger, ErrorsNameTheColumn) {
  struct Case {
    const char* line;
    int start;
    EditDescriptor d;
    ReadStatus status;
    int column;
  };
  // Error columns count from the line's start, not the field's: "abc  x7" read from column 5 puts
  // the x in column 6. Overflow is flagged at the digit that passes the limit, so "99999999999"
  // fails at its tenth digit. A lone sign is incomplete, and a non-integer descriptor or a start
  // of 0 is bad_descriptor at column 1.
  const Case cases[] = {
      {"1a3", 1, "(I3)"_ed, ReadStatus::bad_character, 2},
      {"***", 1, "(I3)"_ed, ReadStatus::bad_character, 1},
      {"12-", 1, "(I3)"_ed, ReadStatus::bad_character, 3},
      {"1.0", 1, "(I3)"_ed, ReadStatus::bad_character, 2},
      {"NaN", 1, "(I3)"_ed, ReadStatus::bad_character, 1},
      {" - ", 1, "(I3)"_ed, ReadStatus::incomplete, 2},
      {"+", 1, "(I2)"_ed, ReadStatus::incomplete, 1},
      {"2147483648", 1, "(I10)"_ed, ReadStatus::out_of_range, 10},
      {"-2147483649", 1, "(I11)"_ed, ReadStatus::out_of_range, 11},
      {"99999999999", 1, "(I11)"_ed, ReadStatus::out_of_range, 10},
      {"abc  x7", 5, "(I3)"_ed, ReadStatus::bad_character, 6},
      {"  7", 1, "(F3.1)"_ed, ReadStatus::bad_descriptor, 1},
      {"  7", 0, "(I3)"_ed, ReadStatus::bad_descriptor, 1},
  };
  for (const Case& c : cases) {
    IntegerField r = read_integer(c.line, c.start, c.d);
    EXPECT_EQ(r.status, c.status) << '"' << c.line << '"';
    EXPECT_EQ(r.column, c.column) << '"' << c.line << '"';
    EXPECT_EQ(r.value, 0) << '"' << c.line << '"';
  }
}

TEST(ReadReal, Forms) {
  struct Case {
    const char* line;
    EditDescriptor d;
    double expected;
  };
  // Without a point, the last d digits are decimals: 12345 under F7.2 reads 123.45, and 15E2 reads
  // 0.15 x 10^2 = 15. A written point overrides d. The exponent may be E, e, D or d, or just a
  // sign. Values below the double range read 0, and a long decimal expansion rounds to the nearest
  // double.
  const Case cases[] = {
      {"5", "(ES24.14)"_ed, 5e-14},  // no point: the last 14 digits are decimals
      {"12345", "(F7.2)"_ed, 123.45},
      {"  12345", "(F7.2)"_ed, 123.45},
      {"15E2", "(F7.2)"_ed, 15.0},  // 0.15 x 10^2
      {"1.5", "(F7.2)"_ed, 1.5},    // a point overrides d
      {"1.5E3", "(F7.2)"_ed, 1500.0},
      {"1.5e3", "(F7.2)"_ed, 1500.0},
      {"1.5D3", "(F7.2)"_ed, 1500.0},
      {"1.5d+03", "(F7.2)"_ed, 1500.0},
      {"1.5+03", "(F7.2)"_ed, 1500.0},  // bare signed exponent
      {"1.5-03", "(F7.2)"_ed, 0.0015},
      {"-2.5E-2", "(F7.2)"_ed, -0.025},
      {" 1. 5E 3", "(F8.2)"_ed, 1500.0},  // blanks ignored everywhere
      {"       ", "(F7.2)"_ed, 0.0},
      {"", "(F7.2)"_ed, 0.0},
      {".5", "(F7.2)"_ed, 0.5},
      {"5.", "(F7.2)"_ed, 5.0},
      {"+.5", "(F7.2)"_ed, 0.5},
      {"-0.0", "(F7.2)"_ed, 0.0},
      {"    3.50000000000000E+07", "(ES24.14)"_ed, 3.5e7},
      {"   -1.79769313486231+308", "(ES24.14)"_ed, -1.79769313486231e308},
      {"    1.00000000000000-999", "(ES24.14)"_ed, 0.0},  // below the double range
      {"    0.1D-02", "(D11.1)"_ed, 0.001},
      {"     1234.6    ", "(G15.5E2)"_ed, 1234.6},
      {"  24.00\r", "(F7.2)"_ed, 24.0},
      {"0.1000000000000000055511151231257827021181583404541015625", "(F60.2)"_ed, 0.1},
  };
  for (const Case& c : cases) {
    RealField r = read_real(c.line, 1, c.d);
    EXPECT_TRUE(r.ok()) << '"' << c.line << "\" " << describe_read_error(r.status, r.column);
    EXPECT_EQ(r.value, c.expected) << '"' << c.line << '"';
  }
}

TEST(ReadReal, ZeroReadsAsPlusZeroWhateverItsSign) {
  // Every zero result, whether written as zero or reached by underflow, must come back as +0.
  for (const char* line : {"-0.0", "-0", "  -  0.000E+05", "-1E-400", "-1.0-999", "-.0000001e-320"}) {
    RealField r = read_real(line, 1, "(ES24.14)"_ed);
    ASSERT_TRUE(r.ok()) << line;
    EXPECT_EQ(r.value, 0.0) << line;
    EXPECT_FALSE(std::signbit(r.value)) << line;
  }
  // Below the normal range but above the smallest subnormal: kept, sign and all.
  RealField tiny = read_real("-4.9E-324", 1, "(ES24.14)"_ed);
  ASSERT_TRUE(tiny.ok());
  EXPECT_EQ(tiny.value, -std::numeric_limits<double>::denorm_min());
}

TEST(ReadReal, ErrorsNameTheColumn) {
  struct Case {
    const char* line;
    int start;
    ReadStatus status;
    int column;
  };
  // Columns point at the offending character: the second point of "1..5" is in column 3, and the
  // point inside "1.5E3.0" is in column 6. An incomplete field is reported at its last significant
  // character, as with "  +  " at 3 and "1.5E" at 4. An exponent overflow is reported at column 1
  // instead.
  const Case cases[] = {
      {"NaN", 1, ReadStatus::bad_character, 1},
      {"Infinity", 1, ReadStatus::bad_character, 1},
      {"  1.5X", 1, ReadStatus::bad_character, 6},
      {"*******", 1, ReadStatus::bad_character, 1},
      {"1..5", 1, ReadStatus::bad_character, 3},
      {"1.5E3.0", 1, ReadStatus::bad_character, 6},
      {"1.5E3E", 1, ReadStatus::bad_character, 6},
      {"--1", 1, ReadStatus::bad_character, 2},
      {"E5", 1, ReadStatus::bad_character, 1},
      {".E5", 1, ReadStatus::bad_character, 2},
      {"-", 1, ReadStatus::incomplete, 1},
      {"  +  ", 1, ReadStatus::incomplete, 3},
      {".", 1, ReadStatus::incomplete, 1},
      {"1.5E", 1, ReadStatus::incomplete, 4},
      {"1.5E+", 1, ReadStatus::incomplete, 5},
      {"1.5-", 1, ReadStatus::incomplete, 4},
      {"1E999", 1, ReadStatus::out_of_range, 1},
      {"xxxxx 1.5Q", 6, ReadStatus::bad_character, 10},
  };
  for (const Case& c : cases) {
    RealField r = read_real(c.line, c.start, "(F7.2)"_ed);
    EXPECT_EQ(r.status, c.status) << '"' << c.line << '"';
    EXPECT_EQ(r.column, c.column) << '"' << c.line << '"';
    EXPECT_EQ(r.value, 0.0) << '"' << c.line << '"';
  }
  // Real reading accepts the numeric real kinds only; integer and text descriptors give
  // bad_descriptor.
  EXPECT_EQ(read_real("1.5", 1, "(I3)"_ed).status, ReadStatus::bad_descriptor);
  EXPECT_EQ(read_real("1.5", 1, "(A3)"_ed).status, ReadStatus::bad_descriptor);
}

// read_text takes start and width, cuts longer text, pads with blanks and treats the carriage
// return as a blank.
TEST(ReadText, PaddedAndCut) {
  EXPECT_EQ(read_text("Sandstone", 1, 12), "Sandstone   ");
  EXPECT_EQ(read_text("abcdef", 3, 2), "cd");
  EXPECT_EQ(read_text("abc", 5, 3), "   ");
  EXPECT_EQ(read_text(std::string(70, 'x'), 1, 64), std::string(64, 'x'));
  EXPECT_EQ(read_text("ab\r", 1, 4), "ab  ");
}

// Consecutive fields of the descriptor's width run from column 1. An all-blank field and any field
// past the line's end read 0, so "1234" under I2 gives 12 and 34.
TEST(ReadRecord, ConsecutiveFieldsOfOneDescriptor) {
  const std::string line = "    1.00000000000000E+00   -2.50000000000000E-01" + std::string(24, ' ') +
                           "    3.50000000000000E+07";
  std::array<double, 4> four{9, 9, 9, 9};
  ASSERT_TRUE(read_reals(line, "(ES24.14)"_ed, four).ok());
  EXPECT_EQ(four, (std::array<double, 4>{1.0, -0.25, 0.0, 3.5e7}));

  std::array<double, 8> eight{};  // a short line pads the missing fields with blanks: zeros
  ASSERT_TRUE(read_reals(line, "(ES24.14)"_ed, eight).ok());
  EXPECT_EQ(eight[3], 3.5e7);
  EXPECT_EQ(eight[7], 0.0);

  std::array<std::int32_t, 4> flags{};
  ASSERT_TRUE(read_integers("  1  0  1  0", "(I3)"_ed, flags).ok());
  EXPECT_EQ(flags, (std::array<std::int32_t, 4>{1, 0, 1, 0}));
  std::array<std::int32_t, 2> pair{};
  ASSERT_TRUE(read_integers("1234", "(I2)"_ed, pair).ok());
  EXPECT_EQ(pair, (std::array<std::int32_t, 2>{12, 34}));
}

// On any failing field, the output array keeps its earlier contents. Field 2 starts in column 25
// and its 17th character is the X, giving column 41.
TEST(ReadRecord, FailureLeavesTheOutputAlone) {
  std::string line = "    1.00000000000000E+00    2.0000000000X000E+00";
  std::array<double, 2> out{7, 7};
  ReadOutcome o = read_reals(line, "(ES24.14)"_ed, out);
  EXPECT_EQ(o.status, ReadStatus::bad_character);
  EXPECT_EQ(o.column, 41);  // field 2 starts in column 25; X is its 17th character
  EXPECT_EQ(out, (std::array<double, 2>{7, 7}));

  std::array<std::int32_t, 2> ints{3, 3};
  // Field 2 of " 1 x" is " x", so the bad character is in column 4.
  ReadOutcome oi = read_integers(" 1 x", "(I2)"_ed, ints);
  EXPECT_EQ(oi.status, ReadStatus::bad_character);
  EXPECT_EQ(oi.column, 4);
  EXPECT_EQ(ints, (std::array<std::int32_t, 2>{3, 3}));
}

// T20 moves the next field to column 20 and yields no value, skipping the x in column 19, so six
// descriptors give five values. A with no width takes the rest of the line.
TEST(ReadRecord, MixedDescriptorList) {
  auto list = parse_format_list("(I3,F6.2,A3,T20,I2,A)");
  ASSERT_TRUE(list.has_value());
  RecordResult r = read_record(" 12  3.50abc      x42rest of it", *list);
  ASSERT_TRUE(r.ok()) << describe_read_error(r.status, r.column);
  ASSERT_EQ(r.values.size(), 5u);
  EXPECT_EQ(std::get<std::int32_t>(r.values[0]), 12);
  EXPECT_EQ(std::get<double>(r.values[1]), 3.5);
  EXPECT_EQ(std::get<std::string>(r.values[2]), "abc");
  EXPECT_EQ(std::get<std::int32_t>(r.values[3]), 42);
  EXPECT_EQ(std::get<std::string>(r.values[4]), "rest of it");

  // On failure, values holds only the fields read before the bad one. The x ends the F6.2 field
  // that spans columns 4 to 9.
  RecordResult bad = read_record(" 12  3.5x0", *list);
  EXPECT_EQ(bad.status, ReadStatus::bad_character);
  EXPECT_EQ(bad.column, 9);
  EXPECT_EQ(bad.values.size(), 1u);
  EXPECT_EQ(describe_read_error(bad.status, bad.column), "column 9: invalid character");
}

}  // namespace
}  // namespace borvane::format
