// The method panels of the soil-layer dialog's "Advanced" page, each rendered into dialog 122 loaded on its
// own: list, rows (caption, unit, state, range, format, value), limits, curve options and notes, checked
// against the panels as the program's users know them.

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "input/method_panels.h"
#include "kit/field_access.h"
#include "kit/kit.h"
#include "kit/testing.h"

namespace borvane::input {
namespace {

namespace kt = kit::testing;
// Dialog 122 is the "Advanced" page, loaded on its own in SetUp so each test reads the panel
// fields without the soil-layer dialog around them.
constexpr int kPanel = 122;
// The three arrays run in parallel: row r of a panel is the caption kCaptions[r], the edit
// kEdits[r] and the unit caption kUnits[r]. A panel with fewer than five rows must hide all three
// fields of each unused row.
constexpr int kCaptions[] = {1262, 1263, 1264, 1272, 1274};
constexpr int kEdits[] = {1276, 1277, 1278, 1279, 1280};
constexpr int kUnits[] = {1284, 1285, 1265, 1273, 1275};

using Routine = void (*)(model::ProgramState&, int, const PanelInput&);

// One expected row of a panel. min and max are the range the edit field must report. format is the
// descriptor from which shown() works out the text the edit must hold.
struct Row {
  const char* caption = nullptr;  // nullptr: the row is hidden
  const char* unit = nullptr;     // nullptr: unit caption hidden
  double min = 0;
  double max = 0;
  const char* format = "";
};

// Records per panel how its curve options behave. The rock panels are marked by_socket, the case
// the rock-panel test below drives with socket methods other than 4.
enum class Curves { always, by_socket, captions_only };

// One panel as the tests expect it: the routine that lays it out, the code it records in
// method_panel, the method list and its selected position, the rows, the captions of the first t-z
// and q-w radios, and the notes.
struct Case {
  const char* name;
  Routine routine;
  int code;
  std::vector<std::string> items;
  int selected;
  // Set for user-defined panels. These hide the default box and the maximum-resistance limits and
  // leave those fields exactly as they were before the routine ran.
  bool user;
  std::vector<Row> rows;
  const char* tz;
  const char* qw;
  Curves curves;
  // The count of CRLF-separated lines the notes field 1254 must hold; first_note is the first of
  // them.
  int note_lines;
  const char* first_note;
};

// The method list each panel puts into drop list 1102, one list per installation and soil family.
const std::vector<std::string> kDriven = {"API Method", "USACE Method", "ICP Method", "User Defined"};
const std::vector<std::string> kBoredClay = {"FHWA Method", "User Defined"};
const std::vector<std::string> kBoredSand = {"FHWA Method - Sand", "FHWA Method - Gravelly Sand",
                                             "FHWA Method - Gravel", "User Defined"};
const std::vector<std::string> kRock = {"General Rock", "User Defined"};
// Note texts shared by several panels; each is a symbol, a TAB, then the sentence.
const char* const kAlphaNote = "Alpha\tis the adhesion factor used to calculate the ultimate shaft resistance.";
const char* const kBetaNote = "Beta\tis the shaft friction factor used to calculate the ultimate shaft resistance.";
const char* const kFsNote = "fs\tis the ultimate shaft resistance specified by the user.";
const char* const kOr = "O'Neill and Reese (1999)";

// The panels as users meet them (transcribed from the program's documentation of each panel).
const std::vector<Case>& cases() {
  // Built once on first call, as a function-local static, and returned by reference, so every test
  // walks the same sixteen cases without copying them.
  static const std::vector<Case> c = {
      {"clay_api", fill_method_panel_clay_api, 121, kDriven, 1, false, {{"Alpha", nullptr, 0.001, 5.0, "(F5.3)"}},
       "API (2002)", "API (2002)", Curves::always, 3, kAlphaNote},
      {"clay_usace", fill_method_panel_clay_usace, 123, kDriven, 2, false, {{"Alpha", nullptr, 0.001, 1.0, "(F5.3)"}},
       "Coyle and Reese (1966)", "Skempton (1951)", Curves::always, 3, kAlphaNote},
      {"clay_icp", fill_method_panel_clay_icp, 124, kDriven, 3, false,
       {{"YSR", nullptr, 0, 100, "(F5.1)"}, {"St", nullptr, 0, 100, "(F5.1)"}, {"Phi-f", "(Deg)", 0, 50, "(F5.1)"}},
       "Coyle and Reese (1966)", "Skempton (1951)", Curves::always, 5,
       "St\tis the clay strength sensitivity index = intact strength/remoulded strength."},
      {"sand_api", fill_method_panel_sand_api, 131, kDriven, 1, false,
       {{"Beta", nullptr, 0.001, 5.0, "(F5.3)"}, {"Nq", nullptr, 0.001, 1000, "(F6.1)"}}, "API (2002)", "API (2002)",
       Curves::always, 4, kBetaNote},
      {"sand_usace", fill_method_panel_sand_usace, 133, kDriven, 2, false,
       {{"Beta", nullptr, 0.001, 2.0, "(F5.3)"}, {"Nq", nullptr, 0.001, 1000, "(F6.1)"}},
       "Coyle and Sulaiman (1967)", "Vijayvergiya and Mosher (1984)", Curves::always, 4, kBetaNote},
      {"sand_icp", fill_method_panel_sand_icp, 134, kDriven, 3, false, {{"Phi-cv", "(deg)", 0.001, 50, "(F5.1)"}},
       "Coyle and Sulaiman (1967)", "Vijayvergiya and Mosher (1984)", Curves::always, 3,
       "Phi-cv\tis the interface angle of friction at failure."},
      {"clay_user_driven", fill_method_panel_clay_user_driven, 200, kDriven, 4, true,
       {{"fs", "(kPa)", 0, 5000, "(F8.1)"}, {"fb", "(kPa)", 0, 100000, "(F8.1)"}}, "Coyle and Reese (1966)",
       "Skempton (1951)", Curves::always, 2, kFsNote},
      {"clay_fhwa", fill_method_panel_clay_fhwa, 221, kBoredClay, 1, false, {{"Alpha", nullptr, 0.001, 1.0, "(F5.3)"}},
       kOr, kOr, Curves::always, 3, kAlphaNote},
      {"sand_fhwa", fill_method_panel_sand_fhwa, 231, kBoredSand, 1, false, {{"Beta", nullptr, 0.001, 2.0, "(F5.3)"}},
       kOr, kOr, Curves::always, 3, kBetaNote},
      {"gravelly_sand_fhwa", fill_method_panel_gravelly_sand_fhwa, 232, kBoredSand, 2, false,
       {{"Beta", nullptr, 0.001, 2.0, "(F5.3)"}}, kOr, kOr, Curves::always, 3, kBetaNote},
      {"gravel_fhwa", fill_method_panel_gravel_fhwa, 233, kBoredSand, 3, false, {{"Beta", nullptr, 0.001, 5.0, "(F5.3)"}},
       kOr, kOr, Curves::always, 3, kBetaNote},
      {"rock_general", fill_method_panel_rock_general, 241, kRock, 1, false,
       {{"Empirical Factor for Shaft Resistance, Alpha", nullptr, 0, 1.0, "(F5.2)"},
        {"Empirical Factor for Shaft Resistance, Beta", nullptr, 0, 1.0, "(F5.2)"},
        {"Bearing Capacity Factor, Ncr", nullptr, 0, 10.0, "(F5.2)"},
        {"Elastic Rock Mass Modulus, Er-m", "(kPa)", 10, 1.0e9, "(ES11.3)"},
        {"Poisson's Ratio of rock mass,Mu-m", nullptr, 0.1, 0.5, "(F5.2)"}},
       "O'Neill and Hassan (1994)", "Elastic-Plastic Method", Curves::by_socket, 7,
       "Alpha\tis the empirical factor for ultimate shaft resistance calculation."},
      {"clay_user_bored", fill_method_panel_clay_user_bored, 250, kBoredClay, 2, true,
       {{"fs", "(kPa)", 0, 5000, "(F9.1)"}, {"fb", "(kPa)", 0, 100000, "(F9.1)"}}, kOr, kOr, Curves::always, 2, kFsNote},
      {"sand_user_driven", fill_method_panel_sand_user_driven, 300, kDriven, 4, true,
       {{"fs", "(kPa)", 0, 5000, "(F9.1)"}, {"fb", "(kPa)", 0, 100000, "(F9.1)"}}, "Coyle and Sulaiman (1967)",
       "Vijayvergiya and Mosher (1984)", Curves::always, 2, kFsNote},
      {"sand_user_bored", fill_method_panel_sand_user_bored, 350,
       {"FHWA Method - Sand", "FHWA Method - Gravelly Sand", "FHWA - Gravel", "User Defined"}, 4, true,
       {{"fs", "(kPa)", 0, 5000, "(F7.1)"}, {"fb", "(kPa)", 0, 100000, "(F7.1)"}}, kOr, kOr, Curves::always, 2, kFsNote},
      {"rock_user", fill_method_panel_rock_user, 400, kRock, 2, true,
       {{"Ultimate Shaft Resistance, fs", "(kPa)", 0, 10000, "(F9.1)"},
        {"Ultimate End Bearing Resistance, fb", "(kPa)", 0, 900000, "(F9.1)"},
        {"Elastic Rock Mass Modulus, Er-m", "(kPa)", 0, 1.0e9, "(ES11.3)"},
        {"Poisson's Ratio of rock mass, Mu-m", nullptr, 0, 0.5, "(F5.2)"}},
       "O'Neill and Hassan (1994)", "Elastic-Plastic Method", Curves::by_socket, 4, kFsNote},
  };
  return c;
}

// A value as a fixed-format field shows it, worked out with the C library: (Fw.d) gives d decimals,
// (ESw.d) d decimals of a mantissa in [1, 10) and a two-digit exponent.
std::string shown(double v, const std::string& format) {
  // Only the decimals count; the width before the dot is ignored. For "(F5.3)" the text after the
  // dot is "3)", stoi reads 3, and 0.75 prints as "0.750".
  const auto dot = format.find('.');
  const int decimals = std::stoi(format.substr(dot + 1));
  char buf[64];
  // Formats starting with "(ES" use %E. With "(ES11.3)" the value 3.75 prints as "3.750E+00", a
  // mantissa in [1, 10) with a two-digit exponent.
  std::snprintf(buf, sizeof buf, format.rfind("(ES", 0) == 0 ? "%.*E" : "%.*f", decimals, v);
  return buf;
}

// Splits only at CRLF. Text with no CRLF gives one line, and a trailing CRLF gives a final empty
// line, which the note counts would then include.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  return lines;
}

class MethodPanels : public ::testing::Test {
 protected:
  // Each test starts from a freshly initialised kit and a fresh copy of dialog 122. The asserts
  // stop the test if either step fails, so no check runs against a panel that was never loaded.
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    ASSERT_TRUE(kit::dialog_load(kPanel));
  }
  // Any fault the kit recorded during the test fails it and is printed. Re-initialising afterwards
  // keeps one test's dialog state from reaching the next.
  void TearDown() override {
    EXPECT_TRUE(kt::kit_faults().empty()) << ::testing::PrintToString(kt::kit_faults());
    kit::init(kit::Mode::test);
  }
  // Receives the method_panel record each routine writes: the layer and the code of the panel it
  // laid out.
  model::ProgramState state_;
};

