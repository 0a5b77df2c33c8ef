/*
 * Lays out the soil-layer dialog's "Advanced" page for one analysis model from that model's panel
 * descriptor. show_method_panel loads the page and then fills it in this order: the method drop
 * list, the parameter rows, the fs-max/fb-max limits, the t-z and q-w option radios and the notes.
 * Only after that does it record {layer, code} in state.method_panel. Each fill_method_panel_*
 * wrapper only passes its own descriptor. panel_order turns slot-ordered values into the indices
 * that the rows read through value_of_row.
 */
#include "input/method_panels.h"

#include <cmath>
#include <string>
#include <vector>

#include "gui/command_ids.h"
#include "kit/field_access.h"
#include "kit/kit.h"

namespace borvane::input {
namespace {

namespace fld = gui::fld;
using model::CurveOptions;
using model::MethodPanel;
namespace mp = model::method_panels;

constexpr int kPanel = fld::kAdvancedTab;  // dialog 122
constexpr kit::Rgb kNotesColour{0, 0, 160};

// "Off" hides the field rather than disabling it, so a row or frame that a model does not use
// disappears from the page.
void show(int field, bool on) { kit::set_field_state(kPanel, field, on ? kit::kEnabled : kit::kHidden); }

// A caption label shown with its text (renaming the field it names) or hidden.
void show_caption(int field, const char* text) {
  // A null text hides the label and leaves its old text in place.
  show(field, text != nullptr);
  if (text != nullptr) kit::put_string(kPanel, field, text);
}

// A number in the field's descriptor, or the placeholder for a value that is not finite.
void show_number(int field, double value, const char* format, int state) {
  // NaN or infinity shows the placeholder "-". The state is applied in either case.
  if (std::isfinite(value)) kit::put_double(kPanel, field, value, std::string_view(format));
  else kit::put_placeholder(kPanel, field, "-");
  kit::set_field_state(kPanel, field, state);
}

// Each unused row hides its caption, edit field and unit together. A used row shows the value at
// index value_of_row[r]. For example, with value_of_row {1,0,2,3,4}, row 0 shows in.values[1] (or
// in.defaults[1] while defaults are on).
void show_rows(const MethodPanel& p, const PanelInput& in, bool defaults) {
  for (int r = 0; r < model::kPanelRows; ++r) {
    const auto& row = p.rows[static_cast<size_t>(r)];
    const int caption = fld::kParameterCaptions[static_cast<size_t>(r)];
    const int edit = fld::kParameters[static_cast<size_t>(r)];
    const int unit = fld::kParameterUnits[static_cast<size_t>(r)];
    if (!row.used()) {
      show(caption, false);
      show(edit, false);
      show(unit, false);
      continue;
    }
    show_caption(caption, row.caption);
    show_caption(unit, row.unit);
    kit::set_range_double(kPanel, edit, row.min, row.max);
    const auto k = static_cast<size_t>(p.value_of_row[static_cast<size_t>(r)]);
    // Defaults are shown read-only and the layer's own values editable. The field's range comes
    // from the descriptor and is set just above.
    show_number(edit, defaults ? in.defaults[k] : in.values[k], row.format, defaults ? kit::kReadOnly : kit::kEnabled);
  }
}

void show_limits(const MethodPanel& p, const PanelInput& in) {
  // No check or number is written here, so the default box and both limits keep whatever the page
  // last held.
  if (p.user_defined) {  // hidden, holding what they hold
    for (int f : fld::kMaximumFrame) show(f, false);
    show(fld::kFsMax, false);
    show(fld::kFbMax, false);
    return;
  }
  for (int f : fld::kMaximumFrame) show(f, true);
  kit::set_range_double(kPanel, fld::kFsMax, p.fs_max.min, p.fs_max.max);
  kit::set_range_double(kPanel, fld::kFbMax, p.fb_max.min, p.fb_max.max);
  // Only 1 counts as "at defaults". Any other value, 0 or 2 alike, shows the stored fs_max and
  // fb_max as editable fields.
  const bool defaults = in.max_default == 1;
  kit::put_check(kPanel, fld::kMaximumDefault, defaults);
  const int state = defaults ? kit::kReadOnly : kit::kEnabled;
  // While the limits are at their defaults, the model constants are shown whatever in.fs_max and
  // in.fb_max hold.
  show_number(fld::kFsMax, defaults ? model::kDefaultFsMax : in.fs_max, p.fs_max.format, state);
  show_number(fld::kFbMax, defaults ? model::kDefaultFbMax : in.fb_max, p.fb_max.format, state);
}

void select_options(const PanelInput& in) {
  // Any option other than 1 selects the second radio of its pair.
  kit::select_radio(kPanel, in.tz_option == 1 ? fld::kTzOption : fld::kTzOptionSecond);
  kit::select_radio(kPanel, in.qw_option == 1 ? fld::kQwOption : fld::kQwOptionSecond);
}

void show_curve_options(const MethodPanel& p, const PanelInput& in) {
  // This branch only renames the four radios. It leaves their visibility and selection as the page
  // had them and does not call select_options.
  if (p.curves == CurveOptions::kCaptionsOnly) {
    kit::put_string(kPanel, fld::kTzOption, p.tz_caption);
    kit::put_string(kPanel, fld::kTzOptionSecond, p.tz_second_caption);
    kit::put_string(kPanel, fld::kQwOption, p.qw_caption);
    kit::put_string(kPanel, fld::kQwOptionSecond, p.qw_second_caption);
    return;
  }
  // The groups appear for kAlways panels, or for a layer whose socket method is exactly
  // kSocketMethodWithCurveOptions (4).
  const bool shown = p.curves == CurveOptions::kAlways || in.socket_method == kSocketMethodWithCurveOptions;
  for (int f : {fld::kTzGroup, fld::kQwGroup, fld::kCurveSeparator, fld::kTzOption, fld::kQwOption}) show(f, shown);
  // The second radios stay hidden in this branch. The captions written below only rename them.
  show(fld::kTzOptionSecond, false);
  show(fld::kQwOptionSecond, false);
  if (shown) {
    kit::put_string(kPanel, fld::kTzOption, p.tz_caption);
    kit::put_string(kPanel, fld::kQwOption, p.qw_caption);
    if (p.tz_second_caption) kit::put_string(kPanel, fld::kTzOptionSecond, p.tz_second_caption);
    if (p.qw_second_caption) kit::put_string(kPanel, fld::kQwOptionSecond, p.qw_second_caption);
  }
  // Selected by the layer's options even while hidden, so that the page reads back what the layer holds.
  select_options(in);
}

// Joins the notes as "symbol<TAB>sentence", separated by CRLF with no trailing break. A panel with
// no notes gives an empty string.
std::string notes_text(const MethodPanel& p) {
  std::string text;
  for (int i = 0; i < p.note_count; ++i) {
    if (i > 0) text += "\r\n";
    text += p.notes[static_cast<size_t>(i)].symbol;
    text += '\t';
    text += p.notes[static_cast<size_t>(i)].sentence;
  }
  return text;
}

}  // namespace

std::array<double, 5> panel_order(const MethodPanel& panel, const std::array<double, 5>& slot_values) {
  std::array<double, 5> in{};
  // Slot value r lands at index value_of_row[r]. With {1,0,2,3,4}, slots {a,b,c,d,e} become
  // {b,a,c,d,e}. Unless value_of_row is a permutation of 0..4, a repeated index overwrites an
  // earlier value and leaves another entry at zero.
  for (size_t r = 0; r < in.size(); ++r) in[static_cast<size_t>(panel.value_of_row[r])] = slot_values[r];
  return in;
}

void show_method_panel(model::ProgramState& state, int layer, const MethodPanel& p, const PanelInput& in) {
  // If the page cannot be loaded, nothing is shown and state.method_panel keeps its previous
  // record.
  if (!kit::dialog_load(kPanel)) return;  // a page of the layer dialog, or on its own
  // Only the first item_count descriptor items become list entries.
  std::vector<std::string> items(p.items.begin(), p.items.begin() + p.item_count);
  kit::put_drop_list(kPanel, fld::kMethodList, items, p.selected);
  show(fld::kParameterGroup, true);
  // The box is checked only for a model with defaults whose layer flag is exactly 1.
  const bool defaults = !p.user_defined && in.default_flag == 1;
  show(fld::kParameterDefault, !p.user_defined);
  if (!p.user_defined) kit::put_check(kPanel, fld::kParameterDefault, defaults);
  show_rows(p, in, defaults);
  // The stiffness group is hidden for every model.
  for (int f : fld::kStiffnessGroup) show(f, false);
  show_limits(p, in);
  show_curve_options(p, in);
  kit::put_string(kPanel, fld::kMethodNotes, notes_text(p));
  kit::set_text_colour(kPanel, fld::kMethodNotes, kNotesColour);
  state.method_panel = {layer, p.code};
}

// Each wrapper forwards to show_method_panel with its own descriptor, so they differ only in which
// model they lay out.
void fill_method_panel_clay_api(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kApiClay, in);
}
void fill_method_panel_clay_usace(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kUsaceClay, in);
}
void fill_method_panel_clay_icp(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kIcpClay, in);
}
void fill_method_panel_sand_api(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kApiSand, in);
}
void fill_method_panel_sand_usace(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kUsaceSand, in);
}
void fill_method_panel_sand_icp(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kIcpSand, in);
}
void fill_method_panel_clay_user_driven(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kUserClayDriven, in);
}
void fill_method_panel_clay_fhwa(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kFhwaClay, in);
}
void fill_method_panel_sand_fhwa(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kFhwaSand, in);
}
void fill_method_panel_gravelly_sand_fhwa(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kGravellySand, in);
}
void fill_method_panel_gravel_fhwa(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kGravel, in);
}
void fill_method_panel_rock_general(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kGeneralRock, in);
}
void fill_method_panel_clay_user_bored(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kUserClayBored, in);
}
void fill_method_panel_sand_user_driven(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kUserSandDriven, in);
}
void fill_method_panel_sand_user_bored(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kUserSandBored, in);
}
void fill_method_panel_rock_user(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kUserRock, in);
}
void fill_method_panel_sand_variant(model::ProgramState& s, int l, const PanelInput& in) {
  show_method_panel(s, l, mp::kSandVariant, in);
}

}  // namespace borvane::input
