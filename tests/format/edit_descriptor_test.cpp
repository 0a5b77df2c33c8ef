/*
 * Tests the parser for the text edit descriptors used in the program's formats, covering single
 * descriptors and comma-separated lists. Each descriptor is parsed into kind, width, decimals and
 * exponent digits, and to_string writes it back in parenthesized form. Text that does not match is
 * rejected with an empty optional rather than a partial result. The _ed literal runs the same
 * parse at compile time.
 */
#include "format/edit_descriptor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace borvane::format {
namespace {

using namespace literals;

// Every descriptor the program's files, reports, dialogs and logs use.
const std::vector<std::string> kUsedDescriptors = {
    "I1",    "I2",    "I3",    "I4",    "I5",    "I7",    "I8",    "I10",   "I11",   "F4.1",   "F4.2",
    "F5.1",  "F5.2",  "F5.3",  "F6.1",  "F6.2",  "F6.3",  "F7.1",  "F7.2",  "F7.3",  "F7.4",   "F7.5",
    "F8.1",  "F8.2",  "F8.3",  "F8.5",  "F9.1",  "F9.2",  "F9.4",  "F10.1", "F10.2", "F10.3",  "F10.5",
    "F10.6", "F11.1", "F12.2", "F12.4", "F12.6", "F13.2", "F13.3", "F13.5", "F14.3", "F14.7",  "ES7.1",
    "ES11.3", "ES11.4", "ES24.14", "D11.1", "G15.5E2", "A", "A5", "A37", "A50", "T3", "T11", "T49", "T128"};

// A descriptor must give the same value bare and wrapped, and to_string always restores the
// parentheses, so "F7.2" comes back as "(F7.2)".
TEST(EditDescriptor, EveryUsedDescriptorParsesWithAndWithoutParentheses) {
  for (const std::string& text : kUsedDescriptors) {
    auto bare = parse_edit_descriptor(text);
    auto wrapped = parse_edit_descriptor("(" + text + ")");
    ASSERT_TRUE(bare.has_value()) << text;
    ASSERT_TRUE(wrapped.has_value()) << text;
    EXPECT_EQ(*bare, *wrapped) << text;
    EXPECT_EQ(to_string(*bare), "(" + text + ")");
  }
}

TEST(EditDescriptor, FieldsOfEachKind) {
  struct Case {
    const char* text;
    EditDescriptor expected;
  };
  // Fields are kind, width, decimals and exponent digits; a tab keeps its target column in the
  // width slot (T61 gives 61). Blanks around and just inside the parentheses are accepted.
  const Case cases[] = {
      {"(I11)", {DescriptorKind::integer, 11, 0, 0}},
      {"(F13.2)", {DescriptorKind::fixed, 13, 2, 0}},
      {"(ES24.14)", {DescriptorKind::scientific, 24, 14, 0}},
      {"(D11.1)", {DescriptorKind::double_exp, 11, 1, 0}},
      {"(G15.5E2)", {DescriptorKind::general, 15, 5, 2}},
      {"(A)", {DescriptorKind::text, 0, 0, 0}},
      {"(A37)", {DescriptorKind::text, 37, 0, 0}},
      {"(T61)", {DescriptorKind::tab, 61, 0, 0}},
      {"  ( F7.2 )  ", {DescriptorKind::fixed, 7, 2, 0}},
  };
  for (const Case& c : cases) {
    auto d = parse_edit_descriptor(c.text);
    ASSERT_TRUE(d.has_value()) << c.text;
    EXPECT_EQ(*d, c.expected) << c.text;
  }
}

TEST(EditDescriptor, UnknownOrMalformedTextIsAnError) {
  // Rejected forms include lowercase letters, E and EN without S, G without an exponent or with
  // E4, zero widths, decimals equal to the width (F7.7), zero decimals for ES and D, a width of
  // 101, blanks inside the descriptor, repeat counts and nested parentheses.
  const char* bad[] = {"",        "()",       "(F7)",      "(F7.)",     "(F.2)",    "(X5)",     "(E11.4)",
                       "(EN11.4)", "(f7.2)",  "(F7.2",     "F7.2)",     "(F7.2,I3)", "(G15.5)", "(G15.5E)",
                       "(G15.5E4)", "(I0)",   "(F7.7)",    "(ES11.0)",  "(D11.0)",   "(T0)",    "(A0)",
                       "(I 3)",    "(F7.2X)", "(I-3)",     "(I101)",    "(2I3)",     "((I3))",  "I3.2",
                       "(ES)",     "(A5.2)",  "(T)",       "(L1)",      "(3X)",      "(F7.2.1)", "(G15.5E2 3)"};
  for (const char* text : bad) EXPECT_FALSE(parse_edit_descriptor(text).has_value()) << '"' << text << '"';
}

TEST(EditDescriptor, FormatListsWithRepeatCounts) {
  // A repeat count expands into separate entries, so eight equal descriptors come back.
  auto eight = parse_format_list("(8ES24.14)");
  ASSERT_TRUE(eight.has_value());
  ASSERT_EQ(eight->size(), 8u);
  for (const auto& d : *eight) EXPECT_EQ(d, scientific_descriptor(24, 14));

  // 2A5 expands to two entries, giving five in all; a blank after a comma is allowed.
  auto mixed = parse_format_list("(I3,T10,F7.2, 2A5)");
  ASSERT_TRUE(mixed.has_value());
  ASSERT_EQ(mixed->size(), 5u);
  EXPECT_EQ((*mixed)[0], integer_descriptor(3));
  EXPECT_EQ((*mixed)[1], (EditDescriptor{DescriptorKind::tab, 10, 0, 0}));
  EXPECT_EQ((*mixed)[2], fixed_descriptor(7, 2));
  EXPECT_EQ((*mixed)[4], (EditDescriptor{DescriptorKind::text, 5, 0, 0}));

  // Lists fail on emptiness, trailing or doubled commas, a repeated tab, a zero repeat, missing
  // parentheses and trailing junk.
  for (const char* text : {"()", "(I3,)", "(2T5)", "(0I3)", "I3", "(I3,,I3)", "(8 ES24.14X)"})
    EXPECT_FALSE(parse_format_list(text).has_value()) << text;
}

// The literal is constexpr, so it works inside static_assert and accepts bare text too.
TEST(EditDescriptor, LiteralIsCheckedWhenCompiling) {
  static_assert("(ES24.14)"_ed == scientific_descriptor(24, 14));
  static_assert("F7.2"_ed == fixed_descriptor(7, 2));
  static_assert("(G15.5E2)"_ed.exponent_digits == 2);
  constexpr auto i2 = "(I2)"_ed;
  EXPECT_EQ(i2, integer_descriptor(2));
}

}  // namespace
}  // namespace borvane::format
