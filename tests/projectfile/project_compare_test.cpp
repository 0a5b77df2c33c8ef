/*
 * Checks that comparing a model with a saved project file, from bytes or from disk, gives kEqual,
 * kUnreadable or the item code of the first stored item that differs. Each table case encodes a
 * base project after one change and compares it with the same base after another change, so a case
 * can alter the file side, the model side or both. The cases also show which items are skipped and
 * how close numbers must be to count as equal. Every comparison must leave the model unchanged.
 * The disk tests add files that cannot be read and files whose results block is damaged, which
 * does not change the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include <sys/stat.h>

#include "model/codes.h"
#include "projectfile/project_file.h"
#include "test_support.h"

namespace borvane::projectfile::test {
namespace {

using model::Project;
namespace Check = model::ProjectFileCheck;

// A base project that stores every kind of item: three layers, so that layer order shows.
Project base_project(std::int32_t method = 1, std::int32_t section_type = 1) {
  Project p = new_project();
  // The method and section type decide which items are stored and compared: with method 2, Ms is
  // not compared, and a circle stores neither d2 nor its perimeter, as the cases show.
  p.options.socket_method = method;
  p.pile.section_type = section_type;
  // All four dimensions get values so that d1 to d4 can each be changed for the section types that
  // store them.
  p.pile.section_dim = {0.6, 0.7, 0.05, 0.08};
  p.pile.diameter = 0.6;
  p.pile.perimeter = 2.0;
  p.pile.gross_area = 0.3;
  p.pile.inertia = 0.006;
  p.pile.top_level = -2.0;
  auto& l = p.layers;
  // Three layers, with only the third filled here, so that the order in which layers are checked
  // can show in the expected codes.
  l.layer_count = 3;
  l.name[2] = "Rock Layer - 3";
  l.thickness[2] = 4.0;
  l.colour[2] = 255;
  l.layer_type[2] = l.water_state[2] = l.strength_input_type[2] = 1;
  l.model_code[2] = 241;
  // The eight parameters include 0.0 at index 4, 1.0e5 at index 5 and -5.0 at index 7, which the
  // cases use to test the tolerance near zero, for a large value and for a negative value.
  l.params[2] = {24.0, 7.0, 0.25, 0.5, 0.0, 1.0e5, 0.2, -5.0};
  l.fs_max[2] = 1000.0;
  l.fb_max[2] = 90000.0;
  l.tz_option[2] = l.qw_option[2] = 1;
  l.max_resistance_default[2] = l.default_py_para[2] = l.default_strength[2] = l.default_stiffness[2] = 1;
  return p;
}

// Encodes with results state -1, as the fuzz tests do to measure the input part alone, so these
// bytes carry no run results. A failed encode fails the test but still returns the bytes.
std::string encode(const Project& p) {
  std::string bytes;
  const auto results = std::make_unique<model::Results>();
  EXPECT_TRUE(encode_project_file(p, -1, *results, bytes).ok());
  return bytes;
}

struct Case {
  const char* name;
  std::int32_t method;
  std::int32_t section_type;
  std::function<void(Project&)> stored;  // change to the project before it is written
  std::function<void(Project&)> memory;  // change to the model compared with the file
  // kEqual, or the item code that compare_with_project_bytes must return for this case.
  std::int32_t code;
};

// Leaves the base project as it is, for the side that a case does not change.
void none(Project&) {}

// Where a case makes two changes, the expected code is that of the item stored first. For example,
// layer 3's fb-max gives 50 ahead of layer 1's colour (61).
TEST(CompareWithProjectFile, ItemCodesInTheirOrder) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The table shows the matching rules. A factor matches when it is within a millionth of its
  // value: 0.5*(1+0.9e-6) matches, 0.5*(1+1.1e-6) does not. 0 never matches a nonzero factor, even
  // 1e-300. A parameter near zero uses an absolute rule, so 0 matches 0.9e-6 but not 2e-6.
  // Trailing blanks and title text that a save cuts off are ignored. NaN matches only NaN.
  const std::vector<Case> cases = {
      {"equal", 1, 1, none, none, Check::kEqual},
      {"only the date", 1, 1, none, [](Project& p) { p.title.date = "31/12/2026"; }, Check::kEqual},
      {"selected nodes are not compared", 1, 1, none,
       [](Project& p) { p.selected_tz_nodes.node_count = 3; }, Check::kEqual},
      {"title", 1, 1, none, [](Project& p) { p.title.project_title = "project name put here"; }, 11},
      {"title with trailing blanks", 1, 1, none,
       [](Project& p) { p.title.project_title += "   "; }, Check::kEqual},
      {"title longer than its field, cut as a save cuts it", 1, 1,
       [](Project& p) { p.title.project_title = std::string(64, 'a'); },
       [](Project& p) { p.title.project_title = std::string(64, 'a') + "tail"; }, Check::kEqual},
      {"job number", 1, 1, none, [](Project& p) { p.title.job_number = "J2"; }, 12},
      {"design engineer", 1, 1, none, [](Project& p) { p.title.design_engineer = "E"; }, 13},
      {"client", 1, 1, none, [](Project& p) { p.title.client = "C"; }, 14},
      {"description", 1, 1, none, [](Project& p) { p.title.description = "D"; }, 15},
      {"element count", 1, 1, none, [](Project& p) { p.options.element_count = 101; }, 21},
      {"factor within a millionth", 1, 1, none,
       [](Project& p) { p.options.shaft_factor_compression = 0.5 * (1 + 0.9e-6); }, Check::kEqual},
      {"factor beyond a millionth", 1, 1, none,
       [](Project& p) { p.options.shaft_factor_compression = 0.5 * (1 + 1.1e-6); }, 22},
      {"factor 0 in memory against a tiny stored value", 1, 1,
       [](Project& p) { p.options.shaft_factor_compression = 1e-300; },
       [](Project& p) { p.options.shaft_factor_compression = 0.0; }, 22},
      {"end-bearing factor", 1, 1, none, [](Project& p) { p.options.base_factor_compression = 0.6; }, 23},
      {"tension factor", 1, 1, none, [](Project& p) { p.options.shaft_factor_tension = 0.6; }, 24},
      {"method", 1, 1, none, [](Project& p) { p.options.socket_method = 3; }, 25},
      {"Ms", 1, 1, none, [](Project& p) { p.options.fleming_ms = 0.006; }, 26},
      {"Ke", 1, 1, none, [](Project& p) { p.options.fleming_ke = 0.6; }, 27},
      {"Ms is not compared for method 2", 2, 1, none, [](Project& p) { p.options.fleming_ms = 9; }, Check::kEqual},
      {"cohesion", 2, 1, none, [](Project& p) { p.options.interface_cohesion = 101; }, 281},
      {"friction", 2, 1, none, [](Project& p) { p.options.interface_friction = 31; }, 282},
      {"dilation", 2, 1, none, [](Project& p) { p.options.interface_dilation = 2; }, 283},
      {"rock-mass switch is not stored", 2, 1, none, [](Project& p) { p.options.rock_mass_default = 0; }, Check::kEqual},
      {"units", 1, 1, none, [](Project& p) { p.options.units = 2; }, 29},
      {"installation type", 1, 1, none, [](Project& p) { p.pile.installation_type = 1; }, 31},
      {"section type", 1, 1, none, [](Project& p) { p.pile.section_type = 2; }, 32},
      {"d1", 4, 4, none, [](Project& p) { p.pile.section_dim[0] = 0.61; }, 33},
      {"d2", 3, 4, none, [](Project& p) { p.pile.section_dim[1] = 0.71; }, 34},
      {"d3", 3, 4, none, [](Project& p) { p.pile.section_dim[2] = 0.051; }, 35},
      {"d4", 3, 4, none, [](Project& p) { p.pile.section_dim[3] = 0.081; }, 36},
      {"d2 of a circle is not stored", 1, 1, none, [](Project& p) { p.pile.section_dim[1] = 9; }, Check::kEqual},
      {"perimeter", 1, 6, none, [](Project& p) { p.pile.perimeter = 2.1; }, 37},
      {"gross area", 1, 6, none, [](Project& p) { p.pile.gross_area = 0.31; }, 38},
      {"perimeter of a circle is not stored", 1, 1, none, [](Project& p) { p.pile.perimeter = 9; }, Check::kEqual},
      {"type 6 second moment before Young's modulus", 1, 6, none,
       [](Project& p) { p.pile.section_dim[3] = 0.007; p.pile.youngs_modulus = 1; }, 39},
      {"type 6 copies that differ in both", 1, 6, [](Project& p) { p.pile.section_dim[3] = 0.007; },
       [](Project& p) { p.pile.section_dim[3] = 0.007; }, Check::kEqual},
      {"width against stored d1", 1, 1, none, [](Project& p) { p.pile.diameter = 0.5; }, 391},
      {"width for a type outside 1..6", 1, 9, none, [](Project& p) { p.pile.diameter = 0.5; }, Check::kEqual},
      {"Young's modulus", 1, 1, none,
       [](Project& p) { p.pile.youngs_modulus = 3e7; p.pile.inertia = 1; }, 392},
      {"second moment after Young's modulus", 1, 1, none, [](Project& p) { p.pile.inertia = 0.007; }, 39},
      {"pile length", 1, 1, none, [](Project& p) { p.pile.length = 11; }, 393},
      {"top level -2 to -3", 1, 1, none, [](Project& p) { p.pile.top_level = -3.0; }, 394},
      {"added layer before any layer item", 1, 1, none,
       [](Project& p) { p.layers.layer_count = 4; p.layers.name[0] = "x"; }, 41},
      {"thickness of layer 3 and name of layer 1", 1, 1, none,
       [](Project& p) { p.layers.thickness[2] = 6; p.layers.name[0] = "Top"; }, 42},
      {"water state", 1, 1, none, [](Project& p) { p.layers.water_state[1] = 0; }, 43},
      {"thickness", 1, 1, none, [](Project& p) { p.layers.thickness[1] = 11; }, 44},
      {"layer type", 1, 1, none, [](Project& p) { p.layers.layer_type[1] = 1; }, 45},
      {"model code", 1, 1, none, [](Project& p) { p.layers.model_code[1] = 400; }, 451},
      {"strength input", 1, 1, none, [](Project& p) { p.layers.strength_input_type[1] = 2; }, 452},
      {"parameter", 1, 1, none, [](Project& p) { p.layers.params[1][1] = 5.1; }, 46},
      {"parameter 0 against a stored value below a millionth", 1, 1,
       [](Project& p) { p.layers.params[2][4] = 0.9e-6; }, none, Check::kEqual},
      {"parameter 0 against a stored two millionths", 1, 1,
       [](Project& p) { p.layers.params[2][4] = 2e-6; }, none, 46},
      {"negative parameter takes the absolute rule", 1, 1,
       [](Project& p) { p.layers.params[2][7] = -4.999998; }, none, 46},
      {"large parameter takes the relative rule", 1, 1,
       [](Project& p) { p.layers.params[2][5] = 1.0e5 + 0.05; }, none, Check::kEqual},
      {"T-Z option", 1, 1, none, [](Project& p) { p.layers.tz_option[1] = 2; }, 47},
      {"Q-W option", 1, 1, none, [](Project& p) { p.layers.qw_option[1] = 2; }, 48},
      {"fs-max", 1, 1, none, [](Project& p) { p.layers.fs_max[1] = 900; }, 49},
      {"fb-max", 1, 1, none, [](Project& p) { p.layers.fb_max[1] = 80000; }, 50},
      {"design load", 1, 1, none, [](Project& p) { p.pile.head_load = 2400; }, 531},
      {"design load NaN against a number", 1, 1, none, [nan](Project& p) { p.pile.head_load = nan; }, 531},
      {"design load NaN against NaN", 1, 1, [nan](Project& p) { p.pile.head_load = nan; },
       [nan](Project& p) { p.pile.head_load = nan; }, Check::kEqual},
      {"design load infinity against a number", 1, 1, none,
       [](Project& p) { p.pile.head_load = INFINITY; }, 531},
      {"load direction", 1, 1, none, [](Project& p) { p.pile.load_direction = 2; }, 532},
      {"colour", 1, 1, none, [](Project& p) { p.layers.colour[2] = 0; }, 61},
      {"default stiffness", 1, 1, none, [](Project& p) { p.layers.default_stiffness[1] = 0; }, 62},
      {"default strength", 1, 1, none, [](Project& p) { p.layers.default_strength[1] = 0; }, 63},
      {"default parameters", 1, 1, none, [](Project& p) { p.layers.default_py_para[1] = 0; }, 64},
      {"maximum-resistance default", 1, 1, none,
       [](Project& p) { p.layers.max_resistance_default[1] = 0; }, 65},
      {"a layer item before any GUI item", 1, 1, none,
       [](Project& p) { p.layers.colour[0] = 1; p.layers.fb_max[2] = 1; }, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Project stored = base_project(c.method, c.section_type);
    // The stored change is applied before encoding, so it reaches the file and not the model.
    c.stored(stored);
    const std::string bytes = encode(stored);
    Project memory = base_project(c.method, c.section_type);
    c.memory(memory);
    // A fingerprint taken before the call; comparing it afterwards shows that the comparison left
    // the model as it was.
    const std::string before = project_fingerprint(memory);
    EXPECT_EQ(compare_with_project_bytes(as_bytes(bytes), memory), c.code);
    EXPECT_TRUE(project_fingerprint(memory) == before);
  }
}

// Each stored copy of a user-defined section's second moment is compared with the field it is
// read into: the first with dimension 4, the second with PileData.inertia.
TEST(CompareWithProjectFile, UserDefinedSectionTestsBothCopiesOfTheSecondMoment) {
  // Section type 6 stores the second moment twice, so each copy is altered on its own to show
  // which model field it is checked against.
  Project stored = base_project(1, 6);
  std::string bytes = encode(stored);
  // Section values start after the Pile marker, installation and type (at 715): d1, Ls, Ab, I.
  const double other = 0.009;
  // Offset 715 + 24 is I, the fourth 8-byte value after d1, Ls and Ab.
  std::memcpy(bytes.data() + 715 + 24, &other, 8);
  Project memory = base_project(1, 6);
  EXPECT_EQ(compare_with_project_bytes(as_bytes(bytes), memory), 39);  // the section copy differs
  // Giving the model's fourth dimension the same value makes the first copy match again, which
  // shows it is checked against section_dim[3].
  memory.pile.section_dim[3] = other;
  EXPECT_EQ(compare_with_project_bytes(as_bytes(bytes), memory), 0);
  // Fresh bytes and a fresh model, so the second check does not carry the first change.
  bytes = encode(stored);
  memory = base_project(1, 6);
  std::memcpy(bytes.data() + 715 + 32 + 8, &other, 8);                 // the copy after E
  EXPECT_EQ(compare_with_project_bytes(as_bytes(bytes), memory), 39);
  // Matching PileData.inertia to the altered second copy gives 0 again.
  memory.pile.inertia = other;
  EXPECT_EQ(compare_with_project_bytes(as_bytes(bytes), memory), 0);
}

class CompareOnDisk : public ScratchDir {};

// A project straight from new_project, compared through the file path rather than from bytes.
TEST_F(CompareOnDisk, NewProjectEqualsItsOwnFile) {
  const Project p = new_project();
  const auto results = std::make_unique<model::Results>();
  ASSERT_TRUE(write_project_file(path("NewFile.BVN"), p, -1, *results).ok());
  EXPECT_EQ(compare_with_project_file(path("NewFile.BVN"), p), Check::kEqual);
}

TEST_F(CompareOnDisk, UnreadableFilesGiveOneAndADamagedResultsBlockDoesNotMatter) {
  const Project p = base_project();
  // Written with results state 1 and a results block, so the file runs past input_size, the length
  // of the input part alone.
  const auto results = make_results(100, 50, 4);
  ASSERT_TRUE(write_project_file(path("a.BVN"), p, 1, *results).ok());
  const std::string bytes = read_all(path("a.BVN"));
  // Encoding without results gives the length of the input part, from which the cut and damaged
  // copies below are measured.
  const std::size_t input_size = encode(p).size();

  // A folder and a named pipe carry the .BVN name but are not regular files, and both must give
  // kUnreadable.
  std::filesystem::create_directory(path("folder.BVN"));
  ASSERT_EQ(::mkfifo(path("pipe.BVN").c_str(), 0600), 0);
  // One byte short of the input part.
  write_all(path("short.BVN"), bytes.substr(0, input_size - 1));
  std::string over = bytes;
  const std::int32_t layers = 51;
  // A layer count of 51 at offset 759, one past the 50 layers the tests elsewhere use as the
  // limit.
  std::memcpy(over.data() + 759, &layers, 4);
  write_all(path("over.BVN"), over);
  // Results block cut short, and a head-curve point count far beyond its limit.
  write_all(path("cut-results.BVN"), bytes.substr(0, input_size + 100));
  std::string bad_points = bytes;
  const std::int32_t points = INT32_MAX;
  // This offset lies past input_size, inside the results block.
  std::memcpy(bad_points.data() + input_size + 48 * 101 + 40, &points, 4);
  write_all(path("bad-points.BVN"), bad_points);

  const std::string before = project_fingerprint(p);
  EXPECT_EQ(compare_with_project_file(path("missing.BVN"), p), Check::kUnreadable);
  EXPECT_EQ(compare_with_project_file(path("folder.BVN"), p), Check::kUnreadable);
  EXPECT_EQ(compare_with_project_file(path("pipe.BVN"), p), Check::kUnreadable);
  EXPECT_EQ(compare_with_project_file(path("short.BVN"), p), Check::kUnreadable);
  EXPECT_EQ(compare_with_project_file(path("over.BVN"), p), Check::kUnreadable);
  EXPECT_EQ(compare_with_project_file(path("a.BVN"), p), Check::kEqual);
  // Only the input part is compared, so a results block that is cut short or holds an impossible
  // point count still gives kEqual.
  EXPECT_EQ(compare_with_project_file(path("cut-results.BVN"), p), Check::kEqual);
  EXPECT_EQ(compare_with_project_file(path("bad-points.BVN"), p), Check::kEqual);
  Project changed = p;
  changed.pile.length = 20;
  // The cut file keeps its whole input part, so a real change is still found: 393 is the
  // pile-length code from the table.
  EXPECT_EQ(compare_with_project_file(path("cut-results.BVN"), changed), 393);
  // None of the comparisons, failed or not, changed the project.
  EXPECT_TRUE(project_fingerprint(p) == before);
}

}  // namespace
}  // namespace borvane::projectfile::test
