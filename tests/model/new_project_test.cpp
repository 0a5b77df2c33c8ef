/*
 * Tests init_new_project_defaults, which writes a fixed list of title, option, pile, layer and t-z
 * node defaults into a Project. It sets the rs out-parameter to -1 and takes the date from an
 * injected clock. It also checks that fields outside that list survive. Other tests cover zeroed
 * default construction, set_text truncation and the start-up values from init_program_state. The
 * broadest test seeds every field with fill_every_field and copies only the listed fields from the
 * result into an expected project. Record-by-record equality then exposes any write outside the
 * list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "format/field_output.h"
#include "model/codes.h"
#include "model/new_project.h"
#include "model/program_state.h"
#include "model/results.h"
#include "support/every_field_project.h"

namespace borvane::model {
namespace {

// Pi to double precision, used to rebuild the circular section's perimeter, area and inertia.
constexpr double kPi = 3.141592653589793;

TEST(NewProject, DateIsDayMonthYearWithLeadingZeros) {
  EXPECT_EQ(format_project_date({2026, 3, 5}), "05/03/2026");
  EXPECT_EQ(format_project_date({2026, 12, 31}), "31/12/2026");
  Project p;
  std::int32_t rs = 0;
  // FixedClock pins the date, so the expected text does not depend on when the test runs.
  init_new_project_defaults(p, rs, FixedClock({2026, 3, 5}));
  EXPECT_EQ(p.title.date, "05/03/2026");
}

TEST(NewProject, DateFillsItsSixtyFourColumnsWithBlanks) {
  Project p;
  std::int32_t rs = 0;
  init_new_project_defaults(p, rs, FixedClock({2026, 3, 5}));
  const format::EditDescriptor a64{format::DescriptorKind::text, 64, 0, 0};
  // An A64 text descriptor pads the 10-character date with 54 blanks to fill 64 columns.
  EXPECT_EQ(format::format_text(p.title.date, a64), "05/03/2026" + std::string(54, ' '));
  // A second New on the same project must overwrite the date, not append to it.
  init_new_project_defaults(p, rs, FixedClock({2026, 12, 31}));
  EXPECT_EQ(format::format_text(p.title.date, a64), "31/12/2026" + std::string(54, ' '));
}

TEST(NewProject, SetsEveryListedValue) {
  Project p;
  // Starting rs at 7 proves the -1 is written, not left over.
  std::int32_t rs = 7;
  init_new_project_defaults(p, rs, FixedClock({2026, 3, 5}));
  EXPECT_EQ(rs, -1);
  EXPECT_EQ(p.title.project_title, "Project Name Put Here");
  EXPECT_EQ(p.title.job_number, "Job AA0001-2014");
  EXPECT_EQ(p.title.design_engineer, "Engineer Name Put Here");
  EXPECT_EQ(p.title.description, "Notes");
  EXPECT_EQ(p.title.client, "Client Name Put Here");

  const AnalysisOptions& o = p.options;
  EXPECT_EQ(o.element_count, 100);
  EXPECT_EQ(o.units, 1);
  EXPECT_EQ(o.socket_method, 1);
  EXPECT_EQ(o.rock_mass_default, 1);
  EXPECT_EQ(o.shaft_factor_compression, 0.5);
  EXPECT_EQ(o.base_factor_compression, 0.5);
  EXPECT_EQ(o.shaft_factor_tension, 0.5);
  EXPECT_EQ(o.fleming_ms, 0.005);
  EXPECT_EQ(o.fleming_ke, 0.5);
  EXPECT_EQ(o.interface_cohesion, 100.0);
  EXPECT_EQ(o.interface_friction, 30.0);
  EXPECT_EQ(o.interface_dilation, 1.0);
  EXPECT_EQ(o.toe_plugged, 1);
  EXPECT_EQ(o.inner_wall_factor, 1.0);

  const PileData& pile = p.pile;
  EXPECT_EQ(pile.installation_type, 2);
  EXPECT_EQ(pile.section_type, 1);
  // The widened single-precision 0.6.
  EXPECT_EQ(pile.section_dim[0], static_cast<double>(0.6f));
  // The diameter is the single-precision 0.6 widened, 0.6000000238418579, not the double 0.6.
  // Every derived section value below uses this widened value.
  EXPECT_EQ(pile.section_dim[0], 0.6000000238418579);
  EXPECT_EQ(pile.section_dim[1], 0.0);
  EXPECT_EQ(pile.diameter, pile.section_dim[0]);
  EXPECT_EQ(pile.length, 10.0);
  EXPECT_EQ(pile.top_level, 0.0);
  EXPECT_EQ(pile.youngs_modulus, 3.5e7);
  const double d = 0.6000000238418579;
  // Solid circle: perimeter π d (about 1.885), gross area π d²/4 and inertia π d⁴/64. Tolerances
  // absorb any difference in evaluation order.
  EXPECT_NEAR(pile.perimeter, kPi * d, 1e-15);
  EXPECT_NEAR(pile.gross_area, kPi * d * d / 4.0, 1e-15);
  // Net area equals gross area, so no void is taken off.
  EXPECT_EQ(pile.net_area, pile.gross_area);
  EXPECT_NEAR(pile.inertia, kPi * std::pow(d, 4) / 64.0, 1e-17);
  EXPECT_EQ(pile.head_load, 2500.0);
  EXPECT_EQ(pile.load_direction, 1);

  const LayerTable& l = p.layers;
  EXPECT_EQ(l.layer_count, 2);
  EXPECT_EQ(l.name[0], "Rock Layer - 1");
  EXPECT_EQ(l.name[1], "Rock Layer - 2");
  EXPECT_EQ(l.thickness[0], 5.0);
  EXPECT_EQ(l.thickness[1], 10.0);
  // The expression packs three byte channels, low byte first; 193 + 49408 + 16711680 = 16761281.
  EXPECT_EQ(l.colour[0], 193 + 256 * 193 + 65536 * 255);
  EXPECT_EQ(l.colour[1], 236 + 256 * 232 + 65536 * 156);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(l.layer_type[i], 2);
    EXPECT_EQ(l.water_state[i], 1);
    EXPECT_EQ(l.strength_input_type[i], 1);
    // Both layers carry the same model code, compared against the literal.
    EXPECT_EQ(l.model_code[i], 241);
    EXPECT_EQ(l.params[i][0], 24.0);
    EXPECT_EQ(l.params[i][2], 0.25);
    EXPECT_EQ(l.params[i][3], 0.5);
    EXPECT_EQ(l.params[i][4], 2.5);
    // Another widened single-precision value, 0.2 as a float.
    EXPECT_EQ(l.params[i][6], 0.20000000298023224);
    EXPECT_EQ(l.params[i][7], 0.0);
    EXPECT_EQ(l.fs_max[i], 1000.0);
    EXPECT_EQ(l.fb_max[i], 90000.0);
    EXPECT_EQ(l.tz_option[i], 1);
    EXPECT_EQ(l.qw_option[i], 1);
    EXPECT_EQ(l.max_resistance_default[i], 1);
    EXPECT_EQ(l.default_py_para[i], 1);
    EXPECT_EQ(l.default_strength[i], 1);
    EXPECT_EQ(l.default_stiffness[i], 1);
  }
  // Slot 1 is the only parameter that differs between the two layers, and slot 5 is derived from
  // it.
  EXPECT_EQ(l.params[0][1], 2.5);
  EXPECT_EQ(l.params[1][1], 5.0);
  // Er-m = 215000 sqrt(UCS): about 339 945 and 480 755 kPa, each from its own UCS.
  EXPECT_NEAR(l.params[0][5], 339945.0, 1.0);
  EXPECT_NEAR(l.params[1][5], 480755.0, 1.0);
  // Exact equality ties slot 5 to the formula itself: 215000 × sqrt(2.5) ≈ 339 945.
  EXPECT_EQ(l.params[0][5], 215000.0 * std::sqrt(2.5));

  // One selected t-z node is set, holding node number 2.
  EXPECT_EQ(p.selected_tz_nodes.node_count, 1);
  EXPECT_EQ(p.selected_tz_nodes.nodes[0], 2);
}

// Stale data from a larger project must survive where New does not write: layers past the new
// count, p-multipliers, lateral inputs and the batter angle.
TEST(NewProject, TouchesNothingOutsideTheList) {
  Project p;
  std::int32_t rs = 0;
  // A previous project of five layers, with lateral inputs and p-multipliers.
  p.layers.layer_count = 5;
  for (int i = 0; i < 5; ++i) {
    p.layers.name[i] = "old";
    p.layers.thickness[i] = 1.0 + i;
    p.layers.p_multiplier[i] = 0.7;
  }
  p.lateral.cycle_count = 12;
  p.pile.batter_angle = 3.0;
  init_new_project_defaults(p, rs, FixedClock({2026, 12, 31}));
  // The count drops to 2, but layers 3 to 5 keep their old names and thicknesses.
  EXPECT_EQ(p.layers.layer_count, 2);
  for (int i = 2; i < 5; ++i) {
    EXPECT_EQ(p.layers.name[i], "old");
    EXPECT_EQ(p.layers.thickness[i], 1.0 + i);
  }
  // The p-multiplier is not in the list, so even layer 1 keeps the old 0.7.
  EXPECT_EQ(p.layers.p_multiplier[0], 0.7);
  EXPECT_EQ(p.lateral.cycle_count, 12);
  EXPECT_EQ(p.pile.batter_angle, 3.0);
  EXPECT_EQ(p.title.date, "31/12/2026");
}

// Every field of every record holds a distinct value no new project holds; New changes only the
// listed fields.
TEST(NewProject, ChangesOnlyTheListedFields) {
  Project before;
  test_support::fill_every_field(before, 11);
  // Working on a copy keeps before intact as the reference for every unlisted field.
  Project p = before;
  std::int32_t rs = 1;
  init_new_project_defaults(p, rs, FixedClock({2026, 3, 5}));
  EXPECT_EQ(rs, -1);

  // Carry the listed fields over from the result; everything else must still equal the old project.
  Project expected = before;
  expected.title = p.title;
  AnalysisOptions& o = expected.options;
  o.element_count = p.options.element_count;
  o.units = p.options.units;
  o.socket_method = p.options.socket_method;
  o.rock_mass_default = p.options.rock_mass_default;
  o.shaft_factor_compression = p.options.shaft_factor_compression;
  o.base_factor_compression = p.options.base_factor_compression;
  o.shaft_factor_tension = p.options.shaft_factor_tension;
  o.fleming_ms = p.options.fleming_ms;
  o.fleming_ke = p.options.fleming_ke;
  o.interface_cohesion = p.options.interface_cohesion;
  o.interface_friction = p.options.interface_friction;
  o.interface_dilation = p.options.interface_dilation;
  o.toe_plugged = p.options.toe_plugged;
  o.inner_wall_factor = p.options.inner_wall_factor;
  PileData& pd = expected.pile;
  const PileData& np = p.pile;
  pd.installation_type = np.installation_type;
  pd.section_type = np.section_type;
  pd.section_dim = np.section_dim;
  pd.diameter = np.diameter;
  pd.length = np.length;
  pd.top_level = np.top_level;
  pd.youngs_modulus = np.youngs_modulus;
  pd.perimeter = np.perimeter;
  pd.gross_area = np.gross_area;
  pd.net_area = np.net_area;
  pd.inertia = np.inertia;
  pd.head_load = np.head_load;
  pd.load_direction = np.load_direction;
  LayerTable& l = expected.layers;
  l.layer_count = p.layers.layer_count;
  // Only the first two layers are carried over, and the p-multiplier is deliberately excluded.
  for (int i = 0; i < 2; ++i) {  // layers 1 and 2, all but the p-multiplier
    l.name[i] = p.layers.name[i];
    l.thickness[i] = p.layers.thickness[i];
    l.colour[i] = p.layers.colour[i];
    l.layer_type[i] = p.layers.layer_type[i];
    l.water_state[i] = p.layers.water_state[i];
    l.strength_input_type[i] = p.layers.strength_input_type[i];
    l.model_code[i] = p.layers.model_code[i];
    l.params[i] = p.layers.params[i];
    l.fs_max[i] = p.layers.fs_max[i];
    l.fb_max[i] = p.layers.fb_max[i];
    l.tz_option[i] = p.layers.tz_option[i];
    l.qw_option[i] = p.layers.qw_option[i];
    l.max_resistance_default[i] = p.layers.max_resistance_default[i];
    l.default_py_para[i] = p.layers.default_py_para[i];
    l.default_strength[i] = p.layers.default_strength[i];
    l.default_stiffness[i] = p.layers.default_stiffness[i];
  }
  // Only the count and the first node are listed; the remaining node entries must keep their
  // seeded values.
  expected.selected_tz_nodes.node_count = p.selected_tz_nodes.node_count;
  expected.selected_tz_nodes.nodes[0] = p.selected_tz_nodes.nodes[0];

  // Comparing record by record first points a failure at one record before the whole-project check
  // runs.
  EXPECT_TRUE(p.title == expected.title);
  EXPECT_TRUE(p.options == expected.options);
  EXPECT_TRUE(p.pile == expected.pile);
  EXPECT_TRUE(p.layers == expected.layers);
  EXPECT_TRUE(p.selected_tz_nodes == expected.selected_tz_nodes);
  EXPECT_TRUE(p.lateral == expected.lateral);
  EXPECT_TRUE(p == expected);
  // And the carried-over values are the new project's, not the old ones.
  EXPECT_EQ(p.layers.layer_count, 2);
  EXPECT_EQ(p.layers.name[2], before.layers.name[2]);
  EXPECT_EQ(p.layers.p_multiplier[0], before.layers.p_multiplier[0]);
  EXPECT_EQ(p.options.inner_wall_factor, 1.0);
}

TEST(Model, RecordsStartZeroAndSetTextCuts) {
  Project p;
  EXPECT_EQ(p.layers.layer_count, 0);
  EXPECT_TRUE(p.title.project_title.empty());
  EXPECT_EQ(p.options.toe_plugged, 0);
  EXPECT_EQ(p.options.rock_mass_default, 0);
  // The inner wall factor stays 0 until the first New sets it to 1.
  EXPECT_EQ(p.options.inner_wall_factor, 0.0);  // 0 until the first New
  EXPECT_TRUE(p == Project{});
  auto r = std::make_unique<Results>();
  // A fresh Results starts with an empty head curve.
  EXPECT_EQ(r->head_curve.point_count, 0);
  std::string field;
  // set_text cuts a 70-character string to the 64-column title width and stores a shorter string
  // unchanged.
  set_text(field, std::string(70, 'x'), kTitleWidth);
  EXPECT_EQ(field.size(), 64u);
  set_text(field, "short", kTitleWidth);
  EXPECT_EQ(field, "short");
}

TEST(ProgramState, StartUpValues) {
  ProgramState s;
  // Fields are dirtied first, so each check proves init_program_state overwrites them rather than
  // relying on construction.
  s.recent_files.paths[2] = "x";
  s.run_message_lines.lines[501] = "old";
  s.run_message_lines.count = 3;
  s.plot_bitmaps.tz_plot_bitmap = 7;
  s.display_flags.material_mode_info = 0;
  s.results_state = 1;
  init_program_state(s);
  EXPECT_EQ(s.dialog_state, 10);
  EXPECT_EQ(s.current_layer, 1);
  EXPECT_EQ(s.plot_bitmaps.profile_bitmap, -1);
  EXPECT_EQ(s.plot_bitmaps.pile_length_sketch_bitmap, -1);
  EXPECT_TRUE(s.recent_files.paths[2].empty());
  EXPECT_EQ(s.results_state, 0);
  const PlotBitmaps& b = s.plot_bitmaps;
  // All six plot bitmap handles start at -1.
  for (std::int32_t h : {b.profile_bitmap, b.capacity_plot_bitmap, b.tz_plot_bitmap, b.toe_plot_bitmap,
                         b.settlement_plot_bitmap, b.pile_length_sketch_bitmap})
    EXPECT_EQ(h, -1);
  for (const std::string& path : s.recent_files.paths) EXPECT_TRUE(path.empty());
  EXPECT_EQ(s.run_message_lines.count, 0);
  for (const std::string& line : s.run_message_lines.lines) EXPECT_TRUE(line.empty());
  const DisplayFlags& f = s.display_flags;
  // Every display flag is 1, including the material-mode flag set to 0 above.
  for (std::int32_t flag : {f.loading_info, f.pile_toe_info, f.uls_fs_info, f.uls_fb_info, f.uls_total_info,
                            f.soil_strength_info, f.material_mode_info, f.soil_layer_info, f.water_table_info,
                            f.pile_length_info, f.level_info, f.pile_section_info, f.layer_thick_info})
    EXPECT_EQ(flag, 1);
  // No project is current at start-up.
  EXPECT_TRUE(s.file_names.file_path.empty());
}

}  // namespace
}  // namespace borvane::model
