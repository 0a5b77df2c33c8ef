/*
 * Routes a changed radio button, check box or list to what that change should do. A static table
 * pairs each field id and the dialog it belongs to with a small wrapper function, plus the name of
 * the page function that wrapper calls, for tests and traces. handle_field_change reads the dialog
 * and field from the event, finds the matching row and runs its action with the program's
 * services. A dialog and field pair with no row does nothing. The table is the single place where
 * a field is bound to its behaviour, and field_change_table hands out the same rows.
 */
#include "input/field_changed.h"

#include "gui/command_ids.h"
#include "input/layer_page.h"
#include "input/method_defaults.h"
#include "input/pile_page.h"
#include "input/title_options_pages.h"
#include "input/tree_pages.h"
#include "results/result_commands.h"
#include "results/result_views.h"
#include "sockettool/ui/socket_tool_dialog.h"

namespace borvane::input {

namespace {

namespace dlg = gui::dlg;

// These are the smallest and largest field ids in kRows. find_field_change rejects any id outside
// them before it scans. A row added with an id outside 1005..1368 would never be found unless
// these bounds move with it.
constexpr int kFirstField = 1005;
constexpr int kLastField = 1368;

// The soil-layer dialog (120) and its pages "Basic" (121) and "Advanced" (122).
void on_layer_selection(gui::Services& s) { change_layer_selection(s.project, s.state); }
void on_soil_type(gui::Services& s) { change_soil_type(s.project, s.state); }
void on_strength_kind(gui::Services& s) { change_strength_kind(s.project, s.state); }
// The unnamed Services parameter keeps the signature every row's action needs, although this
// handler uses none of it.
void on_default_strength(gui::Services&) { change_default_strength(); }
void on_method(gui::Services& s) { apply_method_defaults_to_layer(s.project, s.state); }
void on_parameter_default(gui::Services& s) { set_method_field_states(s.project, s.state); }
void on_maximum_default(gui::Services& s) { change_max_resistance_default(s.project, s.state); }
void on_stiffness_default(gui::Services&) { change_stiffness_default(); }

// The quantity radios of "Analysis Results" (140), CapacityQuantity 1..13 in the order of
// fld::kCapacityQuantityRadio.
template <int kQuantity>
void on_capacity_quantity(gui::Services& s) {
  // Each instantiation fixes one quantity number at compile time. Every radio therefore gets its
  // own function that takes nothing but the services.
  results::replot_capacity_quantity(s, kQuantity);
}

// A section radio of the panel: the type's page, the circular page again, the redraw and the change test.
void on_section_radio(gui::Services& s) {
  // The model's section type changes first, so the page setup, the profile redraw and the change
  // test all work from the new type.
  change_section_type(s.project);
  setup_section_page(s.project);
  s.redraw_profile();
  s.run_change_test();
}

void on_pile_type(gui::Services& s) { change_pile_type(s.project, s.state); }
void on_settlement_method(gui::Services& s) { change_settlement_method(s.project); }
void on_rock_mass_default(gui::Services& s) { change_rock_mass_default(s.project); }
void on_socket_tool_option(gui::Services&) { sockettool::ui::handle_socket_tool_option(); }
void on_pile_head_response(gui::Services& s) { results::replot_pile_head_response(*s.results, s.state.plot_bitmaps); }

// Rows that use these tab ids as their dialog only match an event whose window_id carries the tab
// page's id, not dlg::kSoilLayer.
constexpr int kBasic = gui::fld::kBasicTab;
constexpr int kAdvanced = gui::fld::kAdvancedTab;
// One shared name string serves all thirteen quantity rows.
constexpr const char* kReplot = "replot_capacity_quantity";

// One change function serves both load-direction radios. The direction passed is the radio's own
// field constant.
void on_compression_load(gui::Services& s) { change_head_load_direction(s.project, gui::fld::kCompressionLoad); }
void on_tension_load(gui::Services& s) { change_head_load_direction(s.project, gui::fld::kTensionLoad); }
void on_linear_stiffness(gui::Services& s) { change_bending_stiffness(s.project, gui::fld::kStiffnessLinear); }
void on_nonlinear_stiffness(gui::Services& s) { change_bending_stiffness(s.project, gui::fld::kStiffnessNonlinear); }
void on_stiffness_segment(gui::Services& s) { change_stiffness_segment(s.project); }

// find_field_change scans the rows in order, and the first row whose field and dialog both match
// wins. Several fields share one handler: three strength-kind radios, six section radios, three
// settlement radios. The table is constexpr with static storage, so a row pointer returned from
// the lookup stays valid for the whole run.
constexpr FieldChangeRow kRows[] = {
    {1005, dlg::kSoilLayer, on_layer_selection, "change_layer_selection"},
    {1006, dlg::kSoilLayer, on_soil_type, "change_soil_type"},
    {1074, kBasic, on_strength_kind, "change_strength_kind"},
    {1256, kBasic, on_strength_kind, "change_strength_kind"},
    {1290, kBasic, on_strength_kind, "change_strength_kind"},
    {1008, kBasic, on_default_strength, "change_default_strength"},
    {1102, kAdvanced, on_method, "apply_method_defaults_to_layer"},
    {1286, kAdvanced, on_parameter_default, "set_method_field_states"},
    {1287, kAdvanced, on_maximum_default, "change_max_resistance_default"},
    {1009, kAdvanced, on_stiffness_default, "change_stiffness_default"},
    {1175, dlg::kCapacityResults, on_capacity_quantity<1>, kReplot},
    {1177, dlg::kCapacityResults, on_capacity_quantity<2>, kReplot},
    {1176, dlg::kCapacityResults, on_capacity_quantity<3>, kReplot},
    {1171, dlg::kCapacityResults, on_capacity_quantity<4>, kReplot},
    {1316, dlg::kCapacityResults, on_capacity_quantity<5>, kReplot},
    {1172, dlg::kCapacityResults, on_capacity_quantity<6>, kReplot},
    {1173, dlg::kCapacityResults, on_capacity_quantity<7>, kReplot},
    {1174, dlg::kCapacityResults, on_capacity_quantity<8>, kReplot},
    {1317, dlg::kCapacityResults, on_capacity_quantity<9>, kReplot},
    {1178, dlg::kCapacityResults, on_capacity_quantity<10>, kReplot},
    {1318, dlg::kCapacityResults, on_capacity_quantity<11>, kReplot},
    {1319, dlg::kCapacityResults, on_capacity_quantity<12>, kReplot},
    {1320, dlg::kCapacityResults, on_capacity_quantity<13>, kReplot},
    {1076, dlg::kPilePanel, on_section_radio, "change_section_type"},
    {1127, dlg::kPilePanel, on_section_radio, "change_section_type"},
    {1128, dlg::kPilePanel, on_section_radio, "change_section_type"},
    {1129, dlg::kPilePanel, on_section_radio, "change_section_type"},
    {1130, dlg::kPilePanel, on_section_radio, "change_section_type"},
    {1131, dlg::kPilePanel, on_section_radio, "change_section_type"},
    {1124, dlg::kPilePanel, on_pile_type, "change_pile_type"},
    {1315, dlg::kAnalysisOptions, on_settlement_method, "change_settlement_method"},
    {1323, dlg::kAnalysisOptions, on_settlement_method, "change_settlement_method"},
    {1325, dlg::kAnalysisOptions, on_settlement_method, "change_settlement_method"},
    {1310, dlg::kAnalysisOptions, on_rock_mass_default, "change_rock_mass_default"},
    // The six method radio buttons of the socket tool.
    {1193, dlg::kSocketTool, on_socket_tool_option, "handle_socket_tool_option"},
    {1198, dlg::kSocketTool, on_socket_tool_option, "handle_socket_tool_option"},
    {1338, dlg::kSocketTool, on_socket_tool_option, "handle_socket_tool_option"},
    {1346, dlg::kSocketTool, on_socket_tool_option, "handle_socket_tool_option"},
    {1367, dlg::kSocketTool, on_socket_tool_option, "handle_socket_tool_option"},
    {1368, dlg::kSocketTool, on_socket_tool_option, "handle_socket_tool_option"},
    {1227, dlg::kQwCurve, on_pile_head_response, "replot_pile_head_response"},
    {1228, dlg::kQwCurve, on_pile_head_response, "replot_pile_head_response"},
    {1232, dlg::kQwCurve, on_pile_head_response, "replot_pile_head_response"},
    {1321, dlg::kPileHeadLoad, on_compression_load, "change_head_load_direction"},
    {1322, dlg::kPileHeadLoad, on_tension_load, "change_head_load_direction"},
    {1077, dlg::kAdvancedBendingStiffness, on_linear_stiffness, "change_bending_stiffness"},
    {1088, dlg::kAdvancedBendingStiffness, on_nonlinear_stiffness, "change_bending_stiffness"},
    {1147, dlg::kBendingStiffnessInput, on_stiffness_segment, "change_stiffness_segment"},
};

}  // namespace

// The span covers the whole static array, so its length is fixed at compile time.
std::span<const FieldChangeRow> field_change_table() { return kRows; }

const FieldChangeRow* find_field_change(int dialog, int field) {
  // The range test is a cheap exit for the many ids no row uses; a field of 1004 returns null
  // without a scan. Ids within the range are matched by a linear search. The ids are not in
  // quantity order: 1175 in dlg::kCapacityResults finds quantity 1, and 1177 finds quantity 2.
  if (field < kFirstField || field > kLastField) return nullptr;
  for (const auto& row : kRows)
    if (row.field == field && row.dialog == dialog) return &row;
  return nullptr;
}

void handle_field_change(const model::EventMessage& message, gui::Services& services) {
  // The lookup takes the dialog first and the field second, while the rows store the field first.
  if (const FieldChangeRow* row = find_field_change(message.window_id, message.value2)) row->action(services);
}

}  // namespace borvane::input
