/*
 * Tests compare_with_lateral_input_file by writing a lateral input file from a project with the
 * test writer, then reading it back against a project and head curve that may have been altered. A
 * matching file returns code 0 and loads the file's selected t-z nodes into the project. An item
 * difference returns that item's numeric code and leaves the project unchanged. A file defect
 * returns -1 with a FileStatus code, a line number and the path in the message, and also changes
 * nothing. Each test gets a fresh temporary folder in SetUp, which TearDown removes.
 */
#include "lateralfe/inputfile/lateral_input_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "lateralfe/cyclic_lateral_project.h"
#include "lateralfe/inputfile/lateral_input_file_writer.h"
#include "lateralfe/lateral_model.h"

namespace borvane::lateralfe {
namespace {

namespace fs = std::filesystem;
namespace Check = LateralInputFileCheck;
using projectfile::FileStatus;
using testing::join_lines;
using testing::lateral_input_file_lines;

// The lateral tests' project (see cyclic_lateral_project.h): every conditional line is present.
model::Project fixture() { return testing::cyclic_lateral_project(); }

// Only point_count is set: the writer puts it on the maximum-load-steps line, so changing it alone
// gives code 21.
model::HeadCurve head_curve() {
  model::HeadCurve h;
  h.point_count = 100;
  return h;
}

// Turns the debug sink's calls into strings in call order: integers as "name=value", doubles at
// ten significant digits followed by their descriptor, and texts as given. The lambdas capture
// this, so a Recorded must outlive every sink it hands out.
struct Recorded {
  std::vector<std::string> lines;
  model::DebugSink sink() {
    model::DebugSink s;
    s.log_integer = [this](const std::string& c, std::int32_t v) {
      lines.push_back(c + "=" + std::to_string(v));
    };
    s.log_double = [this](const std::string& c, double v, const std::string& d) {
      // %.10g output for any double fits well within 64 characters, so snprintf never truncates
      // here.
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.10g", v);
      lines.push_back(c + "=" + buf + " " + d);
    };
    s.log_text = [this](const std::string& t) { lines.push_back(t); };
    return s;
  }
};

class LateralInputFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "borvane-lateral-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, which is why the string's writable buffer is passed; a
    // null result means no folder exists and the test stops before writing.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Every call truncates the same "lateral.dat", so a later write in one test replaces the earlier
  // file; binary mode keeps the given line ends, so CR LF reaches the reader unchanged.
  std::string write(const std::string& text) {
    const std::string file = (dir_ / "lateral.dat").string();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return file;
  }
  // Writes the project in the writer's layout with "\n" line ends and the standard head curve.
  std::string write(const model::Project& p) {
    return write(join_lines(lateral_input_file_lines(p, head_curve())));
  }
  fs::path dir_;
};

// The file is written from the fixture, whose selected nodes are 3, 7 and 12; the model's list is
// first replaced by one node, 40, to show that the list is loaded from the file rather than
// compared.
TEST_F(LateralInputFile, MatchingFileReturnsZeroAndLoadsItsSelectedNodes) {
  const model::Project written = fixture();
  for (const std::string end : {"\n", "\r\n"}) {
    SCOPED_TRACE(end.size() == 1 ? "LF" : "CR LF");
    const std::string file = write(join_lines(lateral_input_file_lines(written, head_curve()), end));
    model::Project p = fixture();
    p.selected_tz_nodes = {};
    p.selected_tz_nodes.node_count = 1;
    p.selected_tz_nodes.nodes[0] = 40;
    const auto result = compare_with_lateral_input_file(file, p, head_curve());
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(result.status.ok()) << result.status.message;
    EXPECT_EQ(p.selected_tz_nodes.node_count, 3);
    EXPECT_EQ(p.selected_tz_nodes.nodes[0], 3);
    EXPECT_EQ(p.selected_tz_nodes.nodes[1], 7);
    EXPECT_EQ(p.selected_tz_nodes.nodes[2], 12);
    // The slot after the three loaded nodes stays zero.
    EXPECT_EQ(p.selected_tz_nodes.nodes[3], 0);
    // Restoring the written selection and then comparing whole projects shows the load touched
    // nothing else.
    p.selected_tz_nodes = written.selected_tz_nodes;
    EXPECT_EQ(p, written);  // nothing else changed
  }
}

// Each row: what the file and the model share (setup), what then differs in the model only
// (change), and the code the comparison must return. The file is written from the setup.
struct ItemCase {
  const char* name;
  // setup is applied before the file is written, so it holds for both sides; change then alters
  // only the model or head curve.
  std::function<void(model::Project&)> setup;
  std::function<void(model::Project&, model::HeadCurve&)> change;
  std::int32_t code;
};

// Leaves the fixture as it is, for items the plain fixture already writes.
void none(model::Project&) {}
// Section type 4 writes all four dimensions, so only with this setup are dimensions 3 and 4 read
// and compared; diameter equals dimension 1 so the diameter check (391) still passes.
void h_section(model::Project& p) {
  p.pile.section_type = 4;
  p.pile.section_dim = {0.6, 0.7, 0.02, 0.03};
  p.pile.diameter = 0.6;
}
// Section type 6 writes width, perimeter, area and second moment on its section line; diameter is
// set to the width so check 391 passes, and inertia matches the value also written among the pile
// lines.
model::Project& section6(model::Project& p) {
  p.pile.section_type = 6;
  p.pile.section_dim = {0.9, 2.8, 0.6, 0.04};
  p.pile.perimeter = 2.8;
  p.pile.gross_area = 0.6;
  p.pile.inertia = 0.04;
  p.pile.diameter = 0.9;
  return p;
}

// The codes group by file block: 11-15 title, 21-27 options, 31-3992 pile, 41-46 soil, 51-58 loads
// and 61-64 GUI. Several rows pin rules: a trailing blank, the date, a pipe's third dimension and
// values at unlisted nodes are not differences, while a layer name's leading blanks are.
TEST_F(LateralInputFile, EachItemDifferenceReturnsItsCode) {
  using P = model::Project;
  using H = model::HeadCurve;
  const std::vector<ItemCase> cases = {
      {"project title", none, [](P& p, H&) { p.title.project_title = "Lateral pile P2"; }, 11},
      {"title with a trailing blank is the same", none,
       [](P& p, H&) { p.title.project_title += " "; }, 0},
      {"job number", none, [](P& p, H&) { p.title.job_number = "J-1043"; }, 12},
      {"design engineer", none, [](P& p, H&) { p.title.design_engineer = "B. Engineer"; }, 13},
      {"client", none, [](P& p, H&) { p.title.client = "Other Ltd"; }, 14},
      {"date is not compared", none, [](P& p, H&) { p.title.date = "01/01/2000"; }, 0},
      {"description", none, [](P& p, H&) { p.title.description = "Pier pile"; }, 15},
      {"maximum load steps", none, [](P&, H& h) { h.point_count = 99; }, 21},
      {"maximum iterations", none, [](P& p, H&) { p.options.max_iterations_per_step = 49; }, 22},
      {"maximum head displacement", none, [](P& p, H&) { p.options.max_head_displacement = 0.51; }, 23},
      {"convergence tolerance", none, [](P& p, H&) { p.options.convergence_tolerance = 2e-4; }, 24},
      {"initial load step", none, [](P& p, H&) { p.options.initial_load_step = 0.2; }, 25},
      {"element count", none, [](P& p, H&) { p.options.element_count = 61; }, 26},
      {"units", none, [](P& p, H&) { p.options.units = 1; }, 27},
      {"installation type", none, [](P& p, H&) { p.pile.installation_type = 1; }, 31},
      {"section type", none, [](P& p, H&) { p.pile.section_type = 4; }, 32},
      {"dimension 1", none, [](P& p, H&) { p.pile.section_dim[0] = 0.61; }, 33},
      {"dimension 2", none, [](P& p, H&) { p.pile.section_dim[1] = 0.71; }, 34},
      {"H section dimension 3", h_section, [](P& p, H&) { p.pile.section_dim[2] = 0.021; }, 35},
      {"H section dimension 4", h_section, [](P& p, H&) { p.pile.section_dim[3] = 0.031; }, 36},
      {"a pipe's third dimension is not read", none, [](P& p, H&) { p.pile.section_dim[2] = 0.5; }, 0},
      {"diameter against dimension 1", none, [](P& p, H&) { p.pile.diameter = 0.65; }, 391},
      {"user-defined width", [](P& p) { section6(p); }, [](P& p, H&) { p.pile.section_dim[0] = 1.0; }, 33},
      {"user-defined perimeter", [](P& p) { section6(p); }, [](P& p, H&) { p.pile.perimeter = 2.9; }, 37},
      {"user-defined area", [](P& p) { section6(p); }, [](P& p, H&) { p.pile.gross_area = 0.61; }, 38},
      {"user-defined second moment", [](P& p) { section6(p); }, [](P& p, H&) { p.pile.inertia = 0.05; }, 39},
      {"Young's modulus", none, [](P& p, H&) { p.pile.youngs_modulus = 2.6e7; }, 392},
      {"Young's modulus within a thousandth", none,
       [](P& p, H&) { p.pile.youngs_modulus = 2.5e7 * 1.0009; }, 0},
      {"second moment", none, [](P& p, H&) { p.pile.inertia = 3.6e-3; }, 39},
      {"length", none, [](P& p, H&) { p.pile.length = 15.5; }, 393},
      {"surface angle", none, [](P& p, H&) { p.pile.surface_angle = 6.0; }, 394},
      {"a model zero against a file value", [](P& p) { p.pile.surface_angle = 1e-9; },
       [](P& p, H&) { p.pile.surface_angle = 0.0; }, 394},
      {"batter angle", none, [](P& p, H&) { p.pile.batter_angle = 11.0; }, 395},
      {"top level", none, [](P& p, H&) { p.pile.top_level = 1.6; }, 396},
      {"plastic-section flag", none, [](P& p, H&) { p.lateral.stiffness_nonlinear = 1; }, 396},
      {"segment count", none, [](P& p, H&) { p.lateral.segment_count = 3; }, 397},
      {"segment length", none, [](P& p, H&) { p.lateral.segment_length[1] = 9.5; }, 398},
      {"segment stiffness", none, [](P& p, H&) { p.lateral.segment_ei[1] = 6.6e5; }, 399},
      {"head connection", none, [](P& p, H&) { p.lateral.head_connection = 1; }, 3991},
      {"rotational spring", none, [](P& p, H&) { p.lateral.rotational_spring = 2.6e4; }, 3992},
      {"layer count", none, [](P& p, H&) { p.layers.layer_count = 1; }, 41},
      {"layer name", none, [](P& p, H&) { p.layers.name[1] = "Weathered siltstone"; }, 42},
      {"layer name's leading blanks count", none, [](P& p, H&) { p.layers.name[1] = "Loose sand"; }, 42},
      {"water state", none, [](P& p, H&) { p.layers.water_state[1] = 1; }, 43},
      {"thickness", none, [](P& p, H&) { p.layers.thickness[1] = 21.0; }, 44},
      {"layer type", none, [](P& p, H&) { p.layers.layer_type[1] = 2; }, 45},
      {"layer parameter slot 8", none, [](P& p, H&) { p.layers.params[1][7] = 0.01; }, 46},
      {"load type", none, [](P& p, H&) { p.lateral.static_load = 1; }, 51},
      {"cycle count", none, [](P& p, H&) { p.lateral.cycle_count = 101; }, 52},
      {"first head load", none, [](P& p, H&) { p.pile.head_load = 310.0; }, 531},
      {"second head load", none, [](P& p, H&) { p.lateral.second_head_load = 121.0; }, 532},
      {"third head load", none, [](P& p, H&) { p.lateral.third_head_load = -41.0; }, 533},
      {"no-distributed-loads flag", none, [](P& p, H&) { p.lateral.no_distributed_loads = 1; }, 54},
      {"row count", none, [](P& p, H&) { p.lateral.distributed_load_rows = 1; }, 55},
      {"row node", none, [](P& p, H&) { p.lateral.distributed_load_node[1] = 10; }, 561},
      {"row shear at its node", none, [](P& p, H&) { p.lateral.distributed_shear[8] = 8.5; }, 562},
      {"row moment at its node", none, [](P& p, H&) { p.lateral.distributed_moment[8] = 1.5; }, 563},
      {"values at other nodes are not read", none,
       [](P& p, H&) { p.lateral.distributed_shear[1] = 98.0; p.lateral.distributed_moment[2] = 9.0; }, 0},
      {"no-group-effects flag", none, [](P& p, H&) { p.lateral.no_group_effects = 1; }, 57},
      {"p-multiplier", none, [](P& p, H&) { p.layers.p_multiplier[1] = 0.75; }, 58},
      {"colour", none, [](P& p, H&) { p.layers.colour[1] = 0; }, 61},
      {"default stiffness", none, [](P& p, H&) { p.layers.default_stiffness[1] = 1; }, 62},
      {"default strength", none, [](P& p, H&) { p.layers.default_strength[1] = 0; }, 63},
      {"default p-y parameters", none, [](P& p, H&) { p.layers.default_py_para[1] = 0; }, 64},
  };
  // The file comes from base after setup; p then differs only by change, and before is taken after
  // the change so the check sees only what the comparer itself did.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model::Project base = fixture();
    c.setup(base);
    const std::string file = write(base);
    model::Project p = base;
    model::HeadCurve h = head_curve();
    c.change(p, h);
    const model::Project before = p;
    const auto result = compare_with_lateral_input_file(file, p, h);
    EXPECT_EQ(result.code, c.code);
    // A difference is a normal result, not a file failure, so the status stays ok for every row.
    EXPECT_TRUE(result.status.ok()) << result.status.message;
    // Only differences are checked for no change, because a match loads the selected nodes into p.
    if (c.code != 0) {
      EXPECT_EQ(p, before);  // a difference changes nothing
    }
  }
}

