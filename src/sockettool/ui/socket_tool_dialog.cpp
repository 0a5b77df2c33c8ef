#include "sockettool/ui/socket_tool_dialog.h"

#include <array>
#include <cstdlib>
#include <string>

#include "input/field_reading.h"
#include "kit/kit.h"
#include "kit/kit_format.h"
#include "model/debug_sink.h"
#include "sockettool/socket_tool_analysis.h"
#include "sockettool/ui/socket_tool_figures.h"

namespace borvane::sockettool::ui {
namespace {

constexpr int kDialog = kToolDialog;
constexpr const char* kCaption = "Skarvel - Lateral Capacity Analysis for Rock Socket";
constexpr const char* kPrompt = "Click Analyze Button for Pile Length Calculation";

// First buttons of the three radio groups: failure mode, socket top, dip option.
constexpr int kFailureMode = 1193;
constexpr int kPlanarMode = 1338;
constexpr int kSocketTopAbove = 1198;
constexpr int kSocketTopBelow = 1367;
constexpr int kGivenDip = 1346;
constexpr int kCriticalDip = 1368;
constexpr int kResultText = 1358;

// One input of the tool: caption, edit and unit fields (0: none), where it goes, the range it is read
// with, and the descriptor Apply shows it with. Rows in the reading order of the tool.
struct InputField {
  int caption, edit, unit;
  double SocketToolInputs::*member;
  double min, max;
  const char* apply_format;
  bool planar;  // shown in the planar cases only
};
constexpr std::array<InputField, 13> kInputs = {{
    {1360, 1362, 1361, &SocketToolInputs::diameter, 0.1, 5.0, "(F12.2)", false},
    {1204, 1205, 1206, &SocketToolInputs::qu, 0.001, 9.0e7, "(F12.2)", false},
    {1340, 1353, 1341, &SocketToolInputs::horizontal_force, 1.0e-5, 9.0e7, "(F12.2)", false},
    {1342, 1354, 1343, &SocketToolInputs::moment, 1.0e-5, 9.0e7, "(F12.2)", false},
    {1345, 1356, 0, &SocketToolInputs::resistance_factor, 0.01, 1.0, "(F5.3)", false},
    {1203, 1347, 1292, &SocketToolInputs::gamma_s, 0.1, 100.0, "(F12.2)", true},
    {1207, 1348, 1294, &SocketToolInputs::cohesion_s, 0.0, 100.0, "(F12.2)", true},
    {1208, 1349, 1296, &SocketToolInputs::phi_s, 0.1, 100.0, "(F12.2)", true},
    {1209, 1355, 1298, &SocketToolInputs::ds, 0.0, 100.0, "(F12.2)", true},
    {1210, 1363, 1300, &SocketToolInputs::gamma_r, 0.1, 100.0, "(F12.2)", true},
    {1211, 1364, 1302, &SocketToolInputs::phi_r, 0.1, 100.0, "(F12.2)", true},
    {1212, 1365, 1304, &SocketToolInputs::beta, 0.0, 60.0, "(F12.2)", true},
    {1213, 1366, 1306, &SocketToolInputs::theta, 0.1, 100.0, "(F12.2)", true},
}};
constexpr std::size_t kCommonCount = 5;  // D, qu, H, BM, RF: ranges and defaults put by every reset
constexpr std::size_t kThetaRow = 12;
constexpr std::array<int, 2> kSeparators = {1151, 1152};

// The per-case captions of H and BM and their units.
struct LoadCaptions {
  const char *h, *h_unit, *bm, *bm_unit;
};
constexpr LoadCaptions kLateralCaptions = {"Horizontal Force, H", "kN", "Bending Moment, BM", "kN.m"};
constexpr LoadCaptions kPlanarCaptions = {"Horizontal Force per Unit Length, H", "kN/m",
                                          "Bending Moment per Unit Length, BM", "kN.m/m"};

// The layout of each case (1..4): which buttons are enabled, what shows, and the captions.
struct CaseLayout {
  bool socket_top_enabled;
  bool dip_enabled;
  bool planar_shown;
  bool theta_shown;
  const LoadCaptions* captions;
};
constexpr std::array<CaseLayout, 4> kCaseLayouts = {{
    {true, false, false, false, &kLateralCaptions},
    {true, false, false, false, &kLateralCaptions},
    {false, true, true, true, &kPlanarCaptions},
    {false, true, true, false, &kPlanarCaptions},
}};

bool shown_in_case(const InputField& f, std::size_t row, int iset) {
  if (!f.planar) return true;
  const CaseLayout& c = kCaseLayouts[static_cast<std::size_t>(iset - 1)];
  return c.planar_shown && (row != kThetaRow || c.theta_shown);
}

void state_of(int field, bool on, int off_state) { kit::set_field_state(kDialog, field, on ? kit::kEnabled : off_state); }

// Field states, the five common inputs' ranges and defaults, and the load captions of a case.
void lay_out_case(int iset) {
  const CaseLayout& c = kCaseLayouts[static_cast<std::size_t>(iset - 1)];
  state_of(kSocketTopAbove, c.socket_top_enabled, kit::kDisabled);
  state_of(kSocketTopBelow, c.socket_top_enabled, kit::kDisabled);
  state_of(kGivenDip, c.dip_enabled, kit::kDisabled);
  state_of(kCriticalDip, c.dip_enabled, kit::kDisabled);
  for (std::size_t row = kCommonCount; row < kInputs.size(); ++row) {
    const InputField& f = kInputs[row];
    const bool shown = shown_in_case(f, row, iset);
    for (int id : {f.caption, f.edit, f.unit}) state_of(id, shown, kit::kHidden);
  }
  for (int id : kSeparators) state_of(id, c.planar_shown, kit::kHidden);
  for (std::size_t row = 0; row < kCommonCount; ++row) {
    const InputField& f = kInputs[row];
    kit::set_range_double(kDialog, f.edit, f.min, f.max);
    kit::put_double(kDialog, f.edit, kSocketToolOpeningInputs.*f.member, "(F9.2)");
  }
  kit::put_string(kDialog, 1340, c.captions->h);
  kit::put_string(kDialog, 1341, c.captions->h_unit);
  kit::put_string(kDialog, 1342, c.captions->bm);
  kit::put_string(kDialog, 1343, c.captions->bm_unit);
}

int current_case() {
  return socket_tool_case(kit::get_radio(kDialog, kFailureMode), kit::get_radio(kDialog, kSocketTopAbove),
                          kit::get_radio(kDialog, kGivenDip));
}

// What the fields hold: a field whose text does not read gives the value it last held.
SocketToolInputs field_values() {
  SocketToolInputs in;
  for (const InputField& f : kInputs) in.*f.member = kit::get_double(kDialog, f.edit).value;
  return in;
}

void draw_sketch(int iset) {
  switch (iset) {
    case kCaseAboveZeroShear: draw_lateral_bearing_sketch(false); break;
    case kCaseBelowZeroShear: draw_lateral_bearing_sketch(true); break;
    case kCaseGivenDip: draw_planar_failure_sketch(field_values(), true); break;
    case kCaseCriticalDip: draw_planar_failure_sketch(field_values(), false); break;
    default: break;
  }
}

// The fields the case shows, read in the tool's order by the input dialogs' reading rule: a field that
// does not read, or reads outside its range, is named in a message and gets the focus, and nothing is
// returned. The fields the case hides keep what they last held.
bool read_shown_inputs(int iset, SocketToolInputs& in) {
  in = field_values();
  input::FieldReader reader(kDialog, kCaption, input::StoreMode::refuse);
  for (std::size_t row = 0; row < kInputs.size(); ++row) {
    const InputField& f = kInputs[row];
    if (shown_in_case(f, row, iset)) input::store(reader.read_double(f.edit), in.*f.member);
  }
  return reader.accept();
}

// No result shown: the result text cleared and the case's sketch drawn. A method change shows it, and so
// does a refused input, so that no earlier result stands beside what the fields now hold.
void show_case_sketch(int iset) {
  kit::put_string(kDialog, kResultText, "");
  draw_sketch(iset);
}

model::DebugSink kit_trace() {
  model::DebugSink sink;
  if (!kit::log_enabled()) return sink;
  sink.log_integer = [](const std::string& caption, std::int32_t v) { kit::log_integer(caption, v); };
  sink.log_double = [](const std::string& caption, double v, const std::string& descriptor) {
    if (descriptor.empty()) kit::log_double(caption, v);
    else kit::log_double(caption, v, descriptor);
  };
  sink.log_text = [](const std::string& t) { kit::log_text(t); };
  return sink;
}

void analyse(int iset, const SocketToolInputs& in) {
  const SocketToolAnalysis a = analyse_socket_tool(in, iset, kit_trace());
  if (a.status == SocketToolStatus::no_case) return;
  kit::put_string(kDialog, kResultText, a.text);
  if (!a.ok()) {
    // A failure shows its reason beside the case's sketch, never an earlier or a broken figure.
    draw_sketch(iset);
    return;
  }
  switch (iset) {
    case kCaseAboveZeroShear:
    case kCaseBelowZeroShear:
      draw_lateral_bearing_result(iset == kCaseBelowZeroShear, in.diameter, in.qu, in.horizontal_force, in.moment,
                                  a.lateral.length, a.lateral.z, a.lateral.qu_d);
      break;
    default: {
      const PlanarFigureValues r{a.planar.d1, a.planar.d2, a.planar.dr, a.planar.f1, a.planar.f2, a.planar.dip};
      draw_planar_failure_result(in, r, iset == kCaseGivenDip);
      break;
    }
  }
}

// The value the descriptor shows (the value itself when the text is no number, e.g. asterisks).
double shown_value(double v, const char* descriptor) {
  const auto t = kit::detail::kit_convert(v, descriptor);
  if (!t) return v;
  char* end = nullptr;
  const double shown = std::strtod(t->c_str(), &end);
  return end != t->c_str() && t->find('*') == std::string::npos ? shown : v;
}

}  // namespace

void open_socket_tool() {
  (void)kit::dialog_load(kDialog);
  kit::select_radio(kDialog, kFailureMode);
  kit::select_radio(kDialog, kSocketTopAbove);
  lay_out_case(kCaseAboveZeroShear);
  kit::put_string(kDialog, kResultText, kPrompt);
  draw_lateral_bearing_sketch(false);
}

void handle_socket_tool_option() {
  const int aa = kit::get_radio(kDialog, kFailureMode);
  const int bb = kit::get_radio(kDialog, kSocketTopAbove);
  const int cc = kit::get_radio(kDialog, kGivenDip);
  const int iset = socket_tool_case(aa, bb, cc);
  kit::log_integer("AA = ", aa);
  kit::log_integer("BB = ", bb);
  kit::log_integer("CC = ", cc);
  kit::log_integer("ISET = ", iset);
  if (iset == 0) return;
  lay_out_case(iset);
  show_case_sketch(iset);
}

void run_socket_tool_analysis() {
  const int iset = current_case();
  if (iset == 0) return;
  SocketToolInputs in;
  if (!read_shown_inputs(iset, in)) {
    show_case_sketch(iset);
    return;
  }
  analyse(iset, in);
}

void apply_socket_tool_inputs() {
  const int iset = current_case();
  if (iset == 0) return;
  SocketToolInputs in;
  if (!read_shown_inputs(iset, in)) {
    show_case_sketch(iset);
    return;
  }
  // Each field then holds exactly the number it shows, so the analysis runs on what the user sees.
  for (const InputField& f : kInputs) {
    in.*f.member = shown_value(in.*f.member, f.apply_format);
    kit::put_double(kDialog, f.edit, in.*f.member, f.apply_format);
  }
  analyse(iset, in);
}

}  // namespace borvane::sockettool::ui