// Values different in every row, so that a row showing another's value is seen.
PanelInput input(int default_flag, int max_flag, int tz = 1, int qw = 1, int socket = 4) {
  // default_flag chooses the defaults over the values for the rows; max_default chooses the
  // default limits over fs_max and fb_max.
  PanelInput in;
  in.default_flag = default_flag;
  in.max_default = max_flag;
  // Each row gets a distinct value and a distinct default, so a row that shows another row's
  // number, or a value where a default belongs, fails the text check.
  in.values = {1.5, 2.5, 3.5, 4.5, 0.25};
  in.defaults = {0.75, 1.75, 2.75, 3.75, 0.45};
  // These differ from the default limits, 1000.0 and 90000.0, so the limit text shows which of the
  // two was used.
  in.fs_max = 1234.5;
  in.fb_max = 56789.0;
  in.tz_option = tz;
  in.qw_option = qw;
  in.socket_method = socket;
  return in;
}

// Sixteen panels, each under both default flags and both limit flags: 64 layouts, each checked in
// full.
TEST_F(MethodPanels, EveryPanelUnderBothFlagsShowsItsListRowsLimitsCurvesAndNotes) {
  for (const Case& c : cases()) {
    for (int dflag : {0, 1}) {
      for (int mflag : {0, 1}) {
        SCOPED_TRACE(std::string(c.name) + " default " + std::to_string(dflag) + " max " + std::to_string(mflag));
        // What a user-defined panel must leave alone.
        kit::put_check(kPanel, 1286, true);
        // Sentinel states for the default box, the limit box and both limits. Only user-defined
        // panels must leave them untouched.
        kit::put_check(kPanel, 1287, false);
        kit::put_double(kPanel, 1282, 777.0);
        kit::put_double(kPanel, 1283, 8888.0);
        // Laid out for layer 3, which must come back as the layer in method_panel.
        c.routine(state_, 3, input(dflag, mflag));
        EXPECT_EQ(state_.method_panel, (model::MethodPanelShown{3, c.code}));
        EXPECT_EQ(kt::list_items(kPanel, 1102), c.items);
        EXPECT_EQ(kit::get_drop_list(kPanel, 1102), c.selected);
        // Only a non-user panel with the default flag set shows defaults, and only then are its
        // rows read-only.
        const bool defaults = !c.user && dflag == 1;
        EXPECT_EQ(kt::field_visible(kPanel, 1286), !c.user);
        // A user panel leaves the box as put above, checked. Any other panel checks it exactly
        // when dflag is 1.
        EXPECT_EQ(kit::get_check(kPanel, 1286), c.user ? true : dflag == 1);
        // The ICP clay panel takes St before YSR: its first two rows show the second and first values.
        const bool icp = c.code == 124;
        for (std::size_t r = 0; r < 5; ++r) {
          SCOPED_TRACE("row " + std::to_string(r + 1));
          if (r >= c.rows.size()) {
            EXPECT_FALSE(kt::field_visible(kPanel, kCaptions[r]));
            EXPECT_FALSE(kt::field_visible(kPanel, kEdits[r]));
            EXPECT_FALSE(kt::field_visible(kPanel, kUnits[r]));
            continue;
          }
          const Row& row = c.rows[r];
          EXPECT_TRUE(kt::field_visible(kPanel, kCaptions[r]));
          EXPECT_EQ(kt::field_text(kPanel, kCaptions[r]), row.caption);
          EXPECT_EQ(kt::accessible_name(kPanel, kEdits[r]), row.caption);
          EXPECT_EQ(kt::field_named(kPanel, row.caption), kEdits[r]);
          EXPECT_EQ(kt::field_visible(kPanel, kUnits[r]), row.unit != nullptr);
          if (row.unit) {
            EXPECT_EQ(kt::field_text(kPanel, kUnits[r]), row.unit);
          }
          EXPECT_EQ(kit::field_range(kPanel, kEdits[r]), (kit::FieldRange{row.min, row.max}));
          EXPECT_EQ(kit::field_state(kPanel, kEdits[r]), defaults ? kit::kReadOnly : kit::kEnabled);
          // For the ICP clay panel the first two rows swap inputs: row 1 (YSR) reads index 1 and
          // row 2 (St) reads index 0. With dflag 1, row 1 therefore shows 1.75, not 0.75.
          const std::size_t k = icp && r < 2 ? 1 - r : r;
          const PanelInput in = input(dflag, mflag);
          const double v = defaults ? in.defaults[k] : in.values[k];
          // The text must match the C library's rendering, and get_double must return the exact
          // input, so a rounded display never stands in for the stored number.
          EXPECT_EQ(kt::field_text(kPanel, kEdits[r]), shown(v, row.format));
          EXPECT_EQ(kit::get_double(kPanel, kEdits[r]).value, v);
        }
        // Fields that no panel in this set uses stay hidden whatever the panel.
        for (int f : {1009, 1039, 1028, 1281, 1053}) EXPECT_FALSE(kt::field_visible(kPanel, f)) << f;
        // Limits.
        for (int f : {1287, 1040, 1297, 1298, 1299, 1300, 1282, 1283})
          EXPECT_EQ(kt::field_visible(kPanel, f), !c.user) << f;
        // User panels leave the limits as they stood: box unchecked, 777.0 and 8888.0.
        if (c.user) {
          EXPECT_FALSE(kit::get_check(kPanel, 1287));
          EXPECT_EQ(kit::get_double(kPanel, 1282).value, 777.0);
          EXPECT_EQ(kit::get_double(kPanel, 1283).value, 8888.0);
        } else {
          EXPECT_EQ(kit::get_check(kPanel, 1287), mflag == 1);
          EXPECT_EQ(kit::field_range(kPanel, 1282), (kit::FieldRange{0.001, 5000.0}));
          EXPECT_EQ(kit::field_range(kPanel, 1283), (kit::FieldRange{0.001, 90000.0}));
          // With mflag 1 the limits show the defaults 1000.0 and 90000.0 read-only. Otherwise they
          // show the input's 1234.5 and 56789.0 and stay editable.
          EXPECT_EQ(kt::field_text(kPanel, 1282), mflag ? "1000.0" : "1234.5");
          EXPECT_EQ(kt::field_text(kPanel, 1283), mflag ? "90000.0" : "56789.0");
          for (int f : {1282, 1283}) EXPECT_EQ(kit::field_state(kPanel, f), mflag ? kit::kReadOnly : kit::kEnabled);
        }
        // Curve options (socket method 4 shows the rock panels' too).
        for (int f : {1266, 1267, 1151, 1270, 1268}) EXPECT_TRUE(kt::field_visible(kPanel, f)) << f;
        for (int f : {1271, 1269}) EXPECT_FALSE(kt::field_visible(kPanel, f)) << f;
        EXPECT_EQ(kt::field_text(kPanel, 1270), c.tz);
        EXPECT_EQ(kt::field_text(kPanel, 1268), c.qw);
        // Options of 1 select the first radio of each pair.
        EXPECT_EQ(kit::get_radio(kPanel, 1270), 1);
        EXPECT_EQ(kit::get_radio(kPanel, 1268), 1);
        // Notes: symbol TAB sentence per line, dark blue.
        const auto lines = split_lines(kit::get_string(kPanel, 1254));
        EXPECT_EQ(static_cast<int>(lines.size()), c.note_lines);
        EXPECT_EQ(lines.front(), c.first_note);
        if (!c.user) {
          EXPECT_EQ(lines.back(), "fb-max\tis the maximum ultimate end bearing resistance.");
        }
        // The notes are drawn dark blue (0, 0, 160) whatever the panel.
        EXPECT_EQ(kt::field_text_colour(kPanel, 1254), (kit::Rgb{0, 0, 160}));
      }
    }
  }
}