// Layer parameters: relative to the model value above 1e-5, absolute at or below it.
TEST_F(LateralInputFile, LayerParameterMeasureAroundTheThreshold) {
  // The file and model values for layer 1's third parameter slot and the code expected from
  // comparing them.
  struct Case {
    double model;
    double file;
    std::int32_t code;
  };
  // Each pair brackets 0.001: above a model value of 1e-5 the change is measured relative to the
  // model value, and at or below it (including zero and negatives) as an absolute difference.
  const Case cases[] = {
      {2e-5, 2e-5 * 1.002, 46},    // relative 0.002
      {2e-5, 2e-5 * 1.0005, 0},    // relative 0.0005
      {1e-5, 1e-5 + 0.0009, 0},    // absolute 0.0009 (relative would be 90)
      {1e-5, 1e-5 + 0.0011, 46},   // absolute 0.0011
      {0.0, 0.0009, 0},
      {0.0, 0.0011, 46},
      {-5.0, -5.0005, 0},          // a negative model value: absolute measure
      {-5.0, -5.01, 46},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.model) + " / " + ::testing::PrintToString(c.file));
    model::Project p = fixture();
    // The file gets the file value, then the model value is set after writing, so only the model
    // side differs.
    p.layers.params[0][2] = c.file;
    const std::string file = write(p);
    p.layers.params[0][2] = c.model;
    EXPECT_EQ(compare_with_lateral_input_file(file, p, head_curve()).code, c.code);
  }
}

