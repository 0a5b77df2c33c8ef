// The socket tool as a user drives it through the main loop: Tool > Skarvel, the method radios,
// typing, Analyze, Apply and the close box. Expected texts are the analysis' hand-checked values
// (tests/sockettool/socket_tool_reference.py).

#include <string>

#include "app/shell_fixture.h"
#include "kit/field_access.h"
#include "kit/graphics.h"

namespace borvane::app::test_support {
namespace {

constexpr int kTool = 147;

class SocketToolDialog : public ShellTest {
 protected:
  void open_tool() {
    trigger(40056);
    ASSERT_TRUE(kit::dialog_is_shown(kTool));
  }
  void choose(int radio) { click(kTool, radio); }
  void type(int field, const std::string& text) {
    ASSERT_TRUE(kt::type_into(kTool, field, text)) << field;
    pump();
  }
  std::string result() { return kit::get_string(kTool, 1358); }
  std::string shown(int field) { return kt::field_text(kTool, field); }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const auto& p : kit::graphics_testing::recorded_texts(kit::Target::field(kTool, 1357))) out.push_back(p.text);
    return out;
  }
  bool picture_has(const std::string& t) {
    for (const auto& s : texts())
      if (s.find(t) != std::string::npos) return true;
    return false;
  }
};

const int kPlanarControls[] = {1203, 1347, 1292, 1207, 1348, 1294, 1208, 1349, 1296, 1209, 1355, 1298, 1210,
                               1363, 1300, 1211, 1364, 1302, 1212, 1365, 1304, 1213, 1366, 1306, 1151, 1152};

TEST_F(SocketToolDialog, FirstOpeningShowsTheLateralCaseAboveZeroShear) {
  open_tool();
  EXPECT_EQ(kt::dialog_title(kTool), "Skarvel - Lateral Capacity Analysis for Rock Socket");
  EXPECT_EQ(kit::get_radio(kTool, 1193), 1);
  EXPECT_EQ(kit::get_radio(kTool, 1198), 1);
  EXPECT_TRUE(kt::field_enabled(kTool, 1198));
  EXPECT_TRUE(kt::field_enabled(kTool, 1367));
  EXPECT_FALSE(kt::field_enabled(kTool, 1346));
  EXPECT_FALSE(kt::field_enabled(kTool, 1368));
  for (int id : kPlanarControls) EXPECT_FALSE(kt::field_visible(kTool, id)) << id;
  EXPECT_EQ(shown(1362), "1.00");
  EXPECT_EQ(shown(1205), "1000.00");
  EXPECT_EQ(shown(1353), "150.00");
  EXPECT_EQ(shown(1354), "250.00");
  EXPECT_EQ(shown(1356), "0.50");
  EXPECT_EQ(kit::get_string(kTool, 1340), "Horizontal Force, H");
  EXPECT_EQ(kit::testing::accessible_name(kTool, 1353), "Horizontal Force, H");
  EXPECT_EQ(kit::testing::accessible_name(kTool, 1354), "Bending Moment, BM");
  EXPECT_EQ(kit::get_string(kTool, 1341), "kN");
  EXPECT_EQ(kit::get_string(kTool, 1342), "Bending Moment, BM");
  EXPECT_EQ(kit::get_string(kTool, 1343), "kN.m");
  EXPECT_EQ(result(), "Click Analyze Button for Pile Length Calculation");
  EXPECT_TRUE(picture_has("Pile Length, L"));
  // The lateral force points right: its head lies right of the pile axis.
  bool head_right = false;
  for (const auto& p : kit::graphics_testing::recorded(kit::Target::field(kTool, 1357)))
    if (p.kind == kit::graphics_testing::Kind::triangle && p.points.size() == 3 && p.points[2].x == 3.0f &&
        p.points[2].y == 17.4375f)
      head_right = true;
  EXPECT_TRUE(head_right);
}