// An option of 2 selects the second radio of each pair even though that radio stays hidden. The
// second call checks that the t-z and q-w options are applied separately: t-z back to 1 while q-w
// stays 2.
TEST_F(MethodPanels, AnOptionOtherThanOneSelectsTheHiddenSecondRadio) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    c.routine(state_, 1, input(1, 1, 2, 2));
    EXPECT_EQ(kit::get_radio(kPanel, 1270), 2);
    EXPECT_EQ(kit::get_radio(kPanel, 1268), 2);
    EXPECT_FALSE(kt::field_visible(kPanel, 1271));
    EXPECT_FALSE(kt::field_visible(kPanel, 1269));
    c.routine(state_, 1, input(1, 1, 1, 2));
    EXPECT_EQ(kit::get_radio(kPanel, 1270), 1);
    EXPECT_EQ(kit::get_radio(kPanel, 1268), 2);
  }
  // The driven user clay panel also names the hidden radios.
  fill_method_panel_clay_user_driven(state_, 1, input(1, 1));
  // Although hidden, the second radios of the driven user clay panel carry captions.
  EXPECT_EQ(kt::field_text(kPanel, 1271), "Coyle and Reese (1966)");
  EXPECT_EQ(kt::field_text(kPanel, 1269), "Skempton (1951)");
}