// Each flag below removes conditional lines from the file, and the comparer must skip the same
// lines.
TEST_F(LateralInputFile, ConditionalLinesFollowTheFile) {
  // Static load (no cycles line), a free head (no spring line), no distributed loads (no row count
  // and no two rows), no group effects (no p-multiplier of the three layers) and a section type
  // without a section line: the shorter file still matches.
  model::Project p = fixture();
  p.lateral.static_load = 1;
  p.lateral.head_connection = 0;
  p.lateral.no_distributed_loads = 1;
  p.lateral.no_group_effects = 1;
  // Section type 7 writes no section line.
  p.pile.section_type = 7;
  // If a diameter check ran, 99 against dimension 1 would return 391.
  p.pile.diameter = 99.0;  // no diameter check without a section line
  const auto lines = lateral_input_file_lines(p, head_curve());
  // Removed lines: one cycles line, one spring line, the row count plus two rows, three
  // p-multipliers and one section line.
  EXPECT_EQ(lines.size(), lateral_input_file_lines(fixture(), head_curve()).size() - 1 - 1 - 3 - 3 - 1);
  const std::string file = write(join_lines(lines));
  EXPECT_EQ(compare_with_lateral_input_file(file, p, head_curve()).code, 0);

  // A rigid head and a distributed-load section with no rows.
  model::Project q = fixture();
  // A rigid head writes no spring line; zero rows keep the row-count line but write no rows.
  q.lateral.head_connection = 1;
  q.lateral.distributed_load_rows = 0;
  EXPECT_EQ(compare_with_lateral_input_file(write(q), q, head_curve()).code, 0);
}

