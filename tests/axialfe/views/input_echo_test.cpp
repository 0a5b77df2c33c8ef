/*
 * Checks the fixed-column text echo of a project's input, first as a whole for a default new
 * project against a hand-made file, then piece by piece on new projects with a few fields changed:
 * section lines, option lines, basic layer rows, model rows and layer counts. Expected lines are
 * built by placing texts at 1-based columns, so each expectation reads as the column rule it
 * tests. Rows are found either by fixed index, with the basic layer rows starting at index 45, or
 * relative to a header line found by its full text.
 */
#include "axialfe/views/input_echo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/new_project.h"

namespace borvane::axialfe::views {
namespace {

// A line placed by hand: each text starts at its 1-based column, blanks elsewhere, padded to length.
std::string at(std::initializer_list<std::pair<int, std::string>> fields, std::size_t length = 0) {
  // Fields are written in order, so a later one overwrites an earlier one where they overlap; the
  // string grows only as far as the furthest field reaches, and length pads but never shortens.
  // For example at({{3, " 1"}}) is "   1", four characters.
  std::string s;
  for (const auto& [column, text] : fields) {
    const auto c = static_cast<std::size_t>(column - 1);
    if (s.size() < c + text.size()) s.resize(c + text.size(), ' ');
    s.replace(c, text.size(), text);
  }
  if (s.size() < length) s.resize(length, ' ');
  return s;
}

// The five-character dash field shown where a row has no value for a column.
const std::string kD = "-    ";

// A default project built with a fixed clock, so every echo compared here starts from the same
// values; the results state it sets is dropped.
model::Project new_project() {
  model::Project p;
  std::int32_t results_state = 0;
  model::init_new_project_defaults(p, results_state, model::FixedClock({2026, 3, 5}));
  return p;
}

// Binary mode keeps any carriage return in the lines, and getline splits only on newlines; a
// missing file gives no lines, which the size assertion below catches.
std::vector<std::string> golden_lines() {
  std::ifstream in(std::string(BORVANE_TEST_DATA_DIR) + "/axialfe/new_project_echo.txt", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The position of the first equal line, or lines.size() when none matches.
std::size_t index_of(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// The new project's echo against a file placed by hand, field by field, from the column rules.
TEST(InputEcho, NewProjectMatchesTheHandMadeEcho) {
  const std::vector<std::string> expected = golden_lines();
  // 87 = 83 + 2 x 2 under the rule checked in LayerCountsAndNames: 83 fixed lines plus two for
  // each shown layer.
  ASSERT_EQ(expected.size(), 87u);
  const std::vector<std::string> lines = input_echo_lines(new_project());
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  // The whole text is every line followed by a newline, the last one included.
  std::string text;
  for (const auto& l : expected) text += l + "\n";
  EXPECT_EQ(input_echo_text(new_project()), text);
}

TEST(InputEcho, FixedLinesKeepTheirLengthsAndValuesTheirColumns) {
  const std::vector<std::string> lines = input_echo_lines(new_project());
  struct Row {
    std::string starts;
    std::size_t length;
  };
  // Each fixed line is found by its leading text and must keep its exact length, trailing blanks
  // included; the first line with that start is the one measured.
  for (const Row& r : std::vector<Row>{{"                            Borvane", 105},
                                       {"                                              Version", 98},
                                       {"                                              Pile Type =", 111},
                                       {"                                           Section Type =", 111},
                                       {" Soil    Soil Layer", 134},
                                       {" " + std::string(119, '-') + " ", 121},
                                       {" Notes: Su", 101},
                                       {"                                              Load Type =", 107}}) {
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.starts_with(r.starts); });
    ASSERT_NE(it, lines.end()) << r.starts;
    EXPECT_EQ(it->size(), r.length) << r.starts;
  }
  // Young's modulus 3.5e7 in ES11.4: column 60 blank, 3.5000E+07 in columns 61 to 70.
  const auto e = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.find("Pile Material Stiffness") != l.npos; });
  ASSERT_NE(e, lines.end());
  EXPECT_EQ(e->substr(56, 14), "=   3.5000E+07");
}

// One layer type and strength input pair, and the row text it should give from column 84 on.
struct BasicCase {
  int type;
  int strength;
  std::string expected_tail;  // columns 84 on of the row
};

// Strength 2.5, increment 0: every pair of the basic table, and the values' columns by hand.
TEST(InputEcho, BasicRowsByLayerTypeAndStrengthInput) {
  // Each expected tail is laid out on a full line with at() and then cut at index 83; the strength
  // value moves in column and width with the pair, some pairs add the increment as " 0.00", and
  // type 1 with input 7 shows dashes only.
  const std::vector<BasicCase> cases = {
      {1, 7, at({{88, kD}, {96, kD}, {104, kD}, {112, kD}, {120, kD}, {129, kD}}).substr(83)},
      {2, 1, at({{84, "   2.50"}, {96, kD}, {104, kD}, {112, kD}, {120, kD}, {128, " 0.00"}}).substr(83)},
      {2, 2, at({{88, kD}, {96, kD}, {104, kD}, {109, "  2.5"}, {120, kD}, {129, kD}}).substr(83)},
      {2, 3, at({{88, kD}, {96, kD}, {104, kD}, {112, kD}, {118, "   2.50"}, {127, " 0.00"}}).substr(83)},
      {3, 1, at({{88, kD}, {94, " 2.50"}, {104, kD}, {112, kD}, {120, kD}, {129, kD}}).substr(83)},
      {3, 2, at({{88, kD}, {96, kD}, {104, kD}, {109, "  2.5"}, {120, kD}, {129, kD}}).substr(83)},
      {3, 3, at({{88, kD}, {96, kD}, {104, kD}, {112, kD}, {116, "   2.50"}, {128, " 0.00"}}).substr(83)},
      {4, 1, at({{88, kD}, {96, kD}, {101, "   2.50"}, {112, kD}, {120, kD}, {127, " 0.00"}}).substr(83)},
      {4, 2, at({{88, kD}, {96, kD}, {104, kD}, {109, "  2.5"}, {120, kD}, {129, kD}}).substr(83)},
      {4, 3, at({{88, kD}, {96, kD}, {104, kD}, {112, kD}, {118, "   2.50"}, {127, " 0.00"}}).substr(83)},
  };
  for (const BasicCase& c : cases) {
    // One layer whose type and strength input come from the case; water state 0 shows as "No" in
    // the head.
    model::Project p = new_project();
    p.layers.layer_count = 1;
    p.layers.layer_type[0] = c.type;
    p.layers.strength_input_type[0] = c.strength;
    p.layers.water_state[0] = 0;
    const std::vector<std::string> lines = input_echo_lines(p);
    // The head is the same for every pair: the number, the name padded to 37 columns, then the
    // layer's other values from the new project.
    const std::string head = at({{3, " 1"}, {11, std::string("Rock Layer - 1").append(23, ' ')}, {49, " 5.0"},
                                 {63, "No   "}, {74, "24.0"}});
    const std::size_t row = 45;  // after the four header lines
    // A row that does not start correctly stops the loop before its tail is compared.
    ASSERT_TRUE(lines[row].starts_with(head)) << c.type << "/" << c.strength << ": " << lines[row];
    EXPECT_EQ(lines[row].substr(83), c.expected_tail) << c.type << "/" << c.strength;
  }
}

// A pair outside the table (type 2 with strength input 4, type 5) gets no row; the others keep
// their numbers, so the numbering shows the gap.
TEST(InputEcho, UnhandledLayersLeaveAGapInTheNumbering) {
  // Layers 3 and 4 get a handled pair and code 100; layers 1 and 2 keep the new project's values
  // until the three lines below each break one table.
  model::Project p = new_project();
  model::LayerTable& l = p.layers;
  l.layer_count = 4;
  for (int i = 2; i < 4; ++i) {
    l.name[i] = "x";
    l.layer_type[i] = 2;
    l.strength_input_type[i] = 1;
    l.model_code[i] = 100;
  }
  l.strength_input_type[1] = 4;  // layer 2: no basic row
  l.layer_type[2] = 5;           // layer 3: no basic row
  l.model_code[1] = 999;         // layer 2: no model row
  const std::vector<std::string> lines = input_echo_lines(p);
  // Basic table rows start after the four header lines.
  EXPECT_TRUE(lines[45].starts_with("   1 ")) << lines[45];
  EXPECT_TRUE(lines[46].starts_with("   4 ")) << lines[46];
  EXPECT_TRUE(lines[47].starts_with(" ----")) << lines[47];
  // Model rows: 1, 3 and 4 (layer 3's code is known, its basic pair is not).
  const std::size_t m = index_of(lines, at({{2, "Number"}}, 120)) + 2;
  EXPECT_TRUE(lines[m].starts_with("   1 ")) << lines[m];
  // Code 100's name shows for layer 3 even though its basic row was dropped, so the two tables
  // filter layers independently.
  EXPECT_TRUE(lines[m + 1].starts_with("   3     Null Material - Air")) << lines[m + 1];
  EXPECT_TRUE(lines[m + 2].starts_with("   4 ")) << lines[m + 2];
  EXPECT_TRUE(lines[m + 3].starts_with(" ----")) << lines[m + 3];
}

// One model code and the whole model row it should give.
struct ModelCase {
  int code;
  std::string expected;
};

// Parameters 3..7 = 0.35, 0.5, 2.5, 12345.6, 0.2 (slot 8 the increment; 0.35 is held as 0.34999...,
// so F8.1 gives 0.3 whatever the tie rule): the row of every model
// code, placed by hand.
TEST(InputEcho, ModelRowsByCode) {
  // Starts the row with layer number 1 at column 3 and the model name padded to 50 characters from
  // column 10, then places the fields as at() does.
  auto row = [](const char* name, std::initializer_list<std::pair<int, std::string>> fields) {
    std::string s = at({{3, " 1"}, {10, std::string(name).append(50 - std::string(name).size(), ' ')}});
    for (const auto& [column, text] : fields) {
      const auto c = static_cast<std::size_t>(column - 1);
      if (s.size() < c + text.size()) s.resize(c + text.size(), ' ');
      s.replace(c, text.size(), text);
    }
    return s;
  };
  // Dash fields at each parameter column; a case swaps one for a value, which may start a column
  // or two earlier to fit a wider field.
  const std::pair<int, std::string> a{48, kD}, b{56, kD}, n{64, kD}, u{73, kD}, fs{84, kD}, fb{95, kD},
      e{105, kD}, mu{116, kD};
  // Code 400 shows parameters 3 to 6 in the four right-hand columns; the last of them, 12345.6, is
  // too wide for the five-column field and prints as five stars.
  const std::vector<ModelCase> cases = {
      {100, row("Null Material - Air", {a, b, n, u, fs, fb, e, mu})},
      {150, row("Null Material - Water", {a, b, n, u, fs, fb, e, mu})},
      {121, row("API Clay - Driven Pile", {{46, " 0.35"}, b, n, u, fs, fb, e, mu})},
      {123, row("USACE Clay - Driven Pile", {{46, " 0.35"}, b, n, u, fs, fb, e, mu})},
      {124, row("ICP Clay - Driven Pile", {{46, " 0.35"}, {54, " 0.50"}, n, {71, " 2.50"}, fs, fb, e, mu})},
      {200, row("User-Defined Clay - Driven Pile", {a, b, n, u, {78, "     0.3"}, {91, "     0.5"}, e, mu})},
      {131, row("API Sand - Driven Pile", {a, {53, " 0.35"}, {61, "  0.5"}, u, fs, fb, e, mu})},
      {133, row("USACE Sand - Driven Pile", {a, {53, " 0.35"}, {61, "  0.5"}, u, fs, fb, e, mu})},
      {134, row("ICP Sand - Driven Pile", {a, b, n, {71, " 0.35"}, fs, fb, e, mu})},
      {300, row("User-Defined Sand - Driven Pile", {a, b, n, u, {78, "     0.3"}, {91, "     0.5"}, e, mu})},
      {221, row("FHWA Clay - Bored Pile", {{46, " 0.35"}, b, n, u, fs, fb, e, mu})},
      {250, row("User-Defined Clay - Bored Pile", {a, b, n, u, {78, "     0.3"}, {91, "     0.5"}, e, mu})},
      {231, row("FHWA Sand - Bored Pile", {a, {53, " 0.35"}, n, u, fs, fb, e, mu})},
      {232, row("Rollins Gravelly Sand - Bored Pile", {a, {53, " 0.35"}, n, u, fs, fb, e, mu})},
      {233, row("Rollins Gravels - Bored Pile", {a, {53, " 0.35"}, n, u, fs, fb, e, mu})},
      {350, row("User-Defined Sand - Bored Pile", {a, b, n, u, {78, "     0.3"}, {91, "     0.5"}, e, mu})},
      {241, row("General Rock - Bored Pile",
                {{45, " 0.35"}, {53, " 0.50"}, {61, " 2.50"}, u, fs, fb, {103, " 12345.6"}, {114, " 0.20"}})},
      {400, row("User-Defined Rock - Bored Pile",
                {a, b, n, u, {78, "     0.3"}, {91, "     0.5"}, {103, "     2.5"}, {114, "*****"}})},
  };
  for (const ModelCase& c : cases) {
    model::Project p = new_project();
    p.layers.layer_count = 1;
    p.layers.model_code[0] = c.code;
    p.layers.params[0] = {24.0, 2.5, 0.35, 0.5, 2.5, 12345.6, 0.2, 0.0};
    const std::vector<std::string> lines = input_echo_lines(p);
    const std::size_t m = index_of(lines, at({{2, "Number"}}, 120)) + 2;
    EXPECT_EQ(lines[m], c.expected) << c.code;
  }
}

// The line after `first` (which must exist), or "" at the end.
std::string line_after(const std::vector<std::string>& lines, const std::string& first, int offset = 1) {
  // A missing first line fails the expectation and gives an index of lines.size(), so the bounds
  // check returns an empty string instead of reading past the end.
  const std::size_t i = index_of(lines, first);
  EXPECT_LT(i, lines.size()) << "missing: " << first;
  return i + offset < lines.size() ? lines[i + offset] : std::string();
}

// Places the label so it ends at column 57, and the value from the given column; "Pile Type =", 11
// characters, starts at column 47. Numbers are placed from column 60, where their field's leading
// blank sits, and texts from 61.
std::string labelled(const std::string& label, const std::string& value, int column) {
  return at({{58 - static_cast<int>(label.size()), label}, {column, value}});
}

TEST(InputEcho, SectionLinesByType) {
  // "Bored Pile / Drilled Shaft" is 26 characters from column 61, ending at 86, and 25 blanks
  // bring the line to the 111 columns checked in the previous test.
  const std::string pile_type = labelled("Pile Type =", "Bored Pile / Drilled Shaft", 61) + std::string(25, ' ');
  struct Case {
    int type;
    std::vector<std::string> after_pile_type;
  };
  const std::string per = labelled("Pile Perimeter (m) =", "Default", 61);
  const std::string area = labelled("Section Area (m^2) =", "Default", 61);
  const std::string inertia = labelled("Moment of Inertia (m^4) =", "Default", 61);
  auto type_line = [](const char* t) {
    std::string s = labelled("Section Type =", t, 61);
    return s.append(111 - s.size(), ' ');
  };
  // Dimensions 1.25, 2.5, 0.05, 100 (too wide for F5.2); perimeter 3.25, area 0.75, inertia 1.5e-3.
  const std::vector<Case> cases = {
      {1, {type_line("Circular Section"), labelled("Section Diameter (m) =", " 1.25", 60), per, area, inertia, ""}},
      {2,
       {type_line("Rectangular Section"), labelled("Section Width (m) =", " 1.25", 60),
        labelled("Section Height (m) =", " 2.50", 60), per, area, inertia, ""}},
      {3, {type_line("Octangonal Section"), labelled("Section Diameter (m) =", " 1.25", 60), per, area, inertia, ""}},
      {4,
       {type_line("Steel H Section"), labelled("Section Width (m) =", " 1.25", 60),
        labelled("Section Height (m) =", " 2.50", 60), labelled("Web Thickness (m) =", " 0.05", 60),
        labelled("Flange Thickness (m) =", "*****", 60), per, area, inertia, ""}},
      {5,
       {type_line("Steel Pipe Section"), labelled("External Diameter (m) =", " 1.25", 60),
        labelled("Internal Diameter (m) =", " 2.50", 60), per, area, inertia, ""}},
      {6,
       {type_line("User Defined Section"), labelled("Section Diameter (m) =", " 1.25", 60),
        labelled("Pile Perimeter (m) =", " 3.25", 60), labelled("Section Area (m^2) =", " 0.75", 60),
        labelled("Moment of Inertia (m^4) =", " 1.5000E-03", 60), ""}},
      {7, {labelled("Pile Material Stiffness (kPa) =", " 3.5000E+07", 60)}},
  };
  // Types 1 to 5 show the dimensions their shape uses and "Default" for perimeter, area and
  // inertia, then a blank line; type 6 shows the stored values, with inertia in exponent form;
  // type 7 has no section lines, so stiffness follows at once.
  for (const Case& c : cases) {
    model::Project p = new_project();
    p.pile.section_type = c.type;
    // Each type takes its shown dimensions from this one array in order, so type 5's internal
    // diameter is the second value, 2.50.
    p.pile.section_dim = {1.25, 2.5, 0.05, 100.0};
    p.pile.perimeter = 3.25;
    p.pile.gross_area = 0.75;
    p.pile.inertia = 1.5e-3;
    const std::vector<std::string> lines = input_echo_lines(p);
    for (std::size_t k = 0; k < c.after_pile_type.size(); ++k)
      EXPECT_EQ(line_after(lines, pile_type, static_cast<int>(k + 1)), c.after_pile_type[k])
          << "type " << c.type << " line " << k;
  }
}

TEST(InputEcho, OptionLinesByMethodUnitsAndDirection) {
  // Anchor line: the socket method lines and then the units line come right after it.
  const std::string elements_first = labelled("Resistance factor for shaft resistance in tension =", " 0.50", 60);
  const std::string si = labelled("Engineering Units =", "SI Units", 61);
  const std::string method = "Rock Socket Analysis Method =";
  struct Case {
    int socket_method;
    std::vector<std::string> lines;
  };
  // Method 0 gives the same text as method 3, and only methods 1 and 2 add parameter lines between
  // the method and units lines.
  const std::vector<Case> cases = {
      {1,
       {labelled(method, "Fleming (1992)", 61), labelled("Dimensionless Flexibility Factor, Ms =", "   0.00500", 60),
        labelled("Effective Length Coefficient, Ke =", " 0.50", 60), si}},
      {2,
       {labelled(method, "Kulhawy and Carter's Method (1992)", 61),
        labelled("Cohesion of Rock-Shaft Interface (kPa) =", "  100.00", 60),
        labelled("Friction Angle of Rock-Shaft Interface (Deg) =", "   30.00", 60),
        labelled("Dialtion Angle of Rock-Shaft Interface (Deg) =", "    1.00", 60), si}},
      {3, {labelled(method, "Load Transfer Method", 61), si}},
      {0, {labelled(method, "Load Transfer Method", 61), si}},
  };
  for (const Case& c : cases) {
    model::Project p = new_project();
    p.options.socket_method = c.socket_method;
    p.options.rock_mass_default = 0;
    const std::vector<std::string> lines = input_echo_lines(p);
    for (std::size_t k = 0; k < c.lines.size(); ++k)
      EXPECT_EQ(line_after(lines, elements_first, static_cast<int>(k + 1)), c.lines[k]) << c.socket_method;
  }
  // English units change only the units line: every label keeps its SI unit, every number its value.
  model::Project english = new_project();
  english.options.units = 2;
  std::vector<std::string> expected = input_echo_lines(new_project());
  expected[index_of(expected, si)] = labelled("Engineering Units =", "English Units", 61);
  EXPECT_EQ(input_echo_lines(english), expected);
  // LoadDirection 1 compression (107), 0 and 2 tension (103): always the last line.
  for (const auto& [direction, text, length] :
       std::vector<std::tuple<int, std::string, std::size_t>>{{1, "Compression", 107}, {0, "Tension", 103},
                                                              {2, "Tension", 103}}) {
    model::Project p = new_project();
    p.pile.load_direction = direction;
    std::string last = labelled("Load Type =", text, 61);
    // resize pads with blanks to 107 or 103, so the trailing blanks are part of the check.
    last.resize(length, ' ');
    EXPECT_EQ(input_echo_lines(p).back(), last) << direction;
  }
}

TEST(InputEcho, LayerCountsAndNames) {
  // The closing rule of the basic table is 134 columns, the length of the header checked earlier.
  const std::string basic_rule = " " + std::string(133, '-');
  const std::string model_header_end = at({{2, "------"}, {10, std::string(34, '-')}, {46, "-----"}, {54, "-----"},
                                           {62, "-----"}, {70, "--------"}, {81, "--------"}, {92, "--------"},
                                           {103, "--------"}, {114, "-------"}});
  const std::string model_rule = " " + std::string(119, '-') + " ";
  const std::string header_end = at({{2, "------"}, {10, std::string(34, '-')}, {46, std::string(11, '-')},
                                     {62, "-----"}, {72, std::string(9, '-')}, {86, "-----"}, {94, "-----"},
                                     {102, "-----"}, {109, "-------"}, {118, "------"}, {126, std::string(9, '-')}});
  // Counts the lines strictly between the two markers, which is the number of layer rows.
  auto rows = [&](const std::vector<std::string>& lines, const std::string& from, const std::string& to) {
    return static_cast<int>(index_of(lines, to) - index_of(lines, from)) - 1;
  };
  // A zero or negative count gives no rows, and 51 shows the same 50 rows as 50.
  for (const auto& [count, expected_rows] : std::vector<std::pair<int, int>>{{0, 0}, {-3, 0}, {50, 50}, {51, 50}}) {
    model::Project p = new_project();
    model::LayerTable& l = p.layers;
    // Every slot gets a handled pair and a known code, so each counted layer yields both a basic
    // row and a model row.
    for (int i = 0; i < model::kMaxLayers; ++i) {
      l.name[i] = l.name[0];
      l.layer_type[i] = 2;
      l.strength_input_type[i] = 1;
      l.model_code[i] = 241;
    }
    p.layers.layer_count = count;
    const std::vector<std::string> lines = input_echo_lines(p);
    EXPECT_EQ(rows(lines, header_end, basic_rule), expected_rows) << count;
    EXPECT_EQ(rows(lines, model_header_end, model_rule), expected_rows) << count;
    // Each shown layer adds one basic row and one model row to 83 fixed lines: 50 layers give 183.
    EXPECT_EQ(lines.size(), 83u + 2u * static_cast<std::size_t>(expected_rows)) << count;
  }
  // Leading blanks go to the end; 40 characters are cut to 37; a line break becomes a blank.
  for (const auto& [name, shown] : std::vector<std::pair<std::string, std::string>>{
           {"  Weathered", "Weathered"},
           {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789a"},
           {"Sand\r\nclay\tmix", "Sand  clay mix"}}) {
    model::Project p = new_project();
    p.layers.name[0] = name;
    p.title.project_title = "Line one\nline two";
    const std::vector<std::string> lines = input_echo_lines(p);
    std::string padded = shown;
    padded.resize(37, ' ');
    // The name sits in columns 11 to 47; "\r\n" becomes two blanks and the tab one, as "Sand  clay
    // mix" shows.
    EXPECT_EQ(lines[45].substr(10, 37), padded) << shown;
    EXPECT_EQ(lines[6].substr(60), std::string("Line one line two").append(47, ' '));
    // No line of the echo may keep a carriage return, newline or tab.
    for (const std::string& l : lines)
      EXPECT_EQ(l.find_first_of(std::string("\r\n\t", 3)), std::string::npos);
  }
}

}  // namespace
}  // namespace borvane::axialfe::views