// Socket methods other than 4, including the out-of-range 0 and 5, hide all seven curve fields.
// The radio selection still follows the layer's options, here t-z 2 and q-w 1.
TEST_F(MethodPanels, RockPanelsHideTheCurveOptionsUnderTheSettlementMethodsButKeepTheLayersChoice) {
  for (Routine routine : {fill_method_panel_rock_general, fill_method_panel_rock_user}) {
    for (int socket : {1, 2, 3, 0, 5}) {
      SCOPED_TRACE(socket);
      routine(state_, 1, input(1, 1, 2, 1, socket));
      for (int f : {1266, 1267, 1151, 1270, 1271, 1268, 1269}) EXPECT_FALSE(kt::field_visible(kPanel, f)) << f;
      EXPECT_EQ(kit::get_radio(kPanel, 1270), 2);
      EXPECT_EQ(kit::get_radio(kPanel, 1268), 1);
    }
    // Going back to socket method 4 shows the options again, with the rock captions.
    routine(state_, 1, input(1, 1, 1, 1, 4));
    EXPECT_TRUE(kt::field_visible(kPanel, 1266));
    EXPECT_EQ(kt::field_text(kPanel, 1270), "O'Neill and Hassan (1994)");
    EXPECT_EQ(kt::field_text(kPanel, 1268), "Elastic-Plastic Method");
  }
}

