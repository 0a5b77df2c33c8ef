// Texts and colours of the "Analyze" dialog, as tables of codes.

#include <gtest/gtest.h>

#include "model/codes.h"
#include "results/run_messages.h"

namespace borvane::results {
namespace {

// The step number follows the text with no padding; 999 still prints as digits while 1000 prints
// as three asterisks, so the width stops at three digits.
TEST(RunMessages, ProgressStepFollowsTheTextDirectly) {
  const std::pair<int, const char*> cases[] = {
      {1, "Calculating.....Load Step 1"},   {9, "Calculating.....Load Step 9"},
      {10, "Calculating.....Load Step 10"}, {99, "Calculating.....Load Step 99"},
      {100, "Calculating.....Load Step 100"}, {999, "Calculating.....Load Step 999"},
      {1000, "Calculating.....Load Step ***"}};
  // Streaming the step after each expectation tags a failure with the case that broke it.
  for (const auto& [step, text] : cases) EXPECT_EQ(load_step_progress_text(step), text) << step;
}

// In these cases statuses 100, 200 and 400 give the blue success lines, while 101, 201, 401 and 0
// give the red failure lines.
TEST(RunMessages, AxialMessageByStatusAndCheckCode) {
  const std::string ok1 =
      "Analysis:\tAxial force analysis is successfully completed within the specified tolerance.";
  const std::string ok2 = "Results:\tClick OK Button to View Analysis Results";
  const std::string fail1 = "Warning:\tAxial force analysis cannot be completed within the specified tolerance.";
  const std::string fail2 =
      "Reason:\tThis may be caused by the excessive axial force at the pile head or other errors in the input "
      "file.";
  struct Case {
    int check;
    int status;
    std::string line1;
    std::string line2;
    kit::Rgb colour;
  };
  // Check code 0 leaves the message to the status; codes 21 to 25 each bring their own warning and
  // solution.
  const Case cases[] = {
      {0, 100, ok1, ok2, kMessageBlue},
      {0, 200, ok1, ok2, kMessageBlue},
      {0, 400, ok1, ok2, kMessageBlue},
      {0, 101, fail1, fail2, kMessageRed},
      {0, 201, fail1, fail2, kMessageRed},
      {0, 401, fail1, fail2, kMessageRed},
      {0, 0, fail1, fail2, kMessageRed},
      {21, 101, "Warning:\tOnly null-material layers are present. Calculation cannot proceed.",
       "Solution:\tReview the soil layer input file data.", kMessageRed},
      {22, 101, "Warning:\tThe whole pile length is within null-material layers.",
       "Solution:\tReview the pile length and soil layer input file data.", kMessageRed},
      {23, 101, "Warning:\tNull-material layers cannot be below the soil/rock layers with strength.",
       "Solution:\tReview the soil layer input file data.", kMessageRed},
      {24, 101, "Warning:\tPile length is greater than the total thickness of the input soil layers.",
       "Solution:\tReview the pile length and soil layer input file data.", kMessageRed},
      {25, 101,
       "Warning:\tSoil layer above the water table (Dry) cannot be below the soil layer below the water table "
       "(Wet).",
       "Solution:\tReview the watertable input file data.", kMessageRed},
      // A check code replaces the lines and the colour even with a success status.
      {24, 100, "Warning:\tPile length is greater than the total thickness of the input soil layers.",
       "Solution:\tReview the pile length and soil layer input file data.", kMessageRed},
      // Codes outside 21..25 leave the status' lines.
      {20, 100, ok1, ok2, kMessageBlue},
      {26, 401, fail1, fail2, kMessageRed},
  };
  // Each case builds the message from the two codes alone, with no layer table or outcome flags.
  for (const Case& c : cases) {
    const RunMessage m = axial_result_message(c.check, c.status);
    EXPECT_EQ(m.line1, c.line1) << c.check << "/" << c.status;
    EXPECT_EQ(m.line2, c.line2) << c.check << "/" << c.status;
    // ASSERT_TRUE ends the test when the colour is empty, so the dereference below never reads an
    // empty optional.
    ASSERT_TRUE(m.colour.has_value());
    EXPECT_EQ(*m.colour, c.colour) << c.check << "/" << c.status;
  }
  // The packed values the dialog's colour routine takes.
  EXPECT_EQ(kMessageBlue.packed(), 16711680);
  // The packed integers are checked exactly as the dialog's colour routine receives them.
  EXPECT_EQ(kMessageRed.packed(), 255);
}

// A run that computed the capacities but ran no settlement method for want of a design load says so;
// every other outcome keeps the message of its codes.
TEST(RunMessages, AxialMessageOfARunWithoutDesignLoad) {
  // These two lines replace the code lines only for the outcome the table below marks with true.
  const std::string load1 =
      "Warning:\tThe settlement analysis needs a design load above zero; only the capacities are computed.";
  const std::string load2 =
      "Solution:\tEnter the design load at the pile head (Axial Force) above zero; its direction is chosen by "
      "Loading Type.";
  struct Case {
    engine::RunOutcome outcome;
    bool names_the_load;
  };
  // Outcome fields run check code, run status, capacity_computed, without_design_load; the load
  // message appears only with check 0, a failure status and both flags true, so status 400 with
  // both flags keeps the success lines.
  const Case cases[] = {
      {{0, 101, true, true}, true},   {{0, 201, true, true}, true},  {{0, 401, true, true}, true},
      {{0, 101, true, false}, false}, {{0, 401, true, false}, false}, {{24, 101, false, true}, false},
      {{0, 101, false, true}, false}, {{0, 400, true, true}, false},
  };
  for (const Case& c : cases) {
    const auto& o = c.outcome;
    SCOPED_TRACE(std::to_string(o.check_code) + "/" + std::to_string(o.run_status) + "/" +
                 std::to_string(o.capacity_computed) + "/" + std::to_string(o.without_design_load));
    // An empty layer table is enough because no case carries the lighter-than-water code that
    // reads layer names.
    const RunMessage m = axial_result_message(o, model::LayerTable{});
    // Expected text for the other outcomes comes from the two-code form, so this test follows that
    // table instead of copying its strings.
    const RunMessage by_codes = axial_result_message(o.check_code, o.run_status);
    EXPECT_EQ(m.line1, c.names_the_load ? load1 : by_codes.line1);
    EXPECT_EQ(m.line2, c.names_the_load ? load2 : by_codes.line2);
    // Both colours are optionals, so the load case is compared as an optional holding red.
    EXPECT_EQ(m.colour, c.names_the_load ? kMessageRed : by_codes.colour);
  }
}

// A run refused for a layer below the water table no heavier than water names the layer (its number
// alone when it has no name) and the rule, in red.
TEST(RunMessages, AxialMessageNamesTheLayerLighterThanWater) {
  model::LayerTable layers;
  layers.layer_count = 3;
  // Only layer 2 is named, and its trailing spaces must not reach the message; layer 3 keeps an
  // empty name.
  layers.name[1] = "Loose Sand   ";
  const std::string solution =
      "Solution:\tBelow the water table the total unit weight must be greater than 10 kN/m^3 (the unit weight of "
      "water). Review the soil layer input file data.";
  // Layer 3 has no name, so its line gives the number alone without brackets.
  const std::pair<int, const char*> cases[] = {
      {2, "Warning:\tLayer 2 (Loose Sand) lies below the water table and is not heavier than water."},
      {3, "Warning:\tLayer 3 lies below the water table and is not heavier than water."},
  };
  for (const auto& [layer, line1] : cases) {
    // The outcome is the lighter-than-water code, failure status 101 and no capacity computed;
    // check_layer is set per case.
    engine::RunOutcome o{model::ProfileCheckCode::kLighterThanWater, 101, false};
    o.check_layer = layer;
    const RunMessage m = axial_result_message(o, layers);
    EXPECT_EQ(m.line1, line1);
    EXPECT_EQ(m.line2, solution);
    EXPECT_EQ(m.colour, kMessageRed);
  }
}

// The lines are trimmed of trailing spaces and joined by CR LF, earlier lines first, with nothing
// after the last one.
TEST(RunMessages, FieldTextJoinsTheLinesWithCrLf) {
  // A default RunMessageLines adds no earlier line, so only the message's two lines appear.
  model::RunMessageLines none;
  RunMessage m{"Warning:\tA.   ", "Solution:\tB.  ", kMessageRed};
  EXPECT_EQ(message_field_text(m, none), "Warning:\tA.\r\nSolution:\tB.");
  model::RunMessageLines earlier;
  earlier.count = 1;
  earlier.lines[0] = "Earlier line   ";
  EXPECT_EQ(message_field_text(m, earlier), "Earlier line\r\nWarning:\tA.\r\nSolution:\tB.");
}

// Code 107 is the success code: status 204 asks for OK, status 0 names the vertical force, and
// both stay blue.
TEST(RunMessages, LateralMessageByCodeAndStatus) {
  const std::string done = "Lateral force analysis is successfully completed within the specified tolerance.";
  struct Case {
    int code;
    int status;
    std::string line1;
    std::string line2;
    // The colour is optional here because an unknown code such as 0 gives empty lines and no
    // colour at all.
    std::optional<kit::Rgb> colour;
  };
  const Case cases[] = {
      {107, 204, done, "Click OK Button to View Analysis Results", kMessageBlue},
      {107, 0, done, "Applied vertical force is too high.", kMessageBlue},
      {105, 0, "Lateral force analysis cannot be completed within the specified tolerance.",
       "This may be caused by the insufficient load steps or errors in the input file.", kMessageRed},
      {106, 204, "Pile head deflection is larger than the specified allowable deflection.",
       "This may be caused by pile overloading or errors in the input file.", kMessageRed},
      {0, 204, "", "", std::nullopt},
  };
  for (const Case& c : cases) {
    const RunMessage m = lateral_result_message(c.code, c.status);
    EXPECT_EQ(m.line1, c.line1) << c.code;
    EXPECT_EQ(m.line2, c.line2) << c.code;
    // Comparing optionals directly also checks that no colour is set where none is expected.
    EXPECT_EQ(m.colour, c.colour) << c.code;
  }
}

}  // namespace
}  // namespace borvane::results