TEST_F(SocketToolDialog, MethodChangesLayOutTheCaseAndResetTheCommonInputs) {
  open_tool();
  type(1362, "2.0");
  choose(1338);  // planar, specified dip
  for (int id : kPlanarControls) EXPECT_TRUE(kt::field_visible(kTool, id)) << id;
  EXPECT_EQ(shown(1347), "20.00");
  EXPECT_EQ(shown(1348), "0.00");
  EXPECT_EQ(shown(1364), "30.00");
  EXPECT_EQ(shown(1366), "20.00");
  EXPECT_EQ(shown(1362), "1.00");  // D back at its default
  EXPECT_FALSE(kt::field_enabled(kTool, 1198));
  EXPECT_TRUE(kt::field_enabled(kTool, 1346));
  EXPECT_EQ(kit::get_string(kTool, 1340), "Horizontal Force per Unit Length, H");
  EXPECT_EQ(kit::get_string(kTool, 1343), "kN.m/m");
  // The caption put renames its field: H and BM are found by their per-unit-length captions.
  EXPECT_EQ(kit::testing::field_named(kTool, "Horizontal Force per Unit Length, H"), 1353);
  EXPECT_EQ(kit::testing::field_named(kTool, "Bending Moment per Unit Length, BM"), 1354);
  EXPECT_EQ(result(), "");
  EXPECT_TRUE(picture_has("Theta = 20.00 degree"));
  choose(1368);  // critical dip: only the Theta triple hides
  for (int id : {1213, 1366, 1306}) EXPECT_FALSE(kt::field_visible(kTool, id)) << id;
  EXPECT_TRUE(kt::field_visible(kTool, 1365));
  EXPECT_FALSE(picture_has("Theta = "));
  // PhiR survives a trip to lateral bearing, and closing and reopening.
  type(1364, "35");
  choose(1193);
  for (int id : kPlanarControls) EXPECT_FALSE(kt::field_visible(kTool, id)) << id;
  EXPECT_EQ(kit::get_string(kTool, 1340), "Horizontal Force, H");
  EXPECT_EQ(kit::testing::accessible_name(kTool, 1353), "Horizontal Force, H");
  EXPECT_EQ(kit::testing::accessible_name(kTool, 1354), "Bending Moment, BM");
  inject(kit::kPushButton, kTool, 2);  // the close box
  EXPECT_FALSE(kit::dialog_is_shown(kTool));
  open_tool();
  EXPECT_EQ(kit::get_radio(kTool, 1193), 1);
  EXPECT_EQ(kit::get_radio(kTool, 1346), 2);  // the dip choice is kept
  choose(1338);
  EXPECT_EQ(kit::get_double(kTool, 1364).value, 35.0);  // the typed value, kept
  // The debug lines of a method change (the kit writes "caption=value", the caption's blanks trimmed).
  const auto lines = kt::debug_lines();
  const std::vector<std::string> tail(lines.end() - 4, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"AA ==2", "BB ==1", "CC ==2", "ISET ==4"}));
}