// The input lists St before YSR. The panel shows YSR (2.0) in row 1 and St (5.0) in row 2, each in
// (F5.1); Phi-f stays in row 3.
TEST_F(MethodPanels, IcpClayShowsYsrFirstAlthoughItTakesStFirst) {
  PanelInput in = input(1, 1);
  in.defaults = {5.0, 2.0, 25.0, 0, 0};  // St, YSR, Phi-f
  fill_method_panel_clay_icp(state_, 1, in);
  EXPECT_EQ(kt::field_text(kPanel, 1262), "YSR");
  EXPECT_EQ(kt::field_text(kPanel, 1276), "2.0");
  EXPECT_EQ(kt::field_text(kPanel, 1263), "St");
  EXPECT_EQ(kt::field_text(kPanel, 1277), "5.0");
  EXPECT_EQ(kt::field_text(kPanel, 1278), "25.0");
}

// The seven lines must match whole, tabs included. The field is also exposed to assistive tools
// under the name "Notes".
TEST_F(MethodPanels, GeneralRockNotesAreSevenLinesShownWhole) {
  fill_method_panel_rock_general(state_, 1, input(1, 1));
  const std::vector<std::string> expected = {
      "Alpha\tis the empirical factor for ultimate shaft resistance calculation.",
      "Beta\tis the empirical factor for ultimate shaft resistance calculation.",
      "Ncr\tis the bearing capacity factor for ultimate end bearing calculation.",
      "Er-m\tis the elastic modulus of rock mass.",
      "Mu-m\tis the Poisson's Ratio of rock mass.",
      "fs-max\tis the maximum ultimate shaft resistance.",
      "fb-max\tis the maximum ultimate end bearing resistance."};
  EXPECT_EQ(split_lines(kit::get_string(kPanel, 1254)), expected);
  EXPECT_EQ(kt::accessible_name(kPanel, 1254), "Notes");
}

