// The manual's field texts as the program's dialogs give them.

#include "manual_fields.h"

#include <gtest/gtest.h>

#include "kit/kit.h"

namespace borvane::manual {
namespace {

class ManualFields : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kit::init(kit::Mode::test)); }
  void TearDown() override { kit::init(kit::Mode::test); }
};

// Each view opens its dialog as the program does for a new project; the texts are what the program shows
// and checks there (worked out by hand from the dialogs' ranges, captions and messages and from the
// new-project defaults, not read from the code).
TEST_F(ManualFields, TextsAreTheRangesDefaultsCaptionsAndMessagesTheDialogsShow) {
  const std::map<std::string, std::string> expected = {
      {"range:options.fleming/1029", "30 to 200"},
      {"default:options.fleming/1029", "100"},
      {"message:options.fleming/1029", "\"Number of pile elements\" needs a whole number from 30 to 200."},
      {"caption:options.fleming/1326", "Effective Length Coefficient, Ke"},
      {"range:options.fleming/1326", "0.01 to 50"},
      // Kulhawy and Carter's friction-angle range stays on the field when Fleming's method is chosen after it.
      {"range:options.fleming_after_kulhawy_carter/1326", "0 to 100"},
      {"caption:options.kulhawy_carter/1326", "Friction Angle of Rock-Shaft Interface (Deg)"},
      {"range:pile/1084", "at least 0.0001"},
      {"range:pile/1085", "any"},
      {"range:layer.general_rock/1015", "0.5 to 100"},
      {"message:layer.general_rock/1015", "\"Layer Thickness\" needs a number from 0.5 to 100."},
      {"default:layer.general_rock/1282", "1000.0"},
      {"default:layer.general_rock/1283", "90000.0"},
      {"range:layer.general_rock/1283", "0.001 to 90000"},
      {"caption:tool/1353", "Horizontal Force, H"},
      {"caption:tool.planar/1353", "Horizontal Force per Unit Length, H"},
      {"range:tool/1362", "0.1 to 5"},
  };
  std::set<std::string> references;
  for (const auto& [body, text] : expected) references.insert(body);
  std::vector<std::string> problems;
  EXPECT_EQ(program_field_texts(references, 0, nullptr, problems), expected);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// A reference to a view or a field the program does not have is a problem and gets no text.
TEST_F(ManualFields, UnknownViewsAndFieldsAreProblems) {
  std::vector<std::string> problems;
  const auto texts = program_field_texts({"range:nowhere/1029", "range:pile/99999", "range:pile", "range:pile/1084"},
                                         0, nullptr, problems);
  EXPECT_EQ(texts, (std::map<std::string, std::string>{{"range:pile/1084", "at least 0.0001"}}));
  ASSERT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("not KIND:VIEW/FIELD"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("no view \"nowhere\""), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("has no field 99999"), std::string::npos) << problems[2];
}

}  // namespace
}  // namespace borvane::manual