TEST_F(SocketToolDialog, AnalyzeAndApplyShowTheFourCasesResults) {
  struct Row {
    int radio;
    std::string text;
    std::string in_figure;
  };
  const Row rows[] = {
      {1198,
       "Analysis for Lateral Bearing Failure for Socket Top above Point of Zero Shear\r\n"
       "Required Rock Socket Length = 1.78 m",
       "Hong Kong Geoguide Method for Rock - Figure 52"},
      {1367,
       "Analysis for Lateral Bearing Failure for Socket Top below Point of Zero Shear\r\n"
       "Required Rock Socket Length = 1.18 m",
       "Hong Kong Geoguide Method for Rock - Figure 53"},
      {1346,
       "Analysis for Planar Discontinuity Controlled Failure with Specified Dip Angle of Discontinuity\r\n"
       "Required Rock Socket Length, dr = 5.44 m\r\nF1                   = 521.54 kN\r\n"
       "F2                   = 371.54 kN",
       "dr = 5.44 m"},
      {1368,
       "Analysis for Planar Discontinuity Controlled Failure with Critical Dip Angle of Discontinuity\r\n"
       "Required Rock Socket Length, dr = 5.53 m\r\nCritical Dip Angle   = 27.50 degree\r\n"
       "F1                   = 520.61 kN;     F2                   = 370.61 kN",
       "Theta = 27.50 degree"},
  };
  open_tool();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.radio);
    if (r.radio == 1346) choose(1338);
    choose(r.radio);
    click(kTool, 1351);
    EXPECT_EQ(result(), r.text);
    EXPECT_TRUE(picture_has(r.in_figure));
    kit::put_string(kTool, 1358, "");
    click(kTool, 1352);  // Apply: the same text
    EXPECT_EQ(result(), r.text);
    EXPECT_EQ(shown(1356), "0.500");
    EXPECT_EQ(shown(1362), "1.00");
  }
  // Typed inputs: D 2 m above zero shear gives p = RF qu D = 1000 kN/m, H / p = 0.15 m and
  // L = 0.15 + sqrt(2 * 0.15^2 + 4 * 250 / 1000) = 1.17225 m; qu D = 2000 kN/m.
  choose(1193);
  choose(1198);
  type(1362, "2");
  click(kTool, 1351);
  EXPECT_EQ(result(),
            "Analysis for Lateral Bearing Failure for Socket Top above Point of Zero Shear\r\n"
            "Required Rock Socket Length = 1.17 m");
  EXPECT_TRUE(picture_has("Calculated Pile Length, L = 1.17 m"));
  EXPECT_TRUE(picture_has("Qu x D = 2000.00 kN/m"));
  EXPECT_TRUE(picture_has("Pile Diameter = 2.00 m"));
}

TEST_F(SocketToolDialog, FailuresShowTheReasonAndTheSketchAndBadTypingIsRefused) {
  open_tool();
  choose(1338);
  type(1356, "1.0");
  type(1366, "60");
  click(kTool, 1351);
  EXPECT_NE(result().find("No valid socket length: "), std::string::npos);
  EXPECT_TRUE(picture_has("Input Properties:"));
  EXPECT_FALSE(picture_has("Results Summary:"));
  type(1366, "20");
  click(kTool, 1351);
  EXPECT_TRUE(picture_has("Results Summary:"));
  // PhiR 95 lies inside the field's range but is no friction angle: the analysis' reason and the sketch.
  choose(1368);
  type(1364, "95");
  click(kTool, 1351);
  EXPECT_EQ(result(),
            "Analysis for Planar Discontinuity Controlled Failure with Critical Dip Angle of Discontinuity\r\n"
            "No valid socket length: PhiR must be greater than 0 and less than 90 degrees.");
  EXPECT_TRUE(picture_has("Input Properties:"));
  EXPECT_FALSE(picture_has("Results Summary:"));
  type(1364, "30");
  choose(1346);
  type(1366, "20");
  click(kTool, 1351);
  EXPECT_TRUE(picture_has("Results Summary:"));
  // Typing that is no number in range: the message names the field by its caption and the range in
  // force (the tool's ranges: D 0.1 to 5 m, qu 0.001 to 9e7, Beta 0 to 60 degrees), the field gets the
  // focus and keeps what was typed, and no earlier result stays beside it: no result text, the sketch.
  struct Refused {
    int field;
    const char* typed;
    const char* message;
  };
  const Refused refused[] = {
      {1362, "abc", "\"Pile Diamter / Width, D\" needs a number from 0.1 to 5."},
      {1205, "1e8", "\"Ultimate Lateral Bearing Capacity of Rock, qu\" needs a number from 0.001 to 90000000."},
      {1365, "61", "\"Inclination Angle of Rock Surface, Beta\" needs a number from 0 to 60."},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.field);
    const std::string kept = shown(r.field == 1362 ? 1205 : 1362);
    kt::clear_questions();
    kt::answer_message_box(kit::Answer::ok);
    type(r.field, r.typed);
    click(kTool, 1352);  // Apply refuses as Analyze does, and puts nothing back
    ASSERT_EQ(kt::questions().size(), 1u);
    EXPECT_EQ(kt::questions()[0].title, "Skarvel - Lateral Capacity Analysis for Rock Socket");
    EXPECT_EQ(kt::questions()[0].text, r.message);
    EXPECT_EQ(kit::testing::focused_field(), (kit::testing::FieldRef{kTool, r.field}));
    EXPECT_EQ(result(), "");
    EXPECT_TRUE(picture_has("Input Properties:"));
    EXPECT_FALSE(picture_has("Results Summary:"));
    EXPECT_EQ(shown(r.field), r.typed);
    EXPECT_EQ(shown(r.field == 1362 ? 1205 : 1362), kept);
    type(r.field, r.field == 1362 ? "1.00" : r.field == 1205 ? "1000.00" : "0.00");
    click(kTool, 1351);
    ASSERT_TRUE(picture_has("Results Summary:"));
  }
  // A field the case hides is not read: Beta's bad text does not stop the lateral case.
  type(1365, "61");
  choose(1193);
  kt::clear_questions();
  click(kTool, 1351);
  EXPECT_TRUE(kt::questions().empty());
  EXPECT_FALSE(result().empty());
  EXPECT_EQ(result().find("No valid"), std::string::npos);
}

