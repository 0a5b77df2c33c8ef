/*
 * Tests the p-y curve code table. py_curve_code turns the double held in slot 6 into an integer
 * code. Per-code lookups then give the list item, the report text, the position in the clay, sand
 * and rock model lists, the resistance input slots, the curve parameters a and b, and the report
 * lines. Codes outside the table must come back as nullptr, an empty optional, position 0 or
 * parameter 0.0.
 */
#include "model/py_curve_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace borvane::model {
namespace {

// Conversion truncates toward zero, so -21.7 gives -21. Anything outside the int32 range, along
// with NaN and infinity, gives 0. So 2147483648.0, one past the maximum, yields 0, while
// -2147483648.0, exactly the minimum, is kept.
TEST(PyCurveCodes, SlotSixIsTruncatedTowardZero) {
  const struct {
    double slot6;
    std::int32_t code;
  } cases[] = {
      {21.0, 21},          {21.9, 21},       {-0.5, 0},        {-21.7, -21},
      {52.999, 52},        {0.0, 0},         {2147483647.0, 2147483647},
      {2147483648.0, 0},   {-2147483648.0, -2147483647 - 1}, {-2147483649.0, 0},
      {1e300, 0},          {std::nan(""), 0}, {std::numeric_limits<double>::infinity(), 0},
      {-std::numeric_limits<double>::infinity(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(py_curve_code(c.slot6), c.code) << c.slot6;
}

// Every column of the code table, against the model lists, the resistance-input table, the curve
// parameters a and b, and the input report's texts and parameter lines.
TEST(PyCurveCodes, TableColumns) {
  struct Row {
    std::int32_t code;
    const char* list_item;
    const char* report_text;
    // The loop indexes this with list - 2, so kClay must be 2 and kRock 4 for the three entries.
    std::array<int, 3> positions;  // clay, sand, rock list
    // A slot of 0 means no input, and a "+" after the strength slot means strength_increases is
    // set.
    const char* inputs;            // strength slot (+ if it increases), parameter 1 and 2 slots
    int a_slot, b_slot;
    const char* report_lines;      // slot:descriptor of each parameter line, in order
  };
  const Row rows[] = {
      {11, "", "Air", {0, 0, 0}, "0 0 0", 0, 0, "1:(F7.2)"},
      {12, "", "Water", {0, 0, 0}, "0 0 0", 0, 0, "1:(F7.2)"},
      {21, "Soft Clay (API)", "API Soft Clay", {1, 0, 0}, "2+ 3 4", 0, 0,
       "1:(F7.2) 2:(F7.2) 7:(F7.2) 3:(F7.3) 4:(F7.3)"},
      {22, "Soft Clay (Matlock)", "Soft Clay (Matlock)", {2, 0, 0}, "2+ 3 4", 0, 0,
       "1:(F7.2) 2:(F7.2) 7:(F7.2) 3:(F7.3) 4:(F7.2)"},
      {23, "Stiff Clay without Water (Reese)", "Stiff Clay without water (Reese)", {3, 0, 0},
       "2+ 3 4", 0, 0, "1:(F7.2) 2:(F7.2) 7:(F7.2) 3:(F8.5) 4:(F8.5)"},
      {24, "Modified Stiff Clay without Water", "Modified Stiff Clay without water (Brown)",
       {4, 0, 0}, "2+ 3 4", 5, 0, "1:(F7.2) 2:(F7.2) 7:(F7.2) 3:(F8.5) 4:(F8.5) 5:(F10.2)"},
      {25, "Stiff Clay with Water (Reese)", "Stiff Clay with water (Reese)", {5, 0, 0}, "2+ 3 0",
       5, 0, "1:(F7.2) 2:(F7.2) 7:(F7.2) 3:(F8.5) 5:(F10.2)"},
      {31, "Sand (API)", "API Sand", {0, 1, 0}, "2 0 0", 5, 0, "1:(F7.2) 2:(F7.2) 5:(F10.2)"},
      {32, "Sand (Reese)", "Sand (Reese)", {0, 2, 0}, "2 0 0", 5, 0, "1:(F7.2) 2:(F7.2) 5:(F10.2)"},
      {33, "Liquefied Sand", "Liquefied Sand", {0, 3, 0}, "2 0 0", 0, 0, ""},
      {41, "Weak Rock - Reese", "Weak Rock (Reese)", {0, 0, 1}, "2+ 5 3", 4, 5,
       "1:(F7.2) 2:(F7.2) 7:(F7.2) 3:(F10.5) 4:(F10.2) 5:(F7.2)"},
      {42, "Strong Rock", "Strong Rock", {0, 0, 2}, "2+ 0 0", 0, 0, "1:(F7.2) 2:(F7.2)"},
      {43, "Massive Rock", "Massive Rock", {0, 0, 3}, "2+ 3 5", 4, 0,
       "1:(F7.2) 2:(F7.2) 4:(F10.2) 8:(F7.2)"},
      {44, "Weak Rock - Fragio", "", {0, 0, 4}, "2+ 0 0", 4, 5, ""},
      {51, "Elastic-Plastic", "Elastic-Plastic Model", {6, 4, 5}, "by soil type", 4, 5,
       "1:(F7.2) 2:(F7.2) 4:(F10.2) 5:(F7.2) 8:(F10.2)"},
      {52, "Elastic", "Elastic Model", {7, 5, 6}, "0 0 4", 4, 5, "1:(F7.2) 4:(F10.2) 8:(F10.2)"},
  };
  // Matching the table's size to the rows ensures every table entry is checked below.
  ASSERT_EQ(py_curve_code_table().size(), std::size(rows));
  auto inputs_text = [](const PyModelInputSlots& s) {
    return std::to_string(s.strength_slot) + (s.strength_increases ? "+ " : " ") +
           std::to_string(s.parameter1_slot) + " " + std::to_string(s.parameter2_slot);
  };
  for (const Row& r : rows) {
    const PyCurveCodeInfo* info = find_py_curve_code(r.code);
    ASSERT_NE(info, nullptr) << r.code;
    EXPECT_EQ(info->list_item, r.list_item) << r.code;
    EXPECT_EQ(info->report_text, r.report_text) << r.code;
    for (int list = PyModelList::kClay; list <= PyModelList::kRock; ++list) {
      EXPECT_EQ(py_model_list_position(r.code, list), r.positions[list - 2]) << r.code;
    }
    // Code 51's slots depend on the soil type and are checked separately. Every other code must
    // give the same slots for every soil type tried, including 1 and 7.
    if (std::string(r.inputs) != "by soil type") {
      for (const int soil_type : {1, 2, 3, 4, 7}) {
        ASSERT_TRUE(py_model_input_slots(r.code, soil_type)) << r.code;
        EXPECT_EQ(inputs_text(*py_model_input_slots(r.code, soil_type)), r.inputs) << r.code;
      }
    }
    std::array<double, kLayerParams> slots{};
    // Slot s holds 10 × (s + 1), so a result of 10n names 1-based slot n. Code 41 takes a from
    // slot 4 (40) and b from slot 5 (50), and a result of 0.0 means the code has no such
    // parameter.
    for (int s = 0; s < kLayerParams; ++s) slots[s] = 10.0 * (s + 1);
    EXPECT_EQ(py_curve_parameter_a(r.code, slots), 10.0 * r.a_slot) << r.code;
    EXPECT_EQ(py_curve_parameter_b(r.code, slots), 10.0 * r.b_slot) << r.code;
    std::string lines;
    for (const PyReportLine& line : info->report_lines) {
      if (!lines.empty()) lines += " ";
      lines += std::to_string(line.slot) + ":" + std::string(line.descriptor);
      // Each report caption must end with a colon.
      EXPECT_EQ(line.caption.back(), ':') << r.code;
    }
    EXPECT_EQ(lines, r.report_lines) << r.code;
  }
  // Elastic-plastic takes its resistance inputs from the soil type: clay, sand or weak rock.
  EXPECT_EQ(inputs_text(*py_model_input_slots(51, 2)), "2+ 3 4");
  EXPECT_EQ(inputs_text(*py_model_input_slots(51, 3)), "2 0 0");
  EXPECT_EQ(inputs_text(*py_model_input_slots(51, 4)), "2+ 5 0");
  EXPECT_FALSE(py_model_input_slots(51, 1));
  EXPECT_FALSE(py_model_input_slots(51, 5));
  // A few captions in full.
  EXPECT_EQ(find_py_curve_code(41)->report_lines[2].caption,
            "Increase rate of unconfined compressive strength with depth (MPa/m):");
  EXPECT_EQ(find_py_curve_code(52)->report_lines[1].caption, "Spring Constant (kPa):");
  EXPECT_EQ(find_py_curve_code(51)->report_lines[3].caption, "Poisson's Ratio:");
  EXPECT_EQ(find_py_curve_code(25)->report_lines[3].caption, "E50 Parameter:");
}

TEST(PyCurveCodes, CodesOutsideTheSetAreUnknown) {
  const std::array<double, kLayerParams> slots{1, 2, 3, 4, 5, 6, 7, 8};
  // These include the gaps inside each code group, such as 26, 34 and 45, and a negative code.
  for (const std::int32_t code : {0, 10, 13, 20, 26, 30, 34, 40, 45, 50, 53, 100, -11}) {
    EXPECT_EQ(find_py_curve_code(code), nullptr) << code;
    EXPECT_FALSE(py_model_input_slots(code, 2)) << code;
    EXPECT_EQ(py_model_list_position(code, PyModelList::kClay), 0) << code;
    EXPECT_EQ(py_curve_parameter_a(code, slots), 0.0) << code;
    EXPECT_EQ(py_curve_parameter_b(code, slots), 0.0) << code;
  }
  // Code 51 appears in all three lists, but 1 and 5 are not list numbers, so they give position 0.
  EXPECT_EQ(py_model_list_position(51, 1), 0);
  EXPECT_EQ(py_model_list_position(51, 5), 0);
}

}  // namespace
}  // namespace borvane::model
