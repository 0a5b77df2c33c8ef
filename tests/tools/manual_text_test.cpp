/*
 * Tests the routines that fill the manual's text from the program. A values file is parsed into a
 * map from key to number, and the program's field texts come as a second map keyed by a
 * placeholder body. expand_placeholders swaps each {{check:}}, {{value:}} or field placeholder for
 * the matching text. Anything it cannot resolve stays in the text unchanged and adds one problem,
 * prefixed with the file name. parse_field_reference and field_references read field placeholder
 * bodies. find_hand_typed reports, by line, program texts that were typed by hand instead of
 * pulled in through a placeholder.
 */
#include <gtest/gtest.h>

#include "manual_text.h"

namespace borvane::manual {
namespace {

TEST(ManualText, ValuesFileIsKeyAndFiniteValuePerLine) {
  std::map<std::string, double> v;
  std::string why;
  // Comment lines starting with '#', blank lines and a CRLF ending are passed over, so only two
  // keys are read; the value must keep its full double precision, since it is compared with ==.
  ASSERT_TRUE(parse_values("# run of 14 Dec\nfleming.settlement_mm 12.345678901234567\n\nkc.q 2\r\n", v, why)) << why;
  EXPECT_EQ(v.size(), 2u);
  EXPECT_EQ(v.at("fleming.settlement_mm"), 12.345678901234567);
  for (const char* bad : {"Fleming 1", "a.b", "a.b 1 2", "a.b nan", "a.b inf", "a b c"}) {
    std::map<std::string, double> w;
    EXPECT_FALSE(parse_values(bad, w, why)) << bad;
    EXPECT_NE(why.find("line 1"), std::string::npos) << bad;
  }
}

TEST(ManualText, RoundedLikeTheHandValue) {
  struct Case {
    double value;
    const char* shown;
    const char* expected;
  } cases[] = {
      {12.3456, "12.35", "12.35"}, {12.3456, "12", "12"}, {1767.149, "1767.1", "1767.1"},
      {-0.0004, "0.000", "0.000"},  // no "-0.000"
      {-2.5e-3, "-0.003", "-0.003"}, {0.5, "1", "0"},  // printf rounds half to even on the binary value
  };
  // The expected text depends on shown only through its count of decimals: "1767.1" has one, so
  // 1767.149 prints as 1767.1, while "12" has none, so 12.3456 prints as 12.
  for (const auto& c : cases) EXPECT_EQ(rounded_like(c.value, c.shown), c.expected) << c.value << " " << c.shown;
}

TEST(ManualText, ChecksAgreeToTheDigitsShownOrReportTheDifference) {
  const std::map<std::string, double> v = {{"a.b", 5.4449}, {"c", 1767.15}};
  std::vector<std::string> problems;
  const std::map<std::string, std::string> no_fields;
  // The check agrees because 5.4449, rounded to the two decimals of 5.44, is 5.44; the {{value:}}
  // prints the stored 1767.15 as it stands.
  EXPECT_EQ(expand_placeholders("dr = {{check:a.b=5.44}} m, F = {{value:c}} kN", v, no_fields, "x.md", problems),
            "dr = 5.44 m, F = 1767.15 kN");
  EXPECT_TRUE(problems.empty());

  // Five placeholders give five problems, in the order they appear; the fourth, from {{value:zz}},
  // is only counted here.
  const std::string bad = "{{check:a.b=5.45}} {{check:zz=1}} {{check:a.b=five}} {{value:zz}} {{other}}";
  EXPECT_EQ(expand_placeholders(bad, v, no_fields, "x.md", problems), bad);  // left as they stand
  ASSERT_EQ(problems.size(), 5u);
  // 5.4449 rounded to the two decimals of 5.45 gives 5.44, so the message quotes both numbers.
  EXPECT_EQ(problems[0], "x.md: {{check:a.b=5.45}}: the program gives 5.44, the hand calculation 5.45");
  EXPECT_NE(problems[1].find("no program value"), std::string::npos);
  EXPECT_NE(problems[2].find("not a number"), std::string::npos);
  EXPECT_NE(problems[4].find("unknown placeholder"), std::string::npos);
  // An unclosed placeholder is plain text.
  problems.clear();
  // Without a closing brace pair there is no placeholder, so the text passes through and no
  // problem is added.
  EXPECT_EQ(expand_placeholders("a {{check:a.b=5", v, no_fields, "x.md", problems), "a {{check:a.b=5");
  EXPECT_TRUE(problems.empty());
}

// A field placeholder names its kind, the view the program's dialog is opened in and the field's number.
TEST(ManualText, FieldReferencesNameAKindAViewAndAFieldNumber) {
  const struct {
    const char* body;
    bool ok;
    const char* kind;
    const char* view;
    int field;
  } cases[] = {
      {"range:options.fleming/1029", true, "range", "options.fleming", 1029},
      {"default:tool/1356", true, "default", "tool", 1356},
      {"caption:layer.general_rock/1283", true, "caption", "layer.general_rock", 1283},
      {"message:options.fleming/1029", true, "message", "options.fleming", 1029},
      {"range:options.fleming", false, "", "", 0},        // no field
      {"range:/1029", false, "", "", 0},                  // no view
      {"range:options.fleming/Ke", false, "", "", 0},     // a caption is no field number
      {"limits:options.fleming/1029", false, "", "", 0},  // no such kind
      {"range:Options/1029", false, "", "", 0},           // views are lower case
  };
  // An ASSERT is used so that the first body parsed the wrong way stops the loop, before its
  // fields are read.
  for (const auto& c : cases) {
    FieldReference ref;
    ASSERT_EQ(parse_field_reference(c.body, ref), c.ok) << c.body;
    if (!c.ok) continue;
    EXPECT_EQ(ref.kind, c.kind);
    EXPECT_EQ(ref.view, c.view);
    EXPECT_EQ(ref.field, c.field);
  }
  // Only field kinds are collected, each once: the {{value:}} is skipped, the repeated range:a/1
  // appears once, and message:b is kept even though it has no field number.
  EXPECT_EQ(field_references("{{range:a/1}} and {{value:x}}, {{caption:a/1}}, {{range:a/1}}, {{message:b}}"),
            (std::set<std::string>{"range:a/1", "caption:a/1", "message:b"}));
}

TEST(ManualText, FieldPlaceholdersTakeTheProgramsTexts) {
  const std::map<std::string, std::string> fields = {
      {"caption:options.fleming/1029", "Number of pile elements"}, {"range:options.fleming/1029", "30 to 200"}};
  std::vector<std::string> problems;
  // No program values are passed, so the field texts alone fill the row; they are looked up by the
  // whole body, kind and view included.
  EXPECT_EQ(expand_placeholders("| {{caption:options.fleming/1029}} | {{range:options.fleming/1029}} |", {}, fields,
                                "x.md", problems),
            "| Number of pile elements | 30 to 200 |");
  EXPECT_TRUE(problems.empty());
  const std::string unknown = "{{default:options.fleming/1029}}";
  // A kind missing from the fields map leaves the placeholder unchanged and adds exactly one
  // problem.
  EXPECT_EQ(expand_placeholders(unknown, {}, fields, "x.md", problems), unknown);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "x.md: {{default:options.fleming/1029}}: no such field in the program's view");
}

// What the program says, typed by hand, is found: a field named without {{caption:}}, a number outside
// placeholders in a Range, Default or Limit column, a refusal message outside {{message:}}. Words in those
// columns, numbers in other columns and tables, and placeholders are not.
TEST(ManualText, RangesCaptionsAndMessagesTypedByHandAreFound) {
  const std::string text =
      "# Chapter\n"                                                                    // 1
      "\n"                                                                             // 2
      "| Field | Unit | Range | Default |\n"                                            // 3
      "|---|---|---|---|\n"                                                            // 4
      "| {{caption:v/1}} | m | {{range:v/1}} | {{default:v/1}} |\n"                     // 5
      "| Ke | - | 0.01 to 50 | {{default:v/2}} |\n"                                     // 6: caption, range
      "| Units: {{caption:v/3}} | - | one of three | on or off |\n"                      // 7
      "| {{caption:v/4}} | kPa | at least {{range:v/4}} | 1000.0 |\n"                   // 8: default
      "\n"                                                                             // 9
      "| Quantity | Value |\n"                                                          // 10
      "|---|---|\n"                                                                    // 11
      "| Pile length L | 10 m |\n"                                                     // 12
      "\n"                                                                             // 13
      "| Item | Limit |\n"                                                              // 14
      "|:--|--:|\n"                                                                    // 15
      "| Layers | at most {{value:limit.layers}} |\n"                                   // 16
      "| Nodes | 301 |\n"                                                              // 17: limit
      "\n"                                                                             // 18
      "The field says \"Layer Thickness\" needs a number from 0.5 to 100.\n"           // 19: message
      "It says {{message:v/5}} and \"N\" needs a whole number.\n"                      // 20: message
      "Typing 0.5 to 100 in prose is not a table.\n";                                  // 21
  std::vector<std::string> problems;
  find_hand_typed(text, "c.md", problems);
  std::vector<std::string> lines;
  for (const auto& p : problems) lines.push_back(p.substr(0, p.find(':', 6)));
  EXPECT_EQ(lines, (std::vector<std::string>{"c.md: line 6", "c.md: line 6", "c.md: line 8", "c.md: line 17",
                                             "c.md: line 19", "c.md: line 20"}))
      << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace borvane::manual