// After a good analysis, D typed as "abc": Analyze and Apply refuse it with the field's message, and the
// result text and the result figure go; the case's sketch shows as after a method change. The defaults
// give p = RF qu D = 0.5 x 1000 x 1 = 500 kN/m, H / p = 0.3 m and L = 0.3 + sqrt(2 x 0.3^2 + 4 x 250 / 500)
// = 1.7765 m.
TEST_F(SocketToolDialog, RefusedInputClearsTheEarlierResult) {
  open_tool();
  for (int button : {1351, 1352}) {
    SCOPED_TRACE(button);
    type(1362, "1.00");
    click(kTool, 1351);
    ASSERT_EQ(result(),
              "Analysis for Lateral Bearing Failure for Socket Top above Point of Zero Shear\r\n"
              "Required Rock Socket Length = 1.78 m");
    ASSERT_TRUE(picture_has("Calculated Pile Length, L = 1.78 m"));
    kt::clear_questions();
    kt::answer_message_box(kit::Answer::ok);
    type(1362, "abc");
    click(kTool, button);
    ASSERT_EQ(kt::questions().size(), 1u);
    EXPECT_EQ(kt::questions()[0].text, "\"Pile Diamter / Width, D\" needs a number from 0.1 to 5.");
    EXPECT_EQ(result(), "");
    EXPECT_TRUE(picture_has("Pile Length, L"));
    for (const char* figure : {"Calculated Pile Length", "Qu x D", "Hong Kong Geoguide"})
      EXPECT_FALSE(picture_has(figure)) << figure;
    EXPECT_EQ(shown(1362), "abc");
  }
}

// The debug lines of a planar analysis, by the iteration's order: "Option = ", then per Newton step three
// evaluations, "F1 = ", "Tempd1 = " and "Eps = "; one more evaluation at the final length; and the
// figure's "D1 = " (that final length) before its text block. With the critical dip every evaluation
// scans 120 dips, a "theta0 = " and an "F0 = " line each; with a given dip nothing is scanned.
TEST_F(SocketToolDialog, DebugLinesFollowTheIteration) {
  struct Case {
    int dip_radio;
    const char* option_line;
    std::size_t scan_lines;
  };
  for (const Case& c : {Case{1346, "Option ==1", 0}, Case{1368, "Option ==2", 240}}) {
    SCOPED_TRACE(c.option_line);
    open_tool();
    choose(1338);
    choose(c.dip_radio);
    kt::set_debug_output(true);
    kt::clear_records();
    click(kTool, 1351);
    kt::set_debug_output(false);
    const std::vector<std::string> lines = kt::debug_lines();
    auto starts = [&](std::size_t i, const char* prefix) {
      return i < lines.size() && lines[i].rfind(prefix, 0) == 0;
    };
    auto scans_at = [&](std::size_t i) {
      for (std::size_t k = 0; k < c.scan_lines; ++k)
        if (!starts(i + k, k % 2 == 0 ? "theta0 =" : "F0 =")) return false;
      return true;
    };
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.option_line);
    std::size_t i = 1;
    int steps = 0;
    std::string last_d1;
    while (scans_at(i) && scans_at(i + c.scan_lines) && scans_at(i + 2 * c.scan_lines) &&
           starts(i + 3 * c.scan_lines, "F1 =")) {
      i += 3 * c.scan_lines + 1;
      ASSERT_TRUE(starts(i, "Tempd1 =")) << i;
      last_d1 = lines[i].substr(std::string("Tempd1 =").size());
      ASSERT_TRUE(starts(i + 1, "Eps =")) << i;
      i += 2;
      ++steps;
    }
    EXPECT_GE(steps, 2);
    EXPECT_LE(steps, 24);
    EXPECT_TRUE(scans_at(i));
    i += c.scan_lines;
    ASSERT_EQ(lines.size(), i + 1);
    EXPECT_EQ(lines[i], "D1 =" + last_d1);
    inject(kit::kPushButton, kTool, 2);  // the close box
  }
}