// A NaN default for Er-m turns only row 4 into the "-" placeholder, read-only. Row 1 still shows
// its default 0.75 as "0.75" in (F5.2).
TEST_F(MethodPanels, ADefaultThatIsNotFiniteShowsTheDashReadOnly) {
  PanelInput in = input(1, 1);
  in.defaults[3] = std::numeric_limits<double>::quiet_NaN();  // Er-m of a negative strength
  fill_method_panel_rock_general(state_, 1, in);
  EXPECT_TRUE(kit::shows_placeholder(kPanel, 1279));
  EXPECT_EQ(kt::field_text(kPanel, 1279), "-");
  EXPECT_EQ(kit::field_state(kPanel, 1279), kit::kReadOnly);
  EXPECT_EQ(kt::field_text(kPanel, 1276), "0.75");
  // The next layout with a number shows it again.
  fill_method_panel_rock_general(state_, 1, input(1, 1));
  EXPECT_FALSE(kit::shows_placeholder(kPanel, 1279));
}

// Before the call the hidden second t-z radio is made selected. The sand variant must write
// captions into all four radios without touching their states or selection.
TEST_F(MethodPanels, TheSandVariantShowsBothLimitsInFullAndNamesAllFourRadios) {
  kit::set_field_state(kPanel, 1271, kit::kHidden);
  kit::select_radio(kPanel, 1271);
  fill_method_panel_sand_variant(state_, 2, input(1, 1, 1, 1));
  EXPECT_EQ(kit::get_drop_list(kPanel, 1102), 2);
  EXPECT_EQ(kit::field_range(kPanel, 1276), (kit::FieldRange{0.001, 2.0}));
  EXPECT_EQ(kit::field_range(kPanel, 1282), (kit::FieldRange{0.001, 1000.0}));
  EXPECT_EQ(kit::field_range(kPanel, 1283), (kit::FieldRange{0.001, 9000.0}));
  EXPECT_EQ(kt::field_text(kPanel, 1282), "1000.0");
  EXPECT_EQ(kt::field_text(kPanel, 1283), "90000.0");
  EXPECT_EQ(kt::field_text(kPanel, 1270), "API (2002)");
  EXPECT_EQ(kt::field_text(kPanel, 1271), "Coyle and Reese (1966)");
  EXPECT_EQ(kt::field_text(kPanel, 1268), "API (2002)");
  EXPECT_EQ(kt::field_text(kPanel, 1269), "Vijayvergiya and Mosher (1984)");
  // The radios keep their states and selection.
  EXPECT_FALSE(kt::field_visible(kPanel, 1271));
  EXPECT_EQ(kit::get_radio(kPanel, 1270), 2);
}

