/*
 * Tests the project file writer and reader. encode_project_file turns a Project, a ResultsState
 * and a Results into one byte string, and decode_project_file reads such a string back into a
 * target. write_project_file and read_project_file do the same through a file on disk. File sizes
 * are checked against sums worked out from item widths, every item is checked at its byte offset,
 * and parameterised round trips compare each stored field bit for bit. Out-of-range counts,
 * unreadable files and failed writes must all be refused, and on refusal the target project, its
 * results and the file on disk stay unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include <sys/stat.h>

#include "model/codes.h"
#include "projectfile/file_io.h"
#include "projectfile/project_file.h"
#include "test_support.h"

namespace borvane::projectfile::test {
namespace {

using model::Project;
using model::Results;

// Size of a file by the layout's item sizes, worked out here from the layout tables.
std::size_t layout_size(std::int32_t method, std::int32_t section_type, int layers, int nodes,
                        std::int32_t results_state, int element_count, int points) {
  // A running total for the new-project file: 256 + 5 + 6 x 64 = 645 bytes before the "Option"
  // marker.
  std::size_t n = 256 + 5 + 6 * 64;                                  // header, Title, six titles
  // The "Option" marker, N as a 4-byte int, three 8-byte factors and the 4-byte method code add
  // 38, so the method parameters begin at byte 683.
  n += 6 + 4 + 3 * 8 + 4;                                            // Option, N, factors, method
  // Method 1 stores two reals and method 2 stores three. Any other code stores none, so the cases
  // with 3, 7 and -2 add nothing here.
  n += method == 1 ? 16 : method == 2 ? 24 : 0;                      // method parameters
  n += 4;                                                            // UnitSystem
  n += 4 + 4 + 4;                                                    // Pile, installation, type
  // Number of 8-byte section values for each section type; index 0 is unused. A type outside 1..6
  // stores none, so type 4 adds 32 bytes and type 9 adds 0.
  const int dims[] = {0, 1, 2, 1, 4, 2, 4};
  n += 8 * (section_type >= 1 && section_type <= 6 ? dims[section_type] : 0);
  n += 32;                                                           // E, I, L, top
  // The "Soil" marker, the layer count, and one 368-byte record per layer.
  n += 4 + 4 + 368 * layers;                                         // Soil
  n += 4 + 8 + 4;                                                    // Load
  // The "GUI" marker, five 4-byte display ints per layer (20 bytes), the node count, 4 bytes per
  // selected node, and the trailing ResultsState.
  n += 3 + 20 * layers + 4 + 4 * nodes + 4;                          // GUI, nodes, ResultsState
  // Only ResultsState 1 writes a results block. It holds 904 bytes for each of the N + 1 nodes (6
  // capacity reals, 5 axial forces and 51 point pairs: 48 + 40 + 816), then 860 fixed bytes (5
  // summary reals, the point count and 51 end-bearing pairs: 40 + 4 + 816), then 16 bytes per
  // head-curve point.
  if (results_state == 1) n += 904 * (element_count + 1) + 860 + 16 * points;
  return n;
}

// Wraps encode_project_file. A refusal becomes a non-fatal test failure carrying the writer's
// message, and the test still gets whatever ended up in the output string.
std::string encode(const Project& p, std::int32_t rs, const Results& r) {
  std::string bytes;
  const FileStatus st = encode_project_file(p, rs, r, bytes);
  EXPECT_TRUE(st.ok()) << st.message;
  return bytes;
}

// The golden file was put together by hand from the layout tables and the new-project values (not
// by this writer); it is never regenerated from the writer's output.
TEST(ProjectFile, NewProjectEqualsGoldenFile) {
  // The new-project routine reports its ResultsState through the pointer, and a new project has
  // none (-1).
  std::int32_t rs = 0;
  new_project(&rs);
  ASSERT_EQ(rs, -1);
  // The writer is given golden_project(), not the routine's own result, so this test checks the
  // writer alone against the hand-made file.
  const Project p = golden_project();
  const auto results = std::make_unique<Results>();
  const std::string golden = read_all(kDataDir + "/new_project_2026-03-05.bvn");
  // Checks the data file's length first, so that a wrong or damaged golden file fails here and not
  // as a byte mismatch.
  ASSERT_EQ(golden.size(), 1570u);
  const std::string bytes = encode(p, rs, *results);
  EXPECT_EQ(bytes.size(), 1570u);
  EXPECT_TRUE(bytes == golden) << "the writer's bytes differ from the golden file";
  // ResultsState is the last 4 bytes of a file without a results block.
  std::int32_t last = 0;
  std::memcpy(&last, bytes.data() + bytes.size() - 4, 4);
  EXPECT_EQ(last, -1);
}

// The same from the new-project routine itself: the circle's second moment is pi x D^4 x 0.015625
// with D^4 formed first (byte 731 of the file).
TEST(ProjectFile, NewProjectDefaultsEqualGoldenFile) {
  std::int32_t rs = 0;
  const Project p = new_project(&rs);
  // Comparing bit patterns catches a second moment that is off only in its last bit, which a
  // different order of the multiplications can cause.
  EXPECT_EQ(bits(p.pile.inertia), kNewProjectInertiaBits);
  const auto results = std::make_unique<Results>();
  EXPECT_TRUE(encode(p, rs, *results) == read_all(kDataDir + "/new_project_2026-03-05.bvn"));
}

TEST(ProjectFile, ResultsBlockOfARunAdds92964Bytes) {
  std::int32_t rs = 0;
  const Project p = new_project(&rs);
  // Results sized for N = 100 and 50 head-curve points. The arithmetic below relies on these two
  // numbers.
  const auto results = make_results(100, 50, 3);
  // The same project and results are written twice. Only ResultsState 1 appends the block.
  const std::string without = encode(p, -1, *results);
  const std::string with = encode(p, 1, *results);
  EXPECT_EQ(with.size() - without.size(), 92964u);  // 904 * 101 + 860 + 16 * 50
  // Both end their input part with the stored ResultsState.
  EXPECT_EQ(with.compare(0, without.size() - 4, without, 0, without.size() - 4), 0);
}

// The largest file the layout allows, worked by hand from the layout: header and six titles
// 256 + 5 + 6 x 64 = 645; options with the Kulhawy and Carter block 6 + 4 + 3 x 8 + 4 + 3 x 8 + 4 = 66;
// pile with four section values 4 + 4 + 4 + 4 x 8 + 4 x 8 = 76; soil 4 + 4 + 50 x 368 = 18408;
// load 4 + 8 + 4 = 16; display records and 301 selected nodes 3 + 50 x 20 + 4 + 301 x 4 + 4 = 2215;
// results 904 x 301 + 860 + 16 x 500 = 280964. Sum 302390.
TEST(ProjectFile, LargestFileSizeIsWorkedOutFromTheLayout) {
  // Any change to an item width or a count limit in the writer must show up in this constant.
  EXPECT_EQ(max_project_file_size(), 302390u);
}

// Every item at the byte offset the layout tables give, with a distinct value in each, so that two
// swapped items of equal size show (a write-read round trip cannot see a swap made on both sides).
// Kulhawy and Carter method (three interface reals), H section (four dimensions), one layer, two
// selected nodes, and a results block for N = 2 with 3 head-curve points. Offsets worked out by hand.
TEST(ProjectFile, EveryItemStandsAtItsOffset) {
  Project p;
  // The checks below expect the titles in the file in the order title, job, engineer, client,
  // date, description. That order differs from the one given here, so each member must go to its
  // own slot.
  p.title = {"TITLE", "JOB", "DATE", "ENGINEER", "DESCRIPTION", "CLIENT"};
  auto& o = p.options;
  // N = 2, so the results block holds 3 nodes.
  o.element_count = 2;
  o.shaft_factor_compression = 0.11;
  o.base_factor_compression = 0.12;
  o.shaft_factor_tension = 0.13;
  o.socket_method = 2;
  // Method 2 does not store the Fleming values. Distinct values here would show at byte 683 if the
  // writer stored them anyway.
  o.fleming_ms = 99.0;  // not stored for method 2
  o.fleming_ke = 98.0;
  o.interface_cohesion = 201.0;
  o.interface_friction = 202.0;
  o.interface_dilation = 203.0;
  o.units = 7;
  auto& pl = p.pile;
  pl.installation_type = 31;
  pl.section_type = 4;
  pl.section_dim = {1.1, 1.2, 1.3, 1.4};
  pl.youngs_modulus = 2.1;
  pl.inertia = 2.2;
  pl.length = 2.3;
  pl.top_level = 2.4;
  pl.head_load = 5.1;
  pl.load_direction = 52;
  auto& l = p.layers;
  l.layer_count = 1;
  l.name[0] = "LAYER";
  l.water_state[0] = 41;
  l.thickness[0] = 3.1;
  l.layer_type[0] = 42;
  l.model_code[0] = 43;
  l.strength_input_type[0] = 44;
  l.params[0] = {3.21, 3.22, 3.23, 3.24, 3.25, 3.26, 3.27, 3.28};
  l.tz_option[0] = 45;
  l.qw_option[0] = 46;
  l.fs_max[0] = 3.3;
  l.fb_max[0] = 3.4;
  l.colour[0] = 61;
  l.default_stiffness[0] = 62;
  l.default_strength[0] = 63;
  l.default_py_para[0] = 64;
  l.max_resistance_default[0] = 65;
  // Node numbers start at 1. The refusal test rejects 0 and 302.
  p.selected_tz_nodes.node_count = 2;
  p.selected_tz_nodes.nodes[0] = 2;
  p.selected_tz_nodes.nodes[1] = 3;

  // Result values name their place: block * 1e6 + node * 1e3 + point (or field).
  auto r = std::make_unique<Results>();
  auto& c = r->capacity;
  for (int j = 0; j < 3; ++j) {
    c.effective_vertical_stress[j] = 1e6 + 1e3 * j + 1;
    c.unit_shaft_resistance[j] = 1e6 + 1e3 * j + 2;
    c.tz_unit_shaft_resistance[j] = 1e6 + 1e3 * j + 3;
    c.total_shaft_resistance[j] = 1e6 + 1e3 * j + 4;
    c.end_bearing_resistance[j] = 1e6 + 1e3 * j + 5;
    c.pile_weight[j] = 1e6 + 1e3 * j + 6;
    // Five load levels per node.
    for (int e = 0; e < 5; ++e) r->load_distribution.axial_force[e][j] = 4e6 + 1e3 * j + e;
    // 51 points in each t-z table.
    for (int k = 0; k < 51; ++k) {
      r->tz_tables.displacement[j][k] = 5e6 + 1e3 * j + k;
      r->tz_tables.unit_resistance[j][k] = 6e6 + 1e3 * j + k;
    }
  }
  r->summary = {2e6 + 1, 2e6 + 2, 2e6 + 3, 2e6 + 4, 2e6 + 5};
  r->head_curve.point_count = 3;
  for (int k = 0; k < 3; ++k) {
    r->head_curve.settlement[k] = 3e6 + k;
    r->head_curve.load[k] = 3.5e6 + k;
  }
  for (int k = 0; k < 51; ++k) {
    r->qw_table.displacement[k] = 7e6 + k;
    r->qw_table.unit_end_bearing[k] = 8e6 + k;
  }

  const std::string b = encode(p, 1, *r);
  // 1218 is the sum of the input items for this layout: "Pile" at 711, "Soil" at 787, a 368-byte
  // layer record from 795, "Load" at 1163, and GUI, nodes and ResultsState ending at 1218.
  ASSERT_EQ(b.size(), 1218u + 3620u);  // 904 * 3 + 860 + 16 * 3 = 3620
  // memcpy reads native-order values at any offset, which can be unaligned.
  auto i4 = [&](std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
  };
  auto r8 = [&](std::size_t at) {
    double v;
    std::memcpy(&v, b.data() + at, 8);
    return v;
  };
  auto txt = [&](std::size_t at, std::size_t n) { return b.substr(at, n); };
  // Pads with spaces up to n. Callers pass texts no longer than n.
  auto padded = [](const std::string& s, std::size_t n) { return s + std::string(n - s.size(), ' '); };

  // The header text is the writer's own and does not depend on the project.
  EXPECT_EQ(txt(0, 256), padded("Borvane 2017.10.17", 256));
  EXPECT_EQ(txt(256, 5), "Title");
  EXPECT_EQ(txt(261, 64), padded("TITLE", 64));
  EXPECT_EQ(txt(325, 64), padded("JOB", 64));
  EXPECT_EQ(txt(389, 64), padded("ENGINEER", 64));
  EXPECT_EQ(txt(453, 64), padded("CLIENT", 64));
  EXPECT_EQ(txt(517, 64), padded("DATE", 64));
  EXPECT_EQ(txt(581, 64), padded("DESCRIPTION", 64));
  EXPECT_EQ(txt(645, 6), "Option");
  EXPECT_EQ(i4(651), 2);
  EXPECT_EQ(r8(655), 0.11);
  EXPECT_EQ(r8(663), 0.12);
  EXPECT_EQ(r8(671), 0.13);
  EXPECT_EQ(i4(679), 2);
  EXPECT_EQ(r8(683), 201.0);
  EXPECT_EQ(r8(691), 202.0);
  EXPECT_EQ(r8(699), 203.0);
  EXPECT_EQ(i4(707), 7);
  EXPECT_EQ(txt(711, 4), "Pile");
  EXPECT_EQ(i4(715), 31);
  EXPECT_EQ(i4(719), 4);
  EXPECT_EQ(r8(723), 1.1);
  EXPECT_EQ(r8(731), 1.2);
  EXPECT_EQ(r8(739), 1.3);
  EXPECT_EQ(r8(747), 1.4);
  EXPECT_EQ(r8(755), 2.1);
  EXPECT_EQ(r8(763), 2.2);
  EXPECT_EQ(r8(771), 2.3);
  EXPECT_EQ(r8(779), 2.4);
  EXPECT_EQ(txt(787, 4), "Soil");
  EXPECT_EQ(i4(791), 1);
  // Layer record layout: 256-byte name, water state, thickness, three ints, eight params, two
  // option ints, then fs_max and fb_max. That is 256 + 4 + 8 + 12 + 64 + 8 + 16 = 368.
  const std::size_t rec = 795;
  EXPECT_EQ(txt(rec, 256), padded("LAYER", 256));
  EXPECT_EQ(i4(rec + 256), 41);
  EXPECT_EQ(r8(rec + 260), 3.1);
  EXPECT_EQ(i4(rec + 268), 42);
  EXPECT_EQ(i4(rec + 272), 43);
  EXPECT_EQ(i4(rec + 276), 44);
  const double params[] = {3.21, 3.22, 3.23, 3.24, 3.25, 3.26, 3.27, 3.28};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(r8(rec + 280 + 8 * k), params[k]) << k;
  EXPECT_EQ(i4(rec + 344), 45);
  EXPECT_EQ(i4(rec + 348), 46);
  EXPECT_EQ(r8(rec + 352), 3.3);
  EXPECT_EQ(r8(rec + 360), 3.4);
  EXPECT_EQ(txt(1163, 4), "Load");
  EXPECT_EQ(r8(1167), 5.1);
  EXPECT_EQ(i4(1175), 52);
  EXPECT_EQ(txt(1179, 3), "GUI");
  // 61..65 are, in order, the colour, default stiffness, default strength, default p-y parameter
  // and maximum-resistance default of the layer.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(i4(1182 + 4 * k), 61 + k) << k;
  // Node count 2, nodes 2 and 3, then ResultsState 1 at 1214.
  EXPECT_EQ(i4(1202), 2);
  EXPECT_EQ(i4(1206), 2);
  EXPECT_EQ(i4(1210), 3);
  EXPECT_EQ(i4(1214), 1);

  // The results block starts straight after ResultsState.
  const std::size_t res = 1218;
  // Capacity values go node by node, 48 bytes per node: 3 nodes take bytes 0..143.
  for (int j = 0; j < 3; ++j)
    for (int f = 0; f < 6; ++f)
      EXPECT_EQ(r8(res + 48 * j + 8 * f), 1e6 + 1e3 * j + f + 1) << "node " << j << " field " << f;
  // Summary at 144 = 3 x 48, five reals through 183.
  for (int f = 0; f < 5; ++f) EXPECT_EQ(r8(res + 144 + 8 * f), 2e6 + f + 1) << f;
  // The head-curve point count at 184, then 3 pairs from 188 through 235.
  EXPECT_EQ(i4(res + 184), 3);
  for (int k = 0; k < 3; ++k) {  // (settlement, load) pairs
    EXPECT_EQ(r8(res + 188 + 16 * k), 3e6 + k) << k;
    EXPECT_EQ(r8(res + 196 + 16 * k), 3.5e6 + k) << k;
  }
  // Axial forces from 236, level-major: level e, node j sits at 8 x (3e + j).
  for (int e = 0; e < 5; ++e)  // level outer, node inner
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(r8(res + 236 + 8 * (3 * e + j)), 4e6 + 1e3 * j + e) << "level " << e << " node " << j;
  // T-z tables from 236 + 5 x 3 x 8 = 356, 816 bytes (51 pairs) per node.
  for (int j = 0; j < 3; ++j)  // node outer, point inner, (displacement, resistance) pairs
    for (int k = 0; k < 51; ++k) {
      EXPECT_EQ(r8(res + 356 + 816 * j + 16 * k), 5e6 + 1e3 * j + k) << "node " << j << " point " << k;
      EXPECT_EQ(r8(res + 364 + 816 * j + 16 * k), 6e6 + 1e3 * j + k) << "node " << j << " point " << k;
    }
  // The end-bearing table at 356 + 3 x 816 = 2804 ends at 3620, the block length asserted above.
  for (int k = 0; k < 51; ++k) {
    EXPECT_EQ(r8(res + 2804 + 16 * k), 7e6 + k) << k;
    EXPECT_EQ(r8(res + 2812 + 16 * k), 8e6 + k) << k;
  }
}

// Stored fields of expected (as written) against actual (as read back), bit for bit.
void expect_stored_fields_equal(const Project& e, const Project& a) {
  // Reals are compared by bit pattern, so -0.0 against 0.0, or a different NaN payload, counts as
  // a difference.
  EXPECT_EQ(a.title.project_title, e.title.project_title);
  EXPECT_EQ(a.title.job_number, e.title.job_number);
  EXPECT_EQ(a.title.design_engineer, e.title.design_engineer);
  EXPECT_EQ(a.title.client, e.title.client);
  EXPECT_EQ(a.title.date, e.title.date);
  EXPECT_EQ(a.title.description, e.title.description);
  const auto &eo = e.options, &ao = a.options;
  EXPECT_EQ(ao.element_count, eo.element_count);
  EXPECT_EQ(bits(ao.shaft_factor_compression), bits(eo.shaft_factor_compression));
  EXPECT_EQ(bits(ao.base_factor_compression), bits(eo.base_factor_compression));
  EXPECT_EQ(bits(ao.shaft_factor_tension), bits(eo.shaft_factor_tension));
  EXPECT_EQ(ao.socket_method, eo.socket_method);
  // Method parameters are compared only for the method that stores them. The others are not in the
  // file, so the reader's target keeps its own.
  if (eo.socket_method == 1) {
    EXPECT_EQ(bits(ao.fleming_ms), bits(eo.fleming_ms));
    EXPECT_EQ(bits(ao.fleming_ke), bits(eo.fleming_ke));
  }
  if (eo.socket_method == 2) {
    EXPECT_EQ(bits(ao.interface_cohesion), bits(eo.interface_cohesion));
    EXPECT_EQ(bits(ao.interface_friction), bits(eo.interface_friction));
    EXPECT_EQ(bits(ao.interface_dilation), bits(eo.interface_dilation));
  }
  EXPECT_EQ(ao.units, eo.units);
  const auto &ep = e.pile, &ap = a.pile;
  EXPECT_EQ(ap.installation_type, ep.installation_type);
  EXPECT_EQ(ap.section_type, ep.section_type);
  // Counts of section values compared in the loop. For type 6 only dimension 1 is compared there;
  // dimensions 2 and 3 are checked below against the perimeter and gross area that the file holds
  // in their place.
  const int dims[] = {0, 1, 2, 1, 4, 2, 1};
  const int t = ep.section_type;
  const int stored_dims = t >= 1 && t <= 6 ? dims[t] : 0;
  for (int k = 0; k < stored_dims; ++k) EXPECT_EQ(bits(ap.section_dim[k]), bits(ep.section_dim[k]));
  if (t == 6) {
    EXPECT_EQ(bits(ap.perimeter), bits(ep.perimeter));
    EXPECT_EQ(bits(ap.gross_area), bits(ep.gross_area));
    // The section routine reads a user-defined section from dimensions 2 to 4.
    EXPECT_EQ(bits(ap.section_dim[1]), bits(ep.perimeter));
    EXPECT_EQ(bits(ap.section_dim[2]), bits(ep.gross_area));
    // The second moment stored with the section values is dimension 4's own.
    EXPECT_EQ(bits(ap.section_dim[3]), bits(ep.section_dim[3]));
  }
  EXPECT_EQ(bits(ap.youngs_modulus), bits(ep.youngs_modulus));
  EXPECT_EQ(bits(ap.inertia), bits(ep.inertia));
  EXPECT_EQ(bits(ap.length), bits(ep.length));
  EXPECT_EQ(bits(ap.top_level), bits(ep.top_level));
  EXPECT_EQ(bits(ap.head_load), bits(ep.head_load));
  EXPECT_EQ(ap.load_direction, ep.load_direction);
  const auto &el = e.layers, &al = a.layers;
  // ASSERT stops the test before the loop reads layers that only one side has.
  ASSERT_EQ(al.layer_count, el.layer_count);
  for (int i = 0; i < el.layer_count; ++i) {
    SCOPED_TRACE("layer " + std::to_string(i + 1));
    EXPECT_EQ(al.name[i], el.name[i]);
    EXPECT_EQ(al.water_state[i], el.water_state[i]);
    EXPECT_EQ(bits(al.thickness[i]), bits(el.thickness[i]));
    EXPECT_EQ(al.layer_type[i], el.layer_type[i]);
    EXPECT_EQ(al.model_code[i], el.model_code[i]);
    EXPECT_EQ(al.strength_input_type[i], el.strength_input_type[i]);
    for (int k = 0; k < model::kLayerParams; ++k)
      EXPECT_EQ(bits(al.params[i][k]), bits(el.params[i][k]));
    EXPECT_EQ(al.tz_option[i], el.tz_option[i]);
    EXPECT_EQ(al.qw_option[i], el.qw_option[i]);
    EXPECT_EQ(bits(al.fs_max[i]), bits(el.fs_max[i]));
    EXPECT_EQ(bits(al.fb_max[i]), bits(el.fb_max[i]));
    EXPECT_EQ(al.colour[i], el.colour[i]);
    EXPECT_EQ(al.default_stiffness[i], el.default_stiffness[i]);
    EXPECT_EQ(al.default_strength[i], el.default_strength[i]);
    EXPECT_EQ(al.default_py_para[i], el.default_py_para[i]);
    EXPECT_EQ(al.max_resistance_default[i], el.max_resistance_default[i]);
  }
  // A mismatched count would make the loop compare unread entries, so the test stops here.
  ASSERT_EQ(a.selected_tz_nodes.node_count, e.selected_tz_nodes.node_count);
  for (int i = 0; i < e.selected_tz_nodes.node_count; ++i)
    EXPECT_EQ(a.selected_tz_nodes.nodes[i], e.selected_tz_nodes.nodes[i]);
}

// Nodes 0 to N inclusive are compared, matching the N + 1 node entries in the block. Head-curve
// points are compared only up to the count.
void expect_results_equal(const Results& e, const Results& a, int element_count) {
  for (int j = 0; j <= element_count; ++j) {
    EXPECT_EQ(bits(a.capacity.effective_vertical_stress[j]), bits(e.capacity.effective_vertical_stress[j]));
    EXPECT_EQ(bits(a.capacity.unit_shaft_resistance[j]), bits(e.capacity.unit_shaft_resistance[j]));
    EXPECT_EQ(bits(a.capacity.tz_unit_shaft_resistance[j]), bits(e.capacity.tz_unit_shaft_resistance[j]));
    EXPECT_EQ(bits(a.capacity.total_shaft_resistance[j]), bits(e.capacity.total_shaft_resistance[j]));
    EXPECT_EQ(bits(a.capacity.end_bearing_resistance[j]), bits(e.capacity.end_bearing_resistance[j]));
    EXPECT_EQ(bits(a.capacity.pile_weight[j]), bits(e.capacity.pile_weight[j]));
    for (int lv = 0; lv < model::kLoadLevels; ++lv)
      EXPECT_EQ(bits(a.load_distribution.axial_force[lv][j]), bits(e.load_distribution.axial_force[lv][j]));
    for (int k = 0; k < model::kCurvePoints; ++k) {
      EXPECT_EQ(bits(a.tz_tables.displacement[j][k]), bits(e.tz_tables.displacement[j][k]));
      EXPECT_EQ(bits(a.tz_tables.unit_resistance[j][k]), bits(e.tz_tables.unit_resistance[j][k]));
    }
  }
  // A bytewise comparison of the whole summary, equal to comparing each real's bits.
  EXPECT_EQ(std::memcmp(&a.summary, &e.summary, sizeof a.summary), 0);
  ASSERT_EQ(a.head_curve.point_count, e.head_curve.point_count);
  for (int k = 0; k < e.head_curve.point_count; ++k) {
    EXPECT_EQ(bits(a.head_curve.settlement[k]), bits(e.head_curve.settlement[k]));
    EXPECT_EQ(bits(a.head_curve.load[k]), bits(e.head_curve.load[k]));
  }
  for (int k = 0; k < model::kCurvePoints; ++k) {
    EXPECT_EQ(bits(a.qw_table.displacement[k]), bits(e.qw_table.displacement[k]));
    EXPECT_EQ(bits(a.qw_table.unit_end_bearing[k]), bits(e.qw_table.unit_end_bearing[k]));
  }
}

// One round-trip case: socket method, section type, layer and node counts, ResultsState, N and
// head-curve point count.
struct Layout {
  std::int32_t method;
  std::int32_t section_type;
  int layers;
  int nodes;
  std::int32_t results_state;
  int element_count;
  int points;
};

class ProjectFileRoundTrip : public ::testing::TestWithParam<Layout> {};

TEST_P(ProjectFileRoundTrip, EveryStoredFieldComesBackBitIdentical) {
  const Layout c = GetParam();
  // A seed derived from the case, so each case gets different but repeatable field values.
  const std::uint32_t seed = static_cast<std::uint32_t>(
      c.method * 7919 + c.section_type * 104729 + c.layers * 31 + c.nodes * 17 + c.points + c.results_state + 5);
  Project written;
  fill_stored_fields(written, c.method, c.section_type, c.layers, c.nodes, seed);
  // N is set after filling, so the results block length follows the case and not the filler.
  written.options.element_count = c.element_count;
  const auto results = make_results(c.element_count, c.points, seed + 1);

  const std::string bytes = encode(written, c.results_state, *results);
  // The expected size comes from layout_size, not from the writer.
  EXPECT_EQ(bytes.size(), layout_size(c.method, c.section_type, c.layers, c.nodes, c.results_state,
                                      c.element_count, c.points));

  // The reader's target holds another project, and results of a run of its own.
  Project read;
  // The target holds a largest-size project with other values, so any stored field the reader
  // skips shows as a mismatch.
  fill_stored_fields(read, 1, 4, 50, 301, seed + 2);
  // Fields outside the file get sentinel values that the reader must leave alone.
  read.options.rock_mass_default = 7;
  read.options.toe_plugged = 5;
  read.pile.net_area = 0.125;
  read.layers.p_multiplier[0] = 0.75;
  // The target's results start as a copy of an N = 300 run with 500 points, standing for a
  // previous run.
  const auto before_results = make_results(300, 500, seed + 3);
  auto read_results = std::make_unique<Results>(*before_results);
  // 99 is no valid ResultsState, so the check below shows that the reader wrote it.
  std::int32_t rs = 99;
  const FileStatus st = decode_project_file(as_bytes(bytes), read, rs, *read_results);
  ASSERT_TRUE(st.ok()) << st.message;

  expect_stored_fields_equal(written, read);
  EXPECT_EQ(rs, c.results_state);
  // Set by the reader.
  EXPECT_EQ(bits(read.pile.diameter), bits(read.pile.section_dim[0]));
  // The analysed length follows the stored pile length, whether or not a results block is present.
  EXPECT_EQ(bits(read_results->capacity.analysed_pile_length), bits(written.pile.length));
  // Not in the file: kept.
  EXPECT_EQ(read.options.rock_mass_default, 7);
  EXPECT_EQ(read.options.toe_plugged, 5);
  EXPECT_EQ(read.pile.net_area, 0.125);
  EXPECT_EQ(read.layers.p_multiplier[0], 0.75);
  if (c.results_state == 1) {
    expect_results_equal(*results, *read_results, c.element_count);
    // Nodes beyond N + 1 keep the previous run's values.
    if (c.element_count < 300) {
      EXPECT_EQ(bits(read_results->capacity.pile_weight[c.element_count + 1]),
                bits(before_results->capacity.pile_weight[c.element_count + 1]));
    }
  } else {
    // Without a block, the results must equal the previous run apart from the analysed length.
    auto expected = std::make_unique<Results>(*before_results);
    expected->capacity.analysed_pile_length = written.pile.length;
    EXPECT_TRUE(results_fingerprint(*read_results) == results_fingerprint(*expected));
  }

  // Writing what was read gives the same bytes.
  EXPECT_TRUE(encode(read, rs, *read_results) == bytes);
}

// Method 7 and -2, and section types 0 and 9, store no parameters or dimensions. 50 layers, 301
// nodes, N = 300 and 500 points are the largest counts the writer accepts.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ProjectFileRoundTrip,
    ::testing::Values(
        // SocketMethod 1, 2, 3 and one outside 1..3.
        Layout{1, 1, 2, 1, -1, 100, 0}, Layout{2, 1, 2, 1, -1, 100, 0},
        Layout{3, 1, 2, 1, -1, 100, 0}, Layout{7, 1, 2, 1, -1, 100, 0},
        Layout{-2, 1, 2, 1, 0, 100, 0},
        // SectionType 1 to 6 and outside.
        Layout{1, 2, 2, 1, -1, 100, 0}, Layout{1, 3, 2, 1, -1, 100, 0},
        Layout{1, 4, 2, 1, -1, 100, 0}, Layout{1, 5, 2, 1, -1, 100, 0},
        Layout{1, 6, 2, 1, -1, 100, 0}, Layout{1, 0, 2, 1, -1, 100, 0},
        Layout{1, 9, 2, 1, -1, 100, 0},
        // 0, 1 and 50 layers; 0, 1 and 301 selected nodes.
        Layout{2, 6, 0, 0, 0, 100, 0}, Layout{1, 1, 1, 1, 0, 100, 0},
        Layout{3, 4, 50, 301, 0, 100, 0},
        // ResultsState -1, 0, 1; results at N = 1 and N = 300, point counts 0, 50, 500.
        Layout{3, 1, 2, 1, 1, 1, 0}, Layout{3, 1, 2, 1, 1, 100, 50},
        Layout{1, 6, 50, 301, 1, 300, 500}, Layout{2, 4, 3, 2, 1, 300, 50}));

TEST(ProjectFile, KulhawyCarterStoresThreeInterfaceRealsAndNoFlemingParameters) {
  // The new project's method stores two reals. Method 2 stores three, hence 1570 + 8 below.
  Project p = new_project();
  p.options.socket_method = 2;
  p.options.interface_cohesion = 111.0;
  p.options.interface_friction = 32.0;
  p.options.interface_dilation = 2.0;
  const auto results = std::make_unique<Results>();
  const std::string bytes = encode(p, -1, *results);
  EXPECT_EQ(bytes.size(), 1570u + 8u);
  double v[3];
  // The three interface reals follow the method code directly, at 683, 691 and 699.
  std::memcpy(v, bytes.data() + 683, 24);
  EXPECT_EQ(v[0], 111.0);
  EXPECT_EQ(v[1], 32.0);
  EXPECT_EQ(v[2], 2.0);
  std::int32_t units = 0;
  std::memcpy(&units, bytes.data() + 707, 4);
  // The unit system follows at 707, holding the new project's value 1, and the "Pile" marker
  // follows it.
  EXPECT_EQ(units, 1);
  EXPECT_EQ(bytes.compare(711, 4, "Pile"), 0);
}

TEST(ProjectFile, UserDefinedSectionStoresTheSecondMomentTwiceAndTheReaderKeepsTheSecond) {
  Project p = new_project();
  p.pile.section_type = 6;
  p.pile.section_dim = {0.8, 2.5, 0.5, 0.02};
  p.pile.perimeter = 2.5;
  p.pile.gross_area = 0.5;
  p.pile.inertia = 0.02;
  const auto results = std::make_unique<Results>();
  // For section type 6 the four section values are d1, perimeter, gross area and inertia. The
  // inertia is then stored again after E.
  std::string bytes = encode(p, -1, *results);
  // After "Pile", installation and type (707..719): d1, perimeter, gross area, inertia, then E, I.
  double v[6];
  // Six reals from 715: the four section values, then E (3.5e7 from the new project) and the pile
  // inertia.
  std::memcpy(v, bytes.data() + 715, 48);
  EXPECT_EQ(v[0], 0.8);
  EXPECT_EQ(v[1], 2.5);
  EXPECT_EQ(v[2], 0.5);
  EXPECT_EQ(v[3], 0.02);
  EXPECT_EQ(v[4], 3.5e7);
  EXPECT_EQ(v[5], 0.02);
  // A file whose two copies disagree: the second goes to PileData, the first stays in dimension 4.
  const double second = 0.03;
  // Byte 715 + 40 is the second copy, the pile inertia after E.
  std::memcpy(bytes.data() + 715 + 40, &second, 8);
  Project read = new_project();
  std::int32_t rs = 0;
  auto r = std::make_unique<Results>();
  ASSERT_TRUE(decode_project_file(as_bytes(bytes), read, rs, *r).ok());
  // The pile inertia comes from the second copy, while dimension 4 keeps the first.
  EXPECT_EQ(read.pile.inertia, 0.03);
  EXPECT_EQ(read.pile.section_dim[3], 0.02);
  EXPECT_EQ(read.pile.perimeter, 2.5);
  EXPECT_EQ(read.pile.section_dim[1], 2.5);
  EXPECT_EQ(read.pile.gross_area, 0.5);
  EXPECT_EQ(read.pile.section_dim[2], 0.5);
  // The width comes from d1, as for every section type.
  EXPECT_EQ(read.pile.diameter, 0.8);
}

// The reader does not check the header text or the marker letters, and it stops after the last
// item it needs.
TEST(ProjectFile, OtherHeaderAndMarkerLettersReadTheSame) {
  const Project p = new_project();
  const auto results = std::make_unique<Results>();
  const std::string bytes = encode(p, -1, *results);
  std::string changed = bytes;
  // 18 bytes replaced by 18, so every later offset stays put.
  changed.replace(0, 18, "Something else 1.0");
  // Changes the first three letters of each marker. Only the letters change, so the file keeps its
  // length.
  for (std::size_t at : {256u, 645u, 703u, 755u, 1499u, 1515u})  // the six markers
    for (std::size_t k = 0; k < 3; ++k) changed[at + k] = 'x';
  // Extra bytes after the last item must not cause a refusal.
  changed += "trailing bytes are ignored";
  Project a = new_project(), b = new_project();
  // Both targets start from a title that the file must overwrite.
  a.title.project_title = b.title.project_title = "before";
  std::int32_t rsa = 0, rsb = 0;
  auto ra = std::make_unique<Results>(), rb = std::make_unique<Results>();
  ASSERT_TRUE(decode_project_file(as_bytes(bytes), a, rsa, *ra).ok());
  ASSERT_TRUE(decode_project_file(as_bytes(changed), b, rsb, *rb).ok());
  EXPECT_TRUE(project_fingerprint(a) == project_fingerprint(b));
  // The title comes from the file, so "before" is gone.
  EXPECT_EQ(b.title.project_title, "Project Name Put Here");
  EXPECT_EQ(rsb, -1);
}

TEST(ProjectFile, ReaderSetsWidthAndAnalysedLengthAndKeepsResultsWithoutBlock) {
  Project stored = new_project();
  stored.pile.section_dim[0] = 0.9;
  // The width differs from d1 on purpose, to show that the reader ignores the model's width.
  stored.pile.diameter = 0.5;  // the width is not stored; the reader takes d1
  stored.pile.length = 12.5;
  const auto no_results = std::make_unique<Results>();
  // ResultsState 0 writes no results block.
  const std::string bytes = encode(stored, 0, *no_results);

  Project live = new_project();
  auto live_results = make_results(100, 50, 11);
  const std::string before = results_fingerprint(*live_results);
  // 1 becomes the file's 0, while the live results stay as they were.
  std::int32_t rs = 1;
  ASSERT_TRUE(decode_project_file(as_bytes(bytes), live, rs, *live_results).ok());
  EXPECT_EQ(rs, 0);
  EXPECT_EQ(live.pile.diameter, 0.9);
  EXPECT_EQ(live_results->capacity.analysed_pile_length, 12.5);
  // Restores the analysed length to what the same seed gives, so the fingerprint compares
  // everything else.
  live_results->capacity.analysed_pile_length = make_results(100, 50, 11)->capacity.analysed_pile_length;
  EXPECT_TRUE(results_fingerprint(*live_results) == before);
}

TEST(ProjectFile, TextsArePaddedAndCutToTheirWidths) {
  Project p = new_project();
  // 70 characters are cut to the 64-byte title width.
  p.title.project_title = std::string(70, 'T');  // longer than a title field
  p.layers.name[0] = "short";
  const auto results = std::make_unique<Results>();
  const std::string bytes = encode(p, -1, *results);
  EXPECT_EQ(bytes.substr(261, 64), std::string(64, 'T'));
  // The next title field starts intact right after the cut, at 325.
  EXPECT_EQ(bytes.substr(325, 15), "Job AA0001-2014");
  // Short names are padded with spaces to 256 bytes.
  EXPECT_EQ(bytes.substr(763, 256), "short" + std::string(251, ' '));
}

// ----- refusals and failures ---------------------------------------------------------------------

TEST(ProjectFile, WriterRefusesCountsTheFileCannotHold) {
  // One refusal case: a name, a change applied to a fresh project or its results, and the
  // ResultsState to write with.
  struct Case {
    const char* name;
    void (*change)(Project&, Results&);
    std::int32_t rs;
  };
  // Each value lies just outside an accepted range: N 1..300, layers 0..50, node count 0..301,
  // node numbers 1..301, and points 0..500, which are checked only when the block is written (rs
  // 1).
  const Case cases[] = {
      {"element count 0", [](Project& p, Results&) { p.options.element_count = 0; }, -1},
      {"element count 301", [](Project& p, Results&) { p.options.element_count = 301; }, -1},
      {"layer count 51", [](Project& p, Results&) { p.layers.layer_count = 51; }, -1},
      {"layer count -1", [](Project& p, Results&) { p.layers.layer_count = -1; }, -1},
      {"node count 302", [](Project& p, Results&) { p.selected_tz_nodes.node_count = 302; }, -1},
      {"node number 0", [](Project& p, Results&) { p.selected_tz_nodes.nodes[0] = 0; }, -1},
      {"node number 302", [](Project& p, Results&) { p.selected_tz_nodes.nodes[0] = 302; }, -1},
      {"point count 501", [](Project&, Results& r) { r.head_curve.point_count = 501; }, 1},
      {"point count -1", [](Project&, Results& r) { r.head_curve.point_count = -1; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Project p = new_project();
    auto r = std::make_unique<Results>();
    c.change(p, *r);
    // Preset, so the test can see that a refusal leaves the output string as it was.
    std::string out = "untouched";
    const FileStatus st = encode_project_file(p, c.rs, *r, out);
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(st.code, FileStatus::Code::kLimit);
    EXPECT_EQ(out, "untouched");
  }
  // A point count beyond the capacity does not matter when no results are written.
  Project p = new_project();
  auto r = std::make_unique<Results>();
  // 501 points would be refused with rs 1. With rs 0 the block is not written, so the count is not
  // checked.
  r->head_curve.point_count = 501;
  std::string out;
  EXPECT_TRUE(encode_project_file(p, 0, *r, out).ok());
}

// The fixture supplies path() for file names inside a scratch folder and entries() for listing
// what the folder holds.
class ProjectFileOnDisk : public ScratchDir {};

TEST_F(ProjectFileOnDisk, WritesAndReadsBack) {
  const Project p = new_project();
  const auto results = make_results(100, 50, 5);
  const std::string file = path("job.BVN");
  ASSERT_TRUE(write_project_file(file, p, 1, *results).ok());
  // Only the target is left in the folder, so no extra entry remains after a successful write.
  EXPECT_EQ(entries(), std::vector<std::string>{"job.BVN"});
  // The new project's 1570 bytes plus the 92964-byte block for N = 100 and 50 points.
  EXPECT_EQ(std::filesystem::file_size(file), 1570u + 92964u);
  Project read;
  std::int32_t rs = 0;
  auto r = std::make_unique<Results>();
  const FileStatus st = read_project_file(file, read, rs, *r);
  ASSERT_TRUE(st.ok()) << st.message;
  expect_stored_fields_equal(p, read);
  expect_results_equal(*results, *r, 100);
  EXPECT_EQ(rs, 1);
}

TEST_F(ProjectFileOnDisk, TargetNameAtTheLengthLimitIsWritten) {
  // 251 + ".BVN" is 255 bytes, the longest name allowed.
  const std::string file = path(std::string(251, 'n') + ".BVN");  // 255 bytes, the longest name
  const auto results = std::make_unique<Results>();
  ASSERT_TRUE(write_project_file(file, golden_project(), -1, *results).ok());
  EXPECT_EQ(read_all(file), read_all(kDataDir + "/new_project_2026-03-05.bvn"));
  EXPECT_EQ(entries().size(), 1u);
}

// A new file gets the permissions of a newly created file; a replaced one keeps its own.
TEST_F(ProjectFileOnDisk, NewFileGetsTheUsualPermissionsAndAReplacedOneKeepsItsOwn) {
  // With umask 022 a new file gets 0666 & ~022 = 0644. The old mask is restored afterwards, before
  // the assertions.
  const mode_t mask = ::umask(022);
  const auto results = std::make_unique<Results>();
  const std::string fresh = path("fresh.BVN");
  ASSERT_TRUE(write_project_file(fresh, new_project(), -1, *results).ok());
  const std::string file = path("perm.BVN");
  write_all(file, "old");
  ::chmod(file.c_str(), 0600);
  ASSERT_TRUE(write_project_file(file, new_project(), -1, *results).ok());
  ::umask(mask);
  struct stat info {};
  ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ProjectFileOnDisk, FailedWritesLeaveTheOldFileAndNoTemporaryFile) {
  const std::string file = path("keep.BVN");
  const std::string old = "the previous project, byte for byte";
  write_all(file, old);
  const Project p = new_project();
  const auto results = std::make_unique<Results>();
  // Write failures are forced at three points: part way through the data, at the sync, and at the
  // rename.
  for (auto failure : {write_seam::Failure::kMidway, write_seam::Failure::kSync,
                       write_seam::Failure::kRename}) {
    write_seam::set_failure(failure);
    const FileStatus st = write_project_file(file, p, -1, *results);
    // Reset before the checks, so later writes in this test run normally.
    write_seam::set_failure(write_seam::Failure::kNone);
    EXPECT_FALSE(st.ok());
    // Each failure reports kWrite and names the target file in its message.
    EXPECT_EQ(st.code, FileStatus::Code::kWrite);
    EXPECT_NE(st.message.find("keep.BVN"), std::string::npos) << st.message;
    EXPECT_EQ(read_all(file), old);
    // No temporary file is left next to the target.
    EXPECT_EQ(entries(), std::vector<std::string>{"keep.BVN"});
  }
  // A model the file cannot hold is refused before anything is written.
  Project bad = new_project();
  // 51 layers goes beyond the 50 allowed, so the model is refused before any write starts and the
  // old bytes stay.
  bad.layers.layer_count = 51;
  EXPECT_FALSE(write_project_file(file, bad, -1, *results).ok());
  EXPECT_EQ(read_all(file), old);
}

TEST_F(ProjectFileOnDisk, MissingFolderAndFolderAsTargetAreReported) {
  const Project p = new_project();
  const auto results = std::make_unique<Results>();
  FileStatus st = write_project_file(path("no-such-folder/job.BVN"), p, -1, *results);
  EXPECT_FALSE(st.ok());
  EXPECT_NE(st.message.find("does not exist"), std::string::npos) << st.message;

  // A folder with the target's name must survive the write attempt and stay the only entry.
  std::filesystem::create_directory(path("folder.BVN"));
  st = write_project_file(path("folder.BVN"), p, -1, *results);
  EXPECT_FALSE(st.ok());
  EXPECT_TRUE(std::filesystem::is_directory(path("folder.BVN")));
  EXPECT_EQ(entries(), std::vector<std::string>{"folder.BVN"});
}

TEST_F(ProjectFileOnDisk, UnopenableFilesLeaveTheProjectAsItWas) {
  std::filesystem::create_directory(path("folder.BVN"));
  // A FIFO with no writer: the reader must refuse it as not a regular file and not block on it.
  ASSERT_EQ(::mkfifo(path("pipe.BVN").c_str(), 0600), 0);  // no writer: a blocking read would hang
  write_all(path("empty.BVN"), "");
  const std::string golden = read_all(kDataDir + "/new_project_2026-03-05.bvn");
  // The first 1000 bytes of the golden file end inside a layer record.
  write_all(path("short.BVN"), golden.substr(0, 1000));
  struct Case {
    std::string file;
    FileStatus::Code code;
    std::string reason;
  };
  // Each case pairs an unreadable file with the status code and a text its message must contain,
  // such as the system error text or the offset where the data ran out.
  const Case cases[] = {
      {path("missing.BVN"), FileStatus::Code::kOpen, std::strerror(ENOENT)},
      {path("folder.BVN"), FileStatus::Code::kOpen, std::strerror(EISDIR)},
      {path("pipe.BVN"), FileStatus::Code::kOpen, "not a regular file"},
      {"/dev/null", FileStatus::Code::kOpen, "not a regular file"},
      {path("empty.BVN"), FileStatus::Code::kEndOfFile, "byte 0"},
      {path("short.BVN"), FileStatus::Code::kEndOfFile, "a layer record at byte 763"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Project live;
    // The live project and results are filled with values unlike any file's, so that any partial
    // read would change a fingerprint.
    fill_stored_fields(live, 2, 6, 5, 3, 77);
    auto results = make_results(300, 500, 78);
    const std::string before = project_fingerprint(live);
    const std::string before_results = results_fingerprint(*results);
    std::int32_t rs = 1;
    const FileStatus st = read_project_file(c.file, live, rs, *results);
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(st.code, c.code);
    EXPECT_NE(st.message.find(c.reason), std::string::npos) << st.message;
    // The ResultsState passed in must also survive a failed read.
    EXPECT_EQ(rs, 1);
    EXPECT_TRUE(project_fingerprint(live) == before);
    EXPECT_TRUE(results_fingerprint(*results) == before_results);
  }
}

TEST(ProjectFile, CountsOutOfRangeAreRefusedWithTheirOffset) {
  const std::string golden = read_all(kDataDir + "/new_project_2026-03-05.bvn");
  struct Case {
    std::size_t offset;
    std::int32_t value;
  };
  // N at 651, LayerNo at 759, node count at 1558, node number at 1562.
  const Case cases[] = {{651, 0},   {651, 301},       {651, -1},  {759, 51},         {759, -1},
                        {1558, 302}, {1558, INT32_MIN}, {1562, 0}, {1562, 302}, {651, INT32_MAX}};
  // Each case patches one count in the golden file. The int32 extremes must be refused like values
  // just outside the range.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset) + " := " + std::to_string(c.value));
    std::string bytes = golden;
    std::memcpy(bytes.data() + c.offset, &c.value, 4);
    Project live = new_project();
    const std::string before = project_fingerprint(live);
    std::int32_t rs = 5;
    auto r = std::make_unique<Results>();
    const FileStatus st = decode_project_file(as_bytes(bytes), live, rs, *r);
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(st.code, FileStatus::Code::kLimit);
    // The reported offset is where the bad count starts in the file.
    EXPECT_EQ(st.offset, static_cast<std::int64_t>(c.offset));
    EXPECT_NE(st.message.find(std::to_string(c.value)), std::string::npos) << st.message;
    // Nothing is read into the project before the refusal shows in the fingerprint.
    EXPECT_TRUE(project_fingerprint(live) == before);
    EXPECT_EQ(rs, 5);
  }
}

TEST(ProjectFile, PointCountOutOfRangeIsRefused) {
  Project p = new_project();
  const auto results = make_results(100, 50, 9);
  std::string bytes = encode(p, 1, *results);
  // The 1570 input bytes of the new project, then 48 capacity bytes for each of 101 nodes, then 40
  // summary bytes, giving 6458, where the head-curve point count starts.
  const std::size_t at = 1570 + 48 * 101 + 40;  // after the node values and the summary
  // Just outside 0..500 on each side, and the int32 extremes.
  for (std::int32_t v : {-1, 501, INT32_MAX, INT32_MIN}) {
    std::memcpy(bytes.data() + at, &v, 4);
    Project live = new_project();
    std::int32_t rs = 0;
    auto r = std::make_unique<Results>();
    const FileStatus st = decode_project_file(as_bytes(bytes), live, rs, *r);
    EXPECT_EQ(st.code, FileStatus::Code::kLimit) << v;
    EXPECT_EQ(st.offset, static_cast<std::int64_t>(at));
    // A refused read leaves the ResultsState passed in at 0.
    EXPECT_EQ(rs, 0);
  }
}

}  // namespace
}  // namespace borvane::projectfile::test