// With every control shown (the specified dip), each field is found by the caption the user reads beside
// it, the radio buttons by their own texts, the picture and the result text by their names.
TEST_F(SocketToolDialog, EveryShownFieldIsFoundByItsCaption) {
  open_tool();
  choose(1338);
  const std::pair<int, int> caption_and_edit[] = {
      {1360, 1362}, {1204, 1205}, {1203, 1347}, {1207, 1348}, {1208, 1349}, {1209, 1355}, {1210, 1363},
      {1211, 1364}, {1212, 1365}, {1213, 1366}, {1340, 1353}, {1342, 1354}, {1345, 1356}};
  for (const auto& [caption, edit] : caption_and_edit)
    EXPECT_EQ(kit::testing::field_named(kTool, kit::get_string(kTool, caption)), edit) << caption;
  for (int radio : {1193, 1198, 1367, 1338, 1346, 1368})
    EXPECT_EQ(kit::testing::field_named(kTool, kit::get_string(kTool, radio)), radio);
  EXPECT_EQ(kit::testing::field_named(kTool, "Figure"), 1357);
  EXPECT_EQ(kit::testing::field_named(kTool, "Analysis Results"), 1358);
}

TEST_F(SocketToolDialog, ResourceKindsTextsAndDefaults) {
  open_tool();
  EXPECT_EQ(kit::get_string(kTool, 1360), "Pile Diamter / Width, D");
  EXPECT_EQ(kit::get_string(kTool, 1368), "Seaching for Critical Dip Angle of Discontinuity");
  EXPECT_EQ(kit::get_string(kTool, 1078), "Methods for Lateral Capacity of Rock Sockets");
  EXPECT_EQ(kt::field_text_colour(kTool, 1358), (kit::Rgb{0, 0, 255}));
  EXPECT_EQ(kt::field_text_colour(kTool, 1078), (kit::Rgb{255, 0, 0}));
  EXPECT_TRUE(kt::field_font(kTool, 1202).bold);
  EXPECT_FALSE(kt::field_font(kTool, 1203).bold);
  EXPECT_TRUE(kt::field_font(kTool, 1203).wraps);
  // Enter presses Apply, the default button: Apply shows RF with three decimals.
  const std::vector<kit::FieldUse> uses = {
      {kTool, 1357, kit::FieldKind::picture}, {kTool, 1358, kit::FieldKind::text},
      {kTool, 1351, kit::FieldKind::button},  {kTool, 1352, kit::FieldKind::button},
      {kTool, 1362, kit::FieldKind::double_value}, {kTool, 1366, kit::FieldKind::double_value},
      {kTool, 1193, kit::FieldKind::radio}, {kTool, 1368, kit::FieldKind::radio},
      {kTool, 1151, kit::FieldKind::label}, {kTool, 1350, kit::FieldKind::group}};
  EXPECT_TRUE(kit::check_field_uses(uses).empty());
}

}  // namespace
}  // namespace borvane::app::test_support