// The panel as loaded, before any routine runs: boxes checked, first radios selected, the
// resource's own list, ranges and formats.
TEST_F(MethodPanels, TheResourceStartsWithItsOwnChecksListRangesAndFormats) {
  for (int f : {1286, 1009, 1287}) EXPECT_TRUE(kit::get_check(kPanel, f)) << f;
  EXPECT_EQ(kit::get_radio(kPanel, 1270), 1);
  EXPECT_EQ(kit::get_radio(kPanel, 1268), 1);
  EXPECT_EQ(kt::list_items(kPanel, 1102),
            (std::vector<std::string>{"Clay (Reese)", "Clay (API)", "Sand (Reese)", "Sand (API)"}));
  EXPECT_EQ(kit::field_range(kPanel, 1281), (kit::FieldRange{0.0, 1000.0}));
  EXPECT_EQ(kit::field_range(kPanel, 1282), (kit::FieldRange{0.0, 9999.0}));
  EXPECT_EQ(kit::field_range(kPanel, 1283), (kit::FieldRange{0.0, 900000.0}));
  // Formats: a put without a descriptor shows the resource's.
  const std::pair<int, const char*> formats[] = {{1276, "2.500"}, {1277, "2.500"}, {1278, "2.50"}, {1279, "2.50"},
                                                 {1280, "2.50"},  {1281, "2.500"}, {1282, "2.50"}, {1283, "2.50"}};
  // A put with no format descriptor uses the resource's. 2.5 shows with three decimals in some
  // fields ("2.500") and with two in others ("2.50").
  for (const auto& [f, text] : formats) {
    kit::put_double(kPanel, f, 2.5);
    EXPECT_EQ(kt::field_text(kPanel, f), text) << f;
  }
  EXPECT_EQ(kt::field_text_colour(kPanel, 1254), (kit::Rgb{0, 0, 160}));
}

}  // namespace
}  // namespace borvane::input
