/*
 * Moves data between the project model and three dialogs: the six title texts (101), the analysis
 * options with the settlement method's parameters (104) and the display flags (161). Fillers write
 * model values into fields. Readers collect fields through a FieldReader and store only after
 * accept() succeeds, so a refused read leaves the model as it was. Member-pointer tables
 * (kTitleFields, kDisplayBoxes) drive filling, reading and the resource list alike, so the three
 * stay in step. lay_out_method is shared by the filler and the radio handler, and the default
 * interface strengths are recomputed from the layers and pile length on each call that needs them.
 */
#include "input/title_options_pages.h"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/layer_averages.h"
#include "gui/command_ids.h"
#include "kit/field_access.h"
#include "kit/kit.h"
#include "model/codes.h"
#include "model/limits.h"

namespace borvane::input {

namespace {

// ---------------------------------------------------------------------------------------------------------
// Title dialog 101

constexpr int kTitleDialog = gui::dlg::kTitle;

// Title texts and their fields.
constexpr std::array<std::pair<int, std::string model::ProjectTitle::*>, 6> kTitleFields = {{
    {1153, &model::ProjectTitle::project_title},
    {1154, &model::ProjectTitle::job_number},
    {1072, &model::ProjectTitle::design_engineer},
    {1155, &model::ProjectTitle::client},
    {1073, &model::ProjectTitle::date},
    {1156, &model::ProjectTitle::description},
}};

// Uses the non-throwing overload, so a working directory that cannot be found gives an empty label
// instead of an exception while the title page is filled.
std::string current_directory() {
  std::error_code ec;
  const auto dir = std::filesystem::current_path(ec);
  return ec ? std::string() : dir.string();
}

// ---------------------------------------------------------------------------------------------------------
// Analysis-options dialog 104

constexpr int kOptionsDialog = gui::dlg::kAnalysisOptions;
constexpr const char* kOptionsTitle = "Analysis Option";
constexpr int kElements = 1029;
constexpr int kShaftCompression = 1305;
constexpr int kBaseCompression = 1306;
constexpr int kShaftTension = 1309;
// The group is read through its first radio, and the value read is used directly as the
// SocketMethod code. lay_out_method selects kMethodRadios[0], [1] and [2] for Fleming, Kulhawy and
// Carter, and the rest, so the radio order and the method codes must agree.
constexpr int kFirstMethodRadio = 1315;
constexpr std::array<int, 3> kMethodRadios = {1315, 1323, 1325};
// The rock-mass default switch. It is shown only under Kulhawy and Carter and decides whether the
// three interface fields show computed defaults or stored values.
constexpr int kRockMassBox = 1310;
// Hidden by the filler on every fill, but still listed among the field uses with radio 1042.
constexpr int kEnglishUnits = 1043;
// Method parameter fields and their caption labels.
constexpr std::array<int, 3> kParamFields = {1311, 1326, 1327};
constexpr std::array<int, 3> kParamLabels = {1312, 1313, 1314};
constexpr const char* kPlaceholder = "-";

// The Kulhawy and Carter interface fields: cohesion (kPa), friction and dilation angles (degrees).
constexpr std::array<const char*, 3> kInterfaceCaptions = {"Cohesion of Rock-Shaft Interface (kPa)",
                                                           "Friction Angle of Rock-Shaft Interface (Deg)",
                                                           "Dilation Angle of Rock-Shaft Interface (Deg)"};
// Fortran-style edit descriptors: cohesion in 8 columns, the two angles in 5, each with one
// decimal.
constexpr std::array<const char*, 3> kInterfaceFormats = {"(F8.1)", "(F5.1)", "(F5.1)"};

// Computed afresh on every call from the current layers and pile length, so the shown defaults
// follow whatever the model holds at that moment.
engine::InterfaceStrength interface_defaults(const model::Project& project) {
  return engine::compute_default_interface_strength(project.layers, project.pile.length);
}

// Same order as kParamFields: cohesion, friction, dilation.
std::array<double, 3> stored_interface(const model::AnalysisOptions& o) {
  return {o.interface_cohesion, o.interface_friction, o.interface_dilation};
}

// The three interface fields show the defaults read-only; "-" when there are none.
void show_interface_defaults(const engine::InterfaceStrength& d) {
  const std::array<double, 3> values = {d.cohesion, d.friction, d.dilation};
  for (std::size_t i = 0; i < kParamFields.size(); ++i) {
    // With no valid defaults each field gets the "-" placeholder. Either way the field is made
    // read-only, so nothing can be typed while the defaults are on.
    if (d.valid) kit::put_double(kOptionsDialog, kParamFields[i], values[i], kInterfaceFormats[i]);
    else kit::put_placeholder(kOptionsDialog, kParamFields[i], kPlaceholder);
    kit::set_field_state(kOptionsDialog, kParamFields[i], kit::kReadOnly);
  }
}

// The editable counterpart of show_interface_defaults: always writes numbers and enables the
// fields.
void show_interface_values(const std::array<double, 3>& values) {
  for (std::size_t i = 0; i < kParamFields.size(); ++i) {
    kit::put_double(kOptionsDialog, kParamFields[i], values[i], kInterfaceFormats[i]);
    kit::set_field_state(kOptionsDialog, kParamFields[i], kit::kEnabled);
  }
}

// Labels and fields change together, so a caption is never left visible over a hidden field.
void set_param_states(int state) {
  for (std::size_t i = 0; i < kParamFields.size(); ++i) {
    kit::set_field_state(kOptionsDialog, kParamLabels[i], state);
    kit::set_field_state(kOptionsDialog, kParamFields[i], state);
  }
}

// Lays out the parameter fields of a settlement method; any method but 1 and 2 is load transfer. The
// ranges set here stay with the loaded dialog (Fleming's layout sets none for 1326).
void lay_out_method(const model::Project& project, int method, const engine::InterfaceStrength& defaults) {
  const auto& o = project.options;
  // Fleming uses only the first two parameter rows; the third row and the rock-mass box are
  // hidden.
  if (method == model::SocketMethod::kFleming) {
    kit::select_radio(kOptionsDialog, kMethodRadios[0]);
    set_param_states(kit::kEnabled);
    kit::put_string(kOptionsDialog, kParamLabels[0], "Dimensionless Flexibility Factor, Ms");
    kit::put_string(kOptionsDialog, kParamLabels[1], "Effective Length Coefficient, Ke");
    kit::set_field_state(kOptionsDialog, kParamLabels[2], kit::kHidden);
    kit::set_field_state(kOptionsDialog, kParamFields[2], kit::kHidden);
    // Only Ms gets a range here; Ke keeps whatever range the dialog already had.
    kit::set_range_double(kOptionsDialog, kParamFields[0], 0.0, 10000.0);
    kit::put_double(kOptionsDialog, kParamFields[0], o.fleming_ms, "(F12.6)");
    kit::put_double(kOptionsDialog, kParamFields[1], o.fleming_ke, "(F12.6)");
    kit::set_field_state(kOptionsDialog, kRockMassBox, kit::kHidden);
  } else if (method == model::SocketMethod::kKulhawyCarter) {
    kit::select_radio(kOptionsDialog, kMethodRadios[1]);
    set_param_states(kit::kEnabled);
    for (std::size_t i = 0; i < kParamLabels.size(); ++i)
      kit::put_string(kOptionsDialog, kParamLabels[i], kInterfaceCaptions[i]);
    kit::set_range_double(kOptionsDialog, kParamFields[0], 0.0, 10000.0);
    kit::set_range_double(kOptionsDialog, kParamFields[1], 0.0, 100.0);
    kit::set_range_double(kOptionsDialog, kParamFields[2], 0.0, 100.0);
    kit::set_field_state(kOptionsDialog, kRockMassBox, kit::kEnabled);
    // Only the value 1 means use the defaults; any other stored value shows the stored interface
    // values.
    const bool use_defaults = o.rock_mass_default == 1;
    kit::put_check(kOptionsDialog, kRockMassBox, use_defaults);
    if (use_defaults) show_interface_defaults(defaults);
    else show_interface_values(stored_interface(o));
  } else {
    // Every other method code, including 0 or an unknown value, selects the third radio and hides
    // all parameter rows and the box.
    kit::select_radio(kOptionsDialog, kMethodRadios[2]);
    set_param_states(kit::kHidden);
    kit::set_field_state(kOptionsDialog, kRockMassBox, kit::kHidden);
  }
}

// ---------------------------------------------------------------------------------------------------------
// Display-options dialog 161

constexpr int kDisplayDialog = gui::dlg::kDisplayOptions;

struct DisplayBox {
  int box;
  std::int32_t model::DisplayFlags::*flag;
  const char* name;  // the debug caption
};
// In the order of the debug lines.
constexpr std::array<DisplayBox, 13> kDisplayBoxes = {{
    {1399, &model::DisplayFlags::soil_layer_info, "SoilLayerInfo = "},
    {1393, &model::DisplayFlags::water_table_info, "WaterTableInfo = "},
    {1400, &model::DisplayFlags::pile_length_info, "PileLengthInfo = "},
    {1394, &model::DisplayFlags::level_info, "LevelInfo = "},
    {1391, &model::DisplayFlags::pile_section_info, "PileSectionInfo = "},
    {1395, &model::DisplayFlags::layer_thick_info, "LayerThickInfo = "},
    {1392, &model::DisplayFlags::loading_info, "LoadingInfo = "},
    {1401, &model::DisplayFlags::pile_toe_info, "PileToeInfo = "},
    {1405, &model::DisplayFlags::soil_strength_info, "SoilStrengthInfo = "},
    {1406, &model::DisplayFlags::material_mode_info, "MaterialModeInfo = "},
    {1396, &model::DisplayFlags::uls_fs_info, "ULSFsInfo = "},
    {1397, &model::DisplayFlags::uls_fb_info, "ULSFbInfo = "},
    {1398, &model::DisplayFlags::uls_total_info, "ULSTotalInfo = "},
}};

}  // namespace

// ---------------------------------------------------------------------------------------------------------

void fill_title_page(const model::Project& project, const model::ProgramState& state) {
  // Copies each title member into its field through the pointer-to-member table.
  for (const auto& [field, text] : kTitleFields) kit::put_string(kTitleDialog, field, project.title.*text);
  // Fields 1118 and 1098 are labels (see the field uses): the working directory and the stored
  // file name, shown but never read back.
  kit::put_string(kTitleDialog, 1118, current_directory());
  kit::put_string(kTitleDialog, 1098, state.file_names.file_name);
}

// Reads the same six fields the filler wrote, each passed through model::set_text with the title
// width.
void read_title_page(model::Project& project) {
  for (const auto& [field, text] : kTitleFields)
    model::set_text(project.title.*text, kit::get_string(kTitleDialog, field), model::kTitleWidth);
}

void fill_analysis_options_page(const model::Project& project) {
  const auto& o = project.options;
  kit::put_integer(kOptionsDialog, kElements, o.element_count);
  kit::put_double(kOptionsDialog, kShaftCompression, o.shaft_factor_compression);
  kit::put_double(kOptionsDialog, kBaseCompression, o.base_factor_compression);
  kit::put_double(kOptionsDialog, kShaftTension, o.shaft_factor_tension);
  // The English-units radio is hidden on every fill.
  kit::set_field_state(kOptionsDialog, kEnglishUnits, kit::kHidden);
  const engine::InterfaceStrength defaults = interface_defaults(project);
  // A line of 36 '=' characters frames the method code in the log.
  const std::string rule(36, '=');
  kit::log_text(rule);
  kit::log_integer("SocketMethod = ", o.socket_method);
  kit::log_text(rule);
  // Layout comes last, after the numeric fields, using the defaults computed just above.
  lay_out_method(project, o.socket_method, defaults);
}

void change_settlement_method(const model::Project& project) {
  // The method comes from the radios on screen, while the Kulhawy and Carter branch still reads
  // the rock-mass switch from the stored options.
  const int method = kit::get_radio(kOptionsDialog, kFirstMethodRadio);
  lay_out_method(project, method, interface_defaults(project));
}

void change_rock_mass_default(const model::Project& project) {
  // Checked: the fields are rewritten with freshly computed defaults (or "-") and made read-only.
  if (kit::get_check(kOptionsDialog, kRockMassBox)) {
    show_interface_defaults(interface_defaults(project));
    return;
  }
  // The fields keep what they show; a "-" gives way to the stored values.
  const auto stored = stored_interface(project.options);
  for (std::size_t i = 0; i < kParamFields.size(); ++i) {
    if (kit::shows_placeholder(kOptionsDialog, kParamFields[i]))
      kit::put_double(kOptionsDialog, kParamFields[i], stored[i], kInterfaceFormats[i]);
    kit::set_field_state(kOptionsDialog, kParamFields[i], kit::kEnabled);
  }
}

// Reads first, stores after; with accept() refusing, no option changes.
bool read_analysis_options_page(model::Project& project, StoreMode mode) {
  auto& o = project.options;
  FieldReader reader(kOptionsDialog, kOptionsTitle, mode);
  const auto elements = reader.read_integer(kElements);
  const auto shaft_c = reader.read_double(kShaftCompression);
  const auto base_c = reader.read_double(kBaseCompression);
  const auto shaft_t = reader.read_double(kShaftTension);
  const int radio = kit::get_radio(kOptionsDialog, kFirstMethodRadio);
  // With no method radio selected (a value below 1) the method falls back to load transfer.
  const int method = radio >= 1 ? radio : model::SocketMethod::kLoadTransfer;
  // The box counts only under Kulhawy and Carter; under other methods it is ignored even if
  // checked.
  const bool defaults_on = method == model::SocketMethod::kKulhawyCarter && kit::get_check(kOptionsDialog, kRockMassBox);
  // Rows that are not read stay empty; load transfer reads none, and Kulhawy and Carter with
  // defaults on reads none.
  std::array<std::optional<double>, 3> params;
  if (method == model::SocketMethod::kFleming) {
    params[0] = reader.read_double(kParamFields[0]);
    params[1] = reader.read_double(kParamFields[1]);
  } else if (method == model::SocketMethod::kKulhawyCarter && !defaults_on) {
    for (std::size_t i = 0; i < kParamFields.size(); ++i) params[i] = reader.read_double(kParamFields[i]);
  }
  if (!reader.accept()) return false;

  store(elements, o.element_count);
  store(shaft_c, o.shaft_factor_compression);
  store(base_c, o.base_factor_compression);
  store(shaft_t, o.shaft_factor_tension);
  // The method is stored for every method, not only those with parameters.
  o.socket_method = method;
  if (method == model::SocketMethod::kFleming) {
    store(params[0], o.fleming_ms);
    store(params[1], o.fleming_ke);
  } else if (method == model::SocketMethod::kKulhawyCarter) {
    // The switch is stored only under Kulhawy and Carter; Fleming and load transfer leave it and
    // the interface values untouched.
    o.rock_mass_default = defaults_on ? 1 : 0;
    if (defaults_on) {
      // The defaults are stored only when the layers give them (never a stand-in for a missing answer).
      const engine::InterfaceStrength d = interface_defaults(project);
      if (d.valid) {
        o.interface_cohesion = d.cohesion;
        o.interface_friction = d.friction;
        o.interface_dilation = d.dilation;
      }
    } else {
      // Values typed in the editable fields, stored through store() like the other read values.
      store(params[0], o.interface_cohesion);
      store(params[1], o.interface_friction);
      store(params[2], o.interface_dilation);
    }
  }
  return true;
}

void show_display_options(const model::DisplayFlags& flags) {
  // Loads the dialog before setting the boxes, then shows it semi-modeless.
  kit::dialog_load(kDisplayDialog);
  // A box is checked only when its flag is exactly 1.
  for (const auto& b : kDisplayBoxes) kit::put_check(kDisplayDialog, b.box, flags.*b.flag == 1);
  kit::dialog_show(kDisplayDialog, kit::ShowMode::semi_modeless);
}

const std::vector<kit::FieldUse>& title_options_field_uses() {
  using K = kit::FieldKind;
  // Built once on the first call and returned by reference afterwards.
  static const std::vector<kit::FieldUse> uses = [] {
    std::vector<kit::FieldUse> u;
    for (const auto& [field, text] : kTitleFields) u.push_back({kTitleDialog, field, K::text});
    for (int f : {1098, 1118}) u.push_back({kTitleDialog, f, K::label});
    for (int b : {gui::fld::kTitleApply, gui::fld::kTitleOk}) u.push_back({kTitleDialog, b, K::button});
    u.push_back({kOptionsDialog, kElements, K::integer});
    for (int f : {kShaftCompression, kBaseCompression, kShaftTension}) u.push_back({kOptionsDialog, f, K::double_value});
    for (int r : kMethodRadios) u.push_back({kOptionsDialog, r, K::radio});
    // Both unit radios are listed although only kEnglishUnits is touched by this module.
    for (int r : {1042, kEnglishUnits}) u.push_back({kOptionsDialog, r, K::radio});
    u.push_back({kOptionsDialog, kRockMassBox, K::check});
    for (int f : kParamFields) u.push_back({kOptionsDialog, f, K::double_value});
    for (int l : kParamLabels) u.push_back({kOptionsDialog, l, K::label});
    for (int b : {gui::fld::kOptionsApply, gui::fld::kOptionsOk}) u.push_back({kOptionsDialog, b, K::button});
    for (const auto& b : kDisplayBoxes) u.push_back({kDisplayDialog, b.box, K::check});
    for (int b : {gui::fld::kDisplaySelectAll, gui::fld::kDisplayClearAll, gui::fld::kDisplayOk}) u.push_back({kDisplayDialog, b, K::button});
    return u;
  }();
  return uses;
}

void read_display_options(model::DisplayFlags& flags) {
  // Every flag becomes 1 or 0 from its box.
  for (const auto& b : kDisplayBoxes) flags.*b.flag = kit::get_check(kDisplayDialog, b.box) ? 1 : 0;
  // Logged in table order after all flags are stored, each line as its caption and value.
  for (const auto& b : kDisplayBoxes) kit::log_integer(b.name, flags.*b.flag);
}

}  // namespace borvane::input
