#include "input/field_changed.h"

#include "gui/command_ids.h"
#include "input/pile_page.h"
#include "input/title_options_pages.h"
#include "sockettool/ui/socket_tool_dialog.h"
#include "results/result_views.h"

namespace borvane::input {

namespace {

namespace dlg = gui::dlg;

constexpr int kFirstField = 1005;
constexpr int kLastField = 1368;

// A section radio of the panel: the type's page, the circular page again, the redraw and the change test.
void on_section_radio(gui::Services& s) {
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

constexpr FieldChangeRow kRows[] = {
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
};

}  // namespace

std::span<const FieldChangeRow> field_change_table() { return kRows; }

const FieldChangeRow* find_field_change(int dialog, int field) {
  if (field < kFirstField || field > kLastField) return nullptr;
  for (const auto& row : kRows)
    if (row.field == field && row.dialog == dialog) return &row;
  return nullptr;
}

void handle_field_change(const model::EventMessage& message, gui::Services& services) {
  if (const FieldChangeRow* row = find_field_change(message.window_id, message.value2)) row->action(services);
}

}  // namespace borvane::input
