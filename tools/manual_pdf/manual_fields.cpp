/*
 * Produces the manual's field texts by driving the program's own dialogs. program_field_texts
 * parses each placeholder body and groups the references by view name. For each view it restarts
 * the kit, builds a fresh new-project model and runs the view's open routine. Each reference is
 * then answered from the first of the view's dialogs that has the field: its range, trimmed shown
 * text, caption or refusal message, converted from Latin-1 to UTF-8. A failure at any step becomes
 * a line in problems instead of a text, and list_view_fields reuses the same views and opening
 * path to enumerate fields for writers.
 */
#include "manual_fields.h"

#include <functional>

#include "gui/command_ids.h"
#include "input/field_reading.h"
#include "input/layer_page.h"
#include "input/method_defaults.h"
#include "input/pile_page.h"
#include "input/title_options_pages.h"
#include "kit/field_access.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "manual_text.h"
#include "model/codes.h"
#include "model/new_project.h"
#include "model/program_state.h"
#include "sockettool/ui/socket_tool_dialog.h"

namespace borvane::manual {
namespace {

namespace dlg = gui::dlg;
namespace fld = gui::fld;

// A view: the dialogs whose fields it answers for, and how the program opens them.
struct View {
  // Matched exactly against the VIEW part of a reference by find_view, and listed in problem
  // messages.
  const char* name;
  // Searched in this order by dialog_with, so when two of them have the same field id the first
  // one answers.
  std::vector<int> dialogs;
  // Called by open_view after the kit has been restarted and the project set to new-project
  // defaults; it loads the dialog and fills it through the program's own page routines.
  std::function<void(model::Project&, model::ProgramState&)> open;
};

// The method and rock_mass_default are set on the project before the dialog is loaded and filled,
// so the fill routine sees them.
void open_options(model::Project& p, std::int32_t method) {
  p.options.socket_method = method;
  p.options.rock_mass_default = 0;  // the interface values editable
  kit::dialog_load(dlg::kAnalysisOptions);
  input::fill_analysis_options_page(p);
}

// Layer 1 of the new project (general rock) on the Soil Layer dialog; a null layer (air) when `null`.
void open_layer(model::Project& p, model::ProgramState& state, bool null) {
  // Index 0 of the layer arrays is the layer that current_layer = 1 selects below, so only that
  // layer is turned into a null layer before the page is filled.
  if (null) {
    auto& layers = p.layers;
    layers.layer_type[0] = model::LayerType::kNull;
    layers.model_code[0] = model::LayerModelCode::kNullAir;
    layers.water_state[0] = model::WaterState::kDry;
  }
  state.current_layer = 1;
  kit::dialog_load(dlg::kSoilLayer);
  input::fill_layer_page(p, state);
}

// A function-local static built once on first use, so the pointers that find_view returns stay
// valid for the whole run.
const std::vector<View>& views() {
  static const std::vector<View> all = {
      {"title", {dlg::kTitle},
       [](model::Project& p, model::ProgramState& s) {
         kit::dialog_load(dlg::kTitle);
         input::fill_title_page(p, s);
       }},
      {"options.fleming", {dlg::kAnalysisOptions},
       [](model::Project& p, model::ProgramState&) { open_options(p, model::SocketMethod::kFleming); }},
      {"options.kulhawy_carter", {dlg::kAnalysisOptions},
       [](model::Project& p, model::ProgramState&) { open_options(p, model::SocketMethod::kKulhawyCarter); }},
      {"options.load_transfer", {dlg::kAnalysisOptions},
       [](model::Project& p, model::ProgramState&) { open_options(p, model::SocketMethod::kLoadTransfer); }},
      // Fleming's method chosen in the dialog after Kulhawy and Carter's was shown in it.
      {"options.fleming_after_kulhawy_carter", {dlg::kAnalysisOptions},
       [](model::Project& p, model::ProgramState&) {
         // Opens the dialog as for Kulhawy and Carter, then selects radio 1315 and runs the
         // program's change handler, so the field ranges left over from the first method can be
         // read after the switch; the test expects field 1326 to keep 0 to 100.
         open_options(p, model::SocketMethod::kKulhawyCarter);
         kit::select_radio(dlg::kAnalysisOptions, 1315);
         input::change_settlement_method(p);
       }},
      {"pile", {dlg::kPilePanel},
       [](model::Project& p, model::ProgramState&) {
         kit::dialog_load(dlg::kPilePanel);
         input::fill_pile_page(p);
       }},
      {"layer.general_rock", {dlg::kSoilLayer, fld::kBasicTab, fld::kAdvancedTab},
       [](model::Project& p, model::ProgramState& s) { open_layer(p, s, false); }},
      // User Defined chosen in the method list of the general-rock layer.
      {"layer.user_rock", {dlg::kSoilLayer, fld::kBasicTab, fld::kAdvancedTab},
       [](model::Project& p, model::ProgramState& s) {
         open_layer(p, s, false);
         // Selects entry 2 of the method list, then applies the method defaults as the program
         // does after that choice, so the fields reflect the new method.
         kit::select_drop_list(fld::kAdvancedTab, fld::kMethodList, 2);
         input::apply_method_defaults_to_layer(p, s);
       }},
      {"layer.null", {dlg::kSoilLayer, fld::kBasicTab, fld::kAdvancedTab},
       [](model::Project& p, model::ProgramState& s) { open_layer(p, s, true); }},
      {"tool", {dlg::kSocketTool}, [](model::Project&, model::ProgramState&) { sockettool::ui::open_socket_tool(); }},
      // The planar-discontinuity mode chosen.
      {"tool.planar", {dlg::kSocketTool},
       [](model::Project&, model::ProgramState&) {
         // The radio is selected and the tool's option handler run, so the dialog updates as after
         // a click; the test expects caption 1353 to change.
         sockettool::ui::open_socket_tool();
         kit::select_radio(dlg::kSocketTool, 1338);
         sockettool::ui::handle_socket_tool_option();
       }},
  };
  return all;
}

// Linear search by exact name; nullptr for an unknown view, which program_field_texts reports once
// for every reference to it.
const View* find_view(const std::string& name) {
  for (const View& v : views())
    if (name == v.name) return &v;
  return nullptr;
}

// The kit afresh, a new project and the view opened on it.
bool open_view(const View& view, int argc, char** argv) {
  // Restarting the kit first clears whatever a previous view left in the dialogs; if the restart
  // fails, nothing is opened and false is returned.
  if (!kit::init(kit::Mode::test, argc, argv)) return false;
  // The project and state are local, so no view shares model state with another; only what the
  // open routine put into the kit's dialogs remains after return.
  model::Project project;
  std::int32_t results_state = 0;
  model::init_new_project_defaults(project, results_state, model::SystemClock());
  model::ProgramState state;
  view.open(project, state);
  return true;
}

// Each byte at or above 0x80 becomes two UTF-8 bytes; for example 0xB0 becomes 0xC2 (0xC0 | 2)
// followed by 0xB0 (0x80 | 0x30).
std::string utf8_of_latin1(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Strips spaces only, not tabs; an empty or all-space text gives an empty string, which
// program_field_texts reports as showing nothing.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Each bound is optional, which gives four forms; for example a minimum of 0.0001 with no maximum
// gives "at least 0.0001", and no bounds at all gives "any".
std::string range_text(int dialog, int field) {
  const kit::FieldRange r = kit::field_range(dialog, field);
  if (r.min && r.max) return input::number_as_typed(*r.min) + " to " + input::number_as_typed(*r.max);
  if (r.min) return "at least " + input::number_as_typed(*r.min);
  if (r.max) return "at most " + input::number_as_typed(*r.max);
  return "any";
}

// The dialog of the view that has the field; 0 when none has.
int dialog_with(const View& view, int field) {
  // The first dialog in the view's list that has the field wins.
  for (int d : view.dialogs)
    if (kit::has_field(d, field)) return d;
  return 0;
}

}  // namespace

std::string field_view_names() {
  std::string names;
  // Blank-separated, in the order of views(); used in problem and usage messages.
  for (const View& v : views()) names += (names.empty() ? "" : " ") + std::string(v.name);
  return names;
}

std::map<std::string, std::string> program_field_texts(const std::set<std::string>& references, int argc,
                                                       char** argv, std::vector<std::string>& problems) {
  // The references by view, so that each view is opened once.
  std::map<std::string, std::vector<std::pair<std::string, FieldReference>>> by_view;
  // A malformed body is reported here and never reaches a view. Keying by view name opens each
  // view once, in name order, with all of its references handled while it is open.
  for (const std::string& body : references) {
    FieldReference ref;
    if (!parse_field_reference(body, ref)) {
      problems.push_back("{{" + body + "}}: not KIND:VIEW/FIELD with a field number");
      continue;
    }
    by_view[ref.view].push_back({body, ref});
  }
  std::map<std::string, std::string> texts;
  for (const auto& [name, refs] : by_view) {
    const View* view = find_view(name);
    if (view == nullptr) {
      for (const auto& r : refs)
        problems.push_back("{{" + r.first + "}}: no view \"" + name + "\" (views: " + field_view_names() + ")");
      continue;
    }
    // A failed kit start drops every reference to this view with a single problem line.
    if (!open_view(*view, argc, argv)) {
      problems.push_back("the kit did not start for the view " + name);
      continue;
    }
    for (const auto& [body, ref] : refs) {
      const int d = dialog_with(*view, ref.field);
      if (d == 0) {
        problems.push_back("{{" + body + "}}: the view " + name + " has no field " + std::to_string(ref.field));
        continue;
      }
      std::string text;
      // Any kind other than range, default or caption is read as message; parse_field_reference
      // admits only the four kinds.
      if (ref.kind == "range") {
        text = range_text(d, ref.field);
      } else if (ref.kind == "default") {
        text = trimmed(kit::testing::field_text(d, ref.field));
      } else if (ref.kind == "caption") {
        text = kit::field_caption(d, ref.field);
      } else {
        text = input::refusal_text_of(d, ref.field);
      }
      // An empty text is reported rather than stored, so no placeholder expands to nothing.
      if (text.empty()) {
        problems.push_back("{{" + body + "}}: the program shows nothing for it");
        continue;
      }
      // Keyed by the whole body, the same key that expand_placeholders looks up.
      texts[body] = utf8_of_latin1(text);
    }
  }
  return texts;
}

bool list_view_fields(const std::string& name, int argc, char** argv, std::string& out) {
  const View* view = find_view(name);
  // Returns false both for an unknown view and for a kit that fails to start.
  if (view == nullptr || !open_view(*view, argc, argv)) return false;
  for (int d : view->dialogs) {
    // Probes every id from 1 to 99999 in each dialog; a field present in two of the view's dialogs
    // is listed twice.
    for (int field = 1; field < 100000; ++field) {
      if (!kit::has_field(d, field)) continue;
      out += std::to_string(field) + "\t" + utf8_of_latin1(kit::field_caption(d, field)) + "\t" +
             range_text(d, field) + "\t" + utf8_of_latin1(trimmed(kit::testing::field_text(d, field))) + "\n";
    }
  }
  return true;
}

}  // namespace borvane::manual
