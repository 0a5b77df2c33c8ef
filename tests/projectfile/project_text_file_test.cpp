/*
 * Tests the text twin of a project. format_project_text writes a Project as fixed-width lines
 * under the markers Title, Option, Pile, Soil, Load and GUI, and parse_project_text reads such
 * text into an existing Project, overwriting only the fields the text carries. The tests compare
 * the output with a golden file and round-trip several layouts. They check every record's exact
 * width and check that bad input reports its 1-based line and leaves the target unchanged. They
 * also drive the file-level wrappers, including a write forced to fail midway.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include <sys/stat.h>

#include "model/codes.h"
#include "projectfile/file_io.h"
#include "projectfile/project_file.h"
#include "projectfile/project_text_file.h"
#include "test_support.h"

namespace borvane::projectfile::test {
namespace {

using model::Project;

// getline splits on '\n' and drops it; a final newline gives no empty last element, so the size
// equals the number of written lines. A '\r' before the '\n' stays in the line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// A failed format records a non-fatal failure with its message and still returns what was written,
// so the caller's comparison fails as well.
std::string format_text(const Project& p) {
  std::string out;
  const FileStatus st = format_project_text(p, out);
  EXPECT_TRUE(st.ok()) << st.message;
  return out;
}

TEST(ProjectTextFile, NewProjectEqualsGoldenFile) {
  // golden_project and new_project must both format to this file byte for byte.
  const std::string golden = read_all(kDataDir + "/new_project_2026-03-05.dat");
  const std::string text = format_text(golden_project());
  EXPECT_EQ(text, golden);
  EXPECT_EQ(format_text(new_project()), golden);  // 15 digits hide the last bit of the inertia
  const auto lines = lines_of(text);
  ASSERT_EQ(lines.size(), 54u);  // 8 + 8 + 8 + 20 + 3 + 7
  // The last line also ends in a newline.
  EXPECT_EQ(text.back(), '\n');
  // The colour lines: ten columns, r + 256 g + 65536 b.
  EXPECT_EQ(lines[48], "  16761281");  // RGB(193, 193, 255)
  // Each layer's GUI block is a colour line and then a defaults line, so the second layer's colour
  // is two lines after the first.
  EXPECT_EQ(lines[50], "  10283244");  // RGB(236, 232, 156)
}

// Fills the fields the twin holds with values that fit their fields.
void fill_twin_fields(Project& p, std::int32_t method, std::int32_t section_type, int layers,
                      int nodes, std::uint32_t seed) {
  // Starts from fill_stored_fields and then overwrites the twin's fields. Integer ranges match the
  // field widths: -9..99 fits two columns, -99..999 fits three, and a 24-bit colour fits ten. The
  // seeded mt19937 makes each fill repeatable.
  fill_stored_fields(p, method, section_type, layers, nodes, seed);
  std::mt19937 rng(seed);
  // Draws an inclusive value from the shared generator, so the order of the calls below fixes the
  // values for a given seed.
  auto small = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto& o = p.options;
  o.element_count = small(1, 300);
  o.rock_mass_default = small(0, 1);
  // Reals without NaN (written as asterisks) and without -0.0 (written as 0).
  auto fix = [](double& v) {
    // Both signed zeros compare equal to 0.0, so each is replaced; 1.25 is exact in binary and
    // comes back unchanged.
    if (std::isnan(v) || v == 0.0) v = 1.25;
  };
  for (double* v : {&o.shaft_factor_compression, &o.base_factor_compression, &o.shaft_factor_tension,
                    &o.fleming_ms, &o.fleming_ke, &o.interface_cohesion, &o.interface_friction,
                    &o.interface_dilation, &p.pile.youngs_modulus, &p.pile.perimeter,
                    &p.pile.gross_area, &p.pile.inertia, &p.pile.length, &p.pile.top_level,
                    &p.pile.head_load})
    fix(*v);
  for (double& d : p.pile.section_dim) fix(d);
  // Installation type is written as one character, so it is kept to a single digit.
  p.pile.installation_type = small(0, 9);
  p.pile.load_direction = small(-9, 99);
  auto& l = p.layers;
  for (int i = 0; i < layers; ++i) {
    l.water_state[i] = small(-9, 99);
    l.layer_type[i] = small(-9, 99);
    l.model_code[i] = small(-99, 999);
    l.strength_input_type[i] = small(-9, 99);
    l.tz_option[i] = small(-9, 99);
    l.qw_option[i] = small(-9, 99);
    l.colour[i] = small(0, 16777215);
    l.default_stiffness[i] = small(-99, 999);
    l.default_strength[i] = small(-99, 999);
    l.default_py_para[i] = small(-99, 999);
    l.max_resistance_default[i] = small(-99, 999);
    fix(l.thickness[i]);
    fix(l.fs_max[i]);
    fix(l.fb_max[i]);
    for (double& v : l.params[i]) fix(v);
  }
}

// Agreement to 15 significant digits: within half a unit of the 15th digit.
void expect_15_digits(double written, double read) {
  // For 1.234567890123456789 the twin writes 1.23456789012346E+00, an error near 2.2e-15, below
  // the bound of about 6.4e-15. The extra 0.2e-15 above 5e-15 allows for rounding in the
  // conversion itself.
  EXPECT_LE(std::fabs(read - written), 5.2e-15 * std::fabs(written)) << written << " vs " << read;
}

// One round-trip case: the socket method, the pile section type, and how many layers and selected
// nodes the text holds.
struct TwinLayout {
  std::int32_t method;
  std::int32_t section_type;
  int layers;
  int nodes;
};

class ProjectTextRoundTrip : public ::testing::TestWithParam<TwinLayout> {};

TEST_P(ProjectTextRoundTrip, WriteReadWriteGivesTheSameText) {
  const TwinLayout c = GetParam();
  // For {1, 1, 2, 1} the seed is 131 + 17 + 6 + 1 = 155, so each layout gets different but
  // repeatable values.
  const auto seed = static_cast<std::uint32_t>(c.method * 131 + c.section_type * 17 + c.layers * 3 + c.nodes);
  Project written;
  fill_twin_fields(written, c.method, c.section_type, c.layers, c.nodes, seed);
  const std::string text = format_text(written);

  Project read;
  // The target is prefilled with another layout and seed, so any field the parser fails to
  // overwrite shows up as a mismatch. units, toe_plugged and net_area get marker values because
  // the twin does not hold them.
  fill_twin_fields(read, 3, 4, 50, 301, seed + 1);
  read.options.units = 2;
  read.options.toe_plugged = 3;
  read.pile.net_area = 0.5;
  // Remembered to check that d1 survives when the section type writes no section line.
  const double old_d1 = read.pile.section_dim[0];
  const FileStatus st = parse_project_text(text, read);
  ASSERT_TRUE(st.ok()) << st.message;
  // Rewriting what was read must reproduce the text, which shows each value landed back in the
  // field it came from.
  EXPECT_EQ(format_text(read), text);

  // What the twin holds comes back; the titles and names exactly, the reals to 15 digits.
  EXPECT_EQ(read.title.project_title, written.title.project_title);
  EXPECT_EQ(read.title.description, written.title.description);
  EXPECT_EQ(read.options.element_count, written.options.element_count);
  EXPECT_EQ(read.options.socket_method, written.options.socket_method);
  expect_15_digits(written.options.shaft_factor_tension, read.options.shaft_factor_tension);
  // The Fleming value is written only for method 1, and the rock-mass switch and interface reals
  // only for method 2.
  if (c.method == 1) expect_15_digits(written.options.fleming_ke, read.options.fleming_ke);
  if (c.method == 2) {
    EXPECT_EQ(read.options.rock_mass_default, written.options.rock_mass_default);
    expect_15_digits(written.options.interface_dilation, read.options.interface_dilation);
  }
  EXPECT_EQ(read.pile.section_type, written.pile.section_type);
  if (model::SectionType::is_known(c.section_type)) {
    expect_15_digits(written.pile.section_dim[0], read.pile.section_dim[0]);
  } else {
    EXPECT_EQ(read.pile.section_dim[0], old_d1);  // no section line: d1 kept
  }
  // Diameter is taken from d1 whether or not a section line was read.
  EXPECT_EQ(read.pile.diameter, read.pile.section_dim[0]);
  expect_15_digits(written.pile.inertia, read.pile.inertia);
  expect_15_digits(written.pile.head_load, read.pile.head_load);
  // ASSERT stops the test before the loop indexes layers the reader did not set.
  ASSERT_EQ(read.layers.layer_count, c.layers);
  for (int i = 0; i < c.layers; ++i) {
    EXPECT_EQ(read.layers.name[i], written.layers.name[i]);
    for (int k = 0; k < model::kLayerParams; ++k)
      expect_15_digits(written.layers.params[i][k], read.layers.params[i][k]);
    EXPECT_EQ(read.layers.colour[i], written.layers.colour[i]);
    EXPECT_EQ(read.layers.max_resistance_default[i], written.layers.max_resistance_default[i]);
  }
  ASSERT_EQ(read.selected_tz_nodes.node_count, c.nodes);
  for (int i = 0; i < c.nodes; ++i)
    EXPECT_EQ(read.selected_tz_nodes.nodes[i], written.selected_tz_nodes.nodes[i]);
  // Not in the twin: kept.
  EXPECT_EQ(read.options.units, 2);
  EXPECT_EQ(read.options.toe_plugged, 3);
  EXPECT_EQ(read.pile.net_area, 0.5);
}

// Covers methods 1, 2, 3 and 7, section types 0 to 6 and 9, a twin with no layers or nodes, and 50
// layers with 301 nodes; 51 layers and 302 nodes are rejected further down.
INSTANTIATE_TEST_SUITE_P(Layouts, ProjectTextRoundTrip,
                         ::testing::Values(TwinLayout{1, 1, 2, 1}, TwinLayout{2, 1, 2, 1},
                                           TwinLayout{3, 1, 2, 1}, TwinLayout{7, 1, 2, 1},
                                           TwinLayout{1, 2, 2, 1}, TwinLayout{1, 3, 2, 1},
                                           TwinLayout{1, 4, 2, 1}, TwinLayout{1, 5, 2, 1},
                                           TwinLayout{2, 6, 2, 1}, TwinLayout{1, 0, 2, 1},
                                           TwinLayout{1, 9, 2, 1}, TwinLayout{3, 1, 0, 0},
                                           TwinLayout{2, 4, 50, 301}));

// Replaces line n (1-based) of text.
std::string with_line(const std::string& text, int n, const std::string& line) {
  // .at throws std::out_of_range for a line number outside the text. The rebuild adds '\n' after
  // every line, so the result always ends in a newline.
  auto lines = lines_of(text);
  lines.at(static_cast<std::size_t>(n - 1)) = line;
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// Every record on its line in its field width, with a distinct value in each, written out by hand;
// the twin reader puts each value back in its own field. Kulhawy and Carter method, H section, one
// layer, two selected nodes.
TEST(ProjectTextFile, EveryRecordOnItsLine) {
  // Every value is distinct, so a value read into a neighbouring field cannot go unnoticed.
  Project p;
  // The braced list follows the member order, but the twin writes title, job, engineer, client,
  // date and description, as the expected lines show.
  p.title = {"TITLE", "JOB", "DATE", "ENGINEER", "DESCRIPTION", "CLIENT"};
  p.options.element_count = 2;
  p.options.shaft_factor_compression = 0.11;
  p.options.base_factor_compression = 0.12;
  p.options.shaft_factor_tension = 0.13;
  p.options.socket_method = 2;
  p.options.rock_mass_default = 1;
  p.options.interface_cohesion = 201.0;
  p.options.interface_friction = 202.0;
  p.options.interface_dilation = 203.0;
  p.options.units = 7;  // not in the twin
  p.pile.installation_type = 2;
  p.pile.section_type = 4;
  p.pile.section_dim = {1.1, 1.2, 1.3, 1.4};
  p.pile.youngs_modulus = 2.1;
  p.pile.inertia = 2.2;
  p.pile.length = 2.3;
  p.pile.top_level = -2.4;
  p.pile.head_load = 5.1;
  p.pile.load_direction = -1;
  auto& l = p.layers;
  l.layer_count = 1;
  l.name[0] = "LAYER";
  l.water_state[0] = 1;
  l.thickness[0] = 3.1;
  l.layer_type[0] = 2;
  l.model_code[0] = 241;
  l.strength_input_type[0] = 3;
  l.params[0] = {3.21, 3.22, 3.23, 3.24, 3.25, 3.26, 3.27, 3.28};
  l.tz_option[0] = 1;
  l.qw_option[0] = 2;
  l.fs_max[0] = 3.3;
  l.fb_max[0] = 3.4;
  l.colour[0] = 16761281;
  l.default_stiffness[0] = 4;
  l.default_strength[0] = 5;
  l.default_py_para[0] = 6;
  l.max_resistance_default[0] = 7;
  p.selected_tz_nodes.node_count = 2;
  p.selected_tz_nodes.nodes[0] = 2;
  p.selected_tz_nodes.nodes[1] = 301;

  // Appends blanks up to width n; n must be at least s.size(), or the unsigned subtraction wraps.
  auto pad = [](const std::string& s, std::size_t n) { return s + std::string(n - s.size(), ' '); };
  // Texts take 64 columns and layer names 256. Integers take one to ten columns, and reals take 24
  // columns in scientific form with 14 decimals.
  const std::vector<std::string> expected = {
      "Borvane 2015.03.08",
      "Title",
      pad("TITLE", 64),
      pad("JOB", 64),
      pad("ENGINEER", 64),
      pad("CLIENT", 64),
      pad("DATE", 64),
      pad("DESCRIPTION", 64),
      "Option",
      "  2",
      "    1.10000000000000E-01",
      "    1.20000000000000E-01",
      "    1.30000000000000E-01",
      "  2",
      "  1",
      "    2.01000000000000E+02",
      "    2.02000000000000E+02",
      "    2.03000000000000E+02",
      "Pile",
      "2",
      "4",
      "    1.10000000000000E+00    1.20000000000000E+00    1.30000000000000E+00    1.40000000000000E+00",
      "    2.10000000000000E+00",
      "    2.20000000000000E+00",
      "    2.30000000000000E+00",
      "   -2.40000000000000E+00",
      "Soil",
      " 1",
      pad("LAYER", 256),
      " 1",
      "    3.10000000000000E+00",
      " 2",
      "241",
      " 3",
      "    3.21000000000000E+00    3.22000000000000E+00    3.23000000000000E+00    3.24000000000000E+00"
      "    3.25000000000000E+00    3.26000000000000E+00    3.27000000000000E+00    3.28000000000000E+00",
      " 1 2",
      "    3.30000000000000E+00    3.40000000000000E+00",
      "Load",
      "    5.10000000000000E+00",
      "-1",
      "GUI",
      "  16761281",
      "  4  5  6  7",
      "  2",
      "  2",
      "301",
  };
  std::string text;
  for (const auto& line : expected) text += line + "\n";
  EXPECT_EQ(format_text(p), text);

  Project read;
  // The target is prefilled with a different layout, so a field the parser skipped would differ
  // from what was written.
  fill_twin_fields(read, 1, 1, 3, 5, 1234);
  read.options.units = 9;
  ASSERT_TRUE(parse_project_text(text, read).ok());
  // Matches the units kept in read, so copying p.options into the expected model does not make
  // units differ.
  p.options.units = 9;
  // The fields the twin holds, and the slots beyond its counts, as the model with the values above.
  Project expected_model = read;
  expected_model.title = p.title;
  expected_model.options = p.options;
  // A method-2 twin writes no Fleming values, toe_plugged or inner_wall_factor, so these keep
  // read's values.
  expected_model.options.fleming_ms = read.options.fleming_ms;  // not in a method-2 twin
  expected_model.options.fleming_ke = read.options.fleming_ke;
  expected_model.options.toe_plugged = read.options.toe_plugged;
  expected_model.options.inner_wall_factor = read.options.inner_wall_factor;
  auto& ep = expected_model.pile;
  ep.installation_type = 2;
  ep.section_type = 4;
  ep.section_dim = p.pile.section_dim;
  // Diameter follows d1 = 1.1.
  ep.diameter = 1.1;
  ep.youngs_modulus = 2.1;
  ep.inertia = 2.2;
  ep.length = 2.3;
  ep.top_level = -2.4;
  ep.head_load = 5.1;
  ep.load_direction = -1;
  auto& el = expected_model.layers;
  el.layer_count = 1;
  el.name[0] = "LAYER";
  el.water_state[0] = 1;
  el.thickness[0] = 3.1;
  el.layer_type[0] = 2;
  el.model_code[0] = 241;
  el.strength_input_type[0] = 3;
  el.params[0] = l.params[0];
  el.tz_option[0] = 1;
  el.qw_option[0] = 2;
  el.fs_max[0] = 3.3;
  el.fb_max[0] = 3.4;
  el.colour[0] = 16761281;
  el.default_stiffness[0] = 4;
  el.default_strength[0] = 5;
  el.default_py_para[0] = 6;
  el.max_resistance_default[0] = 7;
  expected_model.selected_tz_nodes.node_count = 2;
  expected_model.selected_tz_nodes.nodes[0] = 2;
  expected_model.selected_tz_nodes.nodes[1] = 301;
  EXPECT_TRUE(project_fingerprint(read) == project_fingerprint(expected_model));
  EXPECT_EQ(read.options.units, 9);
  EXPECT_EQ(read.options.rock_mass_default, 1);
  EXPECT_EQ(read.pile.top_level, -2.4);
  EXPECT_EQ(read.layers.strength_input_type[0], 3);
  EXPECT_EQ(read.layers.max_resistance_default[0], 7);
  EXPECT_EQ(read.selected_tz_nodes.nodes[1], 301);
}

TEST(ProjectTextFile, KulhawyCarterRestoresTheRockMassSwitchAndUnitsAreKept) {
  Project p = new_project();
  p.options.socket_method = 2;
  p.options.rock_mass_default = 0;
  const std::string text = format_text(p);
  const auto lines = lines_of(text);
  // Index 13 is the socket method. Method 2 adds the rock-mass switch and three reals, so Pile
  // moves to index 18.
  EXPECT_EQ(lines[13], "  2");
  EXPECT_EQ(lines[14], "  0");  // the switch, then three real lines
  EXPECT_EQ(lines[18], "Pile");
  Project read = new_project();
  // units is not in the twin, so this marker must survive the parse.
  read.options.units = 2;
  ASSERT_TRUE(parse_project_text(text, read).ok());
  EXPECT_EQ(read.options.rock_mass_default, 0);
  EXPECT_EQ(read.options.units, 2);
}

TEST(ProjectTextFile, LayoutEdgeCases) {
  Project p = new_project();
  p.options.socket_method = 3;
  p.pile.section_type = 8;
  auto lines = lines_of(format_text(p));
  // Method 3 writes no method lines, so Pile directly follows the socket method at index 14.
  EXPECT_EQ(lines[14], "Pile");                      // no method lines
  EXPECT_EQ(lines[17], "    3.50000000000000E+07");  // no section line: Young's modulus follows

  // Type 6: the second moment of the four pile lines overwrites the section line's.
  p = new_project();
  p.pile.section_type = 6;
  std::string text = format_text(p);
  text = with_line(text, 20, "    8.00000000000000E-01    2.50000000000000E+00    5.00000000000000E-01    2.00000000000000E-02");
  text = with_line(text, 22, "    3.00000000000000E-02");
  Project read = new_project();
  ASSERT_TRUE(parse_project_text(text, read).ok());
  EXPECT_EQ(read.pile.inertia, 0.03);
  EXPECT_EQ(read.pile.section_dim[3], 0.02);
  EXPECT_EQ(read.pile.perimeter, 2.5);
  EXPECT_EQ(read.pile.section_dim[1], 2.5);
  EXPECT_EQ(read.pile.diameter, 0.8);

  // A real without a point takes 14 implied decimals; a long title is cut, a short line padded.
  text = format_text(new_project());
  text = with_line(text, 11, "5");
  text = with_line(text, 3, std::string(70, 'x'));
  text = with_line(text, 4, "J");
  ASSERT_TRUE(parse_project_text(text, read).ok());
  EXPECT_EQ(read.options.shaft_factor_compression, 5e-14);
  EXPECT_EQ(read.title.project_title, std::string(64, 'x'));
  // The short job line reads back as just "J".
  EXPECT_EQ(read.title.job_number, "J");

  // No layers: the GUI marker is still skipped and the node count follows it.
  p = new_project();
  p.layers.layer_count = 0;
  lines = lines_of(format_text(p));
  // Each of the two default layers has 9 Soil lines and 2 GUI lines, so 54 - 18 - 4 = 32 lines
  // remain.
  ASSERT_EQ(lines.size(), 54u - 18u - 4u);
  // Soil is at 24 and the zero count at 25, so Load follows at 26.
  EXPECT_EQ(lines[26], "Load");
  ASSERT_TRUE(parse_project_text(format_text(p), read).ok());
  EXPECT_EQ(read.layers.layer_count, 0);
  // new_project holds one selected node, and the count is still found after the empty GUI block.
  EXPECT_EQ(read.selected_tz_nodes.node_count, 1);
}

TEST(ProjectTextFile, CrLfLineEndsAreAccepted) {
  std::string text = format_text(new_project());
  std::string crlf;
  // Turns every '\n' into "\r\n".
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  Project a = new_project(), b = new_project();
  a.title.project_title = b.title.project_title = "x";
  ASSERT_TRUE(parse_project_text(text, a).ok());
  ASSERT_TRUE(parse_project_text(crlf, b).ok());
  // Equal fingerprints show the carriage returns were dropped rather than kept in any field.
  EXPECT_TRUE(project_fingerprint(a) == project_fingerprint(b));
}

TEST(ProjectTextFile, LineBreaksInTextsAreBlanksInTheTwinOnly) {
  Project p = new_project();
  p.title.project_title = "Pier 4\r\nnorth";
  p.layers.name[1] = "Sand\tstone\n";
  const std::string text = format_text(p);
  const auto lines = lines_of(text);
  ASSERT_EQ(lines.size(), 54u);
  // Each of '\r', '\n' and '\t' becomes one blank, so "\r\n" turns into two blanks.
  EXPECT_EQ(lines[2].substr(0, 13), "Pier 4  north");
  // Index 35 is the second layer's name: 24 Soil, 25 count, 26 to 34 layer one.
  EXPECT_EQ(lines[35].substr(0, 12), "Sand stone  ");
  std::string bytes;
  const auto results = std::make_unique<model::Results>();
  ASSERT_TRUE(encode_project_file(p, -1, *results, bytes).ok());
  // The binary encoding keeps the title's original bytes, line break included.
  EXPECT_EQ(bytes.substr(261, 13), "Pier 4\r\nnorth");
}

// Each case breaks one line of valid text. Parsing must fail with the expected code, report the
// 1-based line and name it in the message, and leave the target's fingerprint unchanged. So the
// reader commits nothing until the whole text is valid.
TEST(ProjectTextFile, BadFieldsEarlyEndAndCountsGiveTheLineAndCommitNothing) {
  const std::string good = format_text(new_project());
  struct Case {
    std::string text;
    FileStatus::Code code;
    std::int32_t line;
  };
  // The cases are: a non-numeric integer, a real of asterisks, a bad second real, and a bad
  // colour; element counts 0 and 301, layer counts 51 and -1, node count 302 and node 0; text cut
  // four characters short, which removes the last node line; and empty text.
  const std::vector<Case> cases = {
      {with_line(good, 10, "1x0"), FileStatus::Code::kFormat, 10},
      {with_line(good, 11, "************************"), FileStatus::Code::kFormat, 11},
      {with_line(good, 33, "    2.40000000000000E+01    abc"), FileStatus::Code::kFormat, 33},
      {with_line(good, 49, "  1234a678"), FileStatus::Code::kFormat, 49},
      {with_line(good, 10, "  0"), FileStatus::Code::kLimit, 10},
      {with_line(good, 10, "301"), FileStatus::Code::kLimit, 10},
      {with_line(good, 26, "51"), FileStatus::Code::kLimit, 26},
      {with_line(good, 26, "-1"), FileStatus::Code::kLimit, 26},
      {with_line(good, 53, "302"), FileStatus::Code::kLimit, 53},
      {with_line(good, 54, "  0"), FileStatus::Code::kLimit, 54},
      {good.substr(0, good.size() - 4), FileStatus::Code::kEndOfFile, 54},
      {"", FileStatus::Code::kEndOfFile, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Project live;
    // The target holds a different layout, so any partial commit would change its fingerprint.
    fill_twin_fields(live, 2, 6, 5, 3, 99);
    const std::string before = project_fingerprint(live);
    const FileStatus st = parse_project_text(c.text, live);
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(st.code, c.code) << st.message;
    EXPECT_EQ(st.line, c.line) << st.message;
    EXPECT_NE(st.message.find(std::to_string(c.line)), std::string::npos) << st.message;
    EXPECT_TRUE(project_fingerprint(live) == before);
  }
}

// A scratch directory that supplies path() and entries().
class ProjectTextOnDisk : public ScratchDir {};

TEST_F(ProjectTextOnDisk, WritesReadsAndReportsFailures) {
  const std::string file = path("job.DAT");
  ASSERT_TRUE(write_project_text_file(file, new_project()).ok());
  EXPECT_EQ(read_all(file), read_all(kDataDir + "/new_project_2026-03-05.dat"));
  Project read;
  ASSERT_TRUE(read_project_text_file(file, read).ok());
  EXPECT_EQ(read.layers.name[1], "Rock Layer - 2");

  // The forced midway failure must leave the earlier file intact and no extra entry in the
  // directory. The seam is reset before the checks so that later writes are unaffected.
  write_seam::set_failure(write_seam::Failure::kMidway);
  Project other = new_project();
  other.title.client = "changed";
  const FileStatus st = write_project_text_file(file, other);
  write_seam::set_failure(write_seam::Failure::kNone);
  EXPECT_FALSE(st.ok());
  EXPECT_EQ(read_all(file), read_all(kDataDir + "/new_project_2026-03-05.dat"));
  EXPECT_EQ(entries(), std::vector<std::string>{"job.DAT"});

  const FileStatus missing = read_project_text_file(path("none.DAT"), read);
  EXPECT_EQ(missing.code, FileStatus::Code::kOpen);
  // A named pipe is refused with the same kOpen code as a missing file.
  ASSERT_EQ(::mkfifo(path("pipe.DAT").c_str(), 0600), 0);
  EXPECT_EQ(read_project_text_file(path("pipe.DAT"), read).code, FileStatus::Code::kOpen);
  // Writing into a folder that does not exist fails.
  EXPECT_FALSE(write_project_text_file(path("none/x.DAT"), other).ok());
}

}  // namespace
}  // namespace borvane::projectfile::test