// One layer makes the debug output easy to count: two equal title lines, then three lines for each
// of eight parameter slots (PyParaB, PyPara and the DLT measure), then six flag lines.
TEST_F(LateralInputFile, DebugLinesOfTitlesParametersAndFlags) {
  model::Project p = fixture();
  p.layers.layer_count = 1;
  const std::string file = write(p);
  Recorded rec;
  ASSERT_EQ(compare_with_lateral_input_file(file, p, head_curve(), rec.sink()).code, 0);
  ASSERT_EQ(rec.lines.size(), 2u + 3u * 8u + 6u);
  // The title is logged padded to its 64-character field.
  const std::string title = "  Pile P1" + std::string(64 - 9, ' ');
  EXPECT_EQ(rec.lines[0], title);
  EXPECT_EQ(rec.lines[1], title);
  // Slot 1: 17 in both; slot 3: 0.02 in both.
  EXPECT_EQ(rec.lines[2], "PyParaB=17 (ES24.14)");
  EXPECT_EQ(rec.lines[3], "PyPara=17 (ES24.14)");
  EXPECT_EQ(rec.lines[4], "DLT=0 (ES24.14)");
  // Index 8 is 2 + 3 x 2, the first line of slot 3.
  EXPECT_EQ(rec.lines[8], "PyParaB=0.02 (ES24.14)");
  // The last six lines are the three B flags and then the three flags without B.
  const std::vector<std::string> flags(rec.lines.end() - 6, rec.lines.end());
  EXPECT_EQ(flags, (std::vector<std::string>{"DefaultStiffnessB=1", "DefaultStrengthB=0",
                                             "DefaultPYParaB=1", "DefaultStiffness=1",
                                             "DefaultStrength=0", "DefaultPYPara=1"}));

  // A differing parameter: the measure of the slot that differs is the last line.
  p.layers.params[0][1] = 26.0;  // file 20: |20 - 26| / 26 = 3 / 13
  // The file still holds 20 in slot 2, so the measure is |20 - 26| / 26 = 6 / 26 = 0.2307692308 at
  // ten digits. It is the last line because logging stops at the slot that differs.
  rec.lines.clear();
  ASSERT_EQ(compare_with_lateral_input_file(file, p, head_curve(), rec.sink()).code, 46);
  EXPECT_EQ(rec.lines.back(), "DLT=0.2307692308 (ES24.14)");
}

// Every defect returns -1 with a status code, the failing line and the path in the message. Before
// each call the model's selection count is set to 1, so any partial load of nodes would show up as
// a change.
TEST_F(LateralInputFile, FileDefectsAreFailuresThatChangeNothing) {
  const model::Project p0 = fixture();
  const auto lines = lateral_input_file_lines(p0, head_curve());
  struct Case {
    const char* name;
    std::string path;
    FileStatus::Code status;
    std::int32_t line;
  };
  std::vector<Case> cases;
  // A missing file and a folder both fail at open, before any line, so the line is 0.
  cases.push_back({"missing file", (dir_ / "none.dat").string(), FileStatus::Code::kOpen, 0});
  cases.push_back({"a folder", dir_.string(), FileStatus::Code::kOpen, 0});
  // Cut after the title marker, in the options, in a layer's parameters, in the loads, before the
  // selected nodes and within them.
  for (std::size_t keep : std::vector<std::size_t>{2, 12, 40, 52, lines.size() - 4, lines.size() - 1}) {
    std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<long>(keep));
    const std::string name = "cut" + std::to_string(keep) + ".dat";
    std::ofstream((dir_ / name).string(), std::ios::binary) << join_lines(cut);
    cases.push_back({"truncated", (dir_ / name).string(), FileStatus::Code::kEndOfFile,
                     static_cast<std::int32_t>(keep + 1)});
  }
  // Replaces line number line (counted from 1) with text and records the status and line the
  // reader must report.
  const auto variant = [&](const char* name, std::size_t line, const std::string& text,
                           FileStatus::Code status) {
    auto v = lines;
    v[line - 1] = text;
    std::ofstream((dir_ / name).string(), std::ios::binary) << join_lines(v);
    cases.push_back({name, (dir_ / name).string(), status, static_cast<std::int32_t>(line)});
  };
  variant("letters in the element count", 15, " 6O", FileStatus::Code::kFormat);
  variant("letters in a real", 12, "    5.0000000000000E-O1", FileStatus::Code::kFormat);
  // lines.size() - 3 is the selected-node count line; 302 is refused as beyond its limit.
  variant("selected node count 302", lines.size() - 3, "302", FileStatus::Code::kLimit);
  // lines.size() - 1 is the second selected node, and node 0 is refused as out of range.
  variant("selected node number 0", lines.size() - 1, "  0", FileStatus::Code::kLimit);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model::Project p = fixture();
    p.selected_tz_nodes.node_count = 1;
    const model::Project before = p;
    const auto result = compare_with_lateral_input_file(c.path, p, head_curve());
    EXPECT_EQ(result.code, -1);
    EXPECT_EQ(result.status.code, c.status) << result.status.message;
    EXPECT_EQ(result.status.line, c.line) << result.status.message;
    EXPECT_NE(result.status.message.find(c.path), std::string::npos) << result.status.message;
    EXPECT_EQ(p, before);
  }
}

// The segment count is refused by status before any record is indexed with it, even though the
// model's count equals the file's.
TEST_F(LateralInputFile, CountsBeyondTheirCapacitiesAreRefused) {
  // A model that holds counts beyond the records' capacities: the equal file counts are refused
  // before anything is indexed.
  model::Project p = fixture();
  p.lateral.segment_count = 11;
  auto lines = lateral_input_file_lines(fixture(), head_curve());
  // The segment count is line 28 (9 title lines, 8 option lines, the Pile marker, two type lines,
  // the section line, six pile lines and the plastic flag).
  ASSERT_EQ(lines[27], " 2");
  lines[27] = "11";
  const auto result = compare_with_lateral_input_file(write(join_lines(lines)), p, head_curve());
  EXPECT_EQ(result.code, -1);
  EXPECT_EQ(result.status.code, FileStatus::Code::kLimit);
  EXPECT_EQ(result.status.line, 28);
}

}  // namespace
}  // namespace borvane::lateralfe
