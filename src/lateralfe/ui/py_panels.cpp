/*
 * Fills the p-y curve parameter page of the lateral GUI for one model and computes the pile
 * dialog's section values. Each model is a constant PanelSpec that gives its model list, up to
 * three parameter rows with ranges and format descriptors, an optional stiffness-increment row and
 * its note lines. The public fill_py_panel_* functions pack their arguments into PanelValues, and
 * fill_panel writes every field of the page through kit. fill_py_panel_for_layer reads the
 * soil-layer dialog's selection and, for rock layers, picks the panel from the layer's curve code
 * with computed defaults. lateral_field_uses lists the fields that these functions touch.
 */
#include "lateralfe/ui/py_panels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.h"
#include "lateralfe/tools/section_dialog_values.h"
#include "lateralfe/ui/lateral_ids.h"
#include "model/py_curve_codes.h"

namespace borvane::lateralfe::ui {

namespace {

namespace Page = PyPage;
using model::PyModelList::kClay;
using model::PyModelList::kRock;
using model::PyModelList::kSand;
namespace Code = model::PyCurveCode;

// Every field these panel functions write is on the p-y page dialog.
constexpr int kD = Page::kDialog;
// notes_text pads a shorter notes text with blanks to this length; a longer text is kept whole.
constexpr std::size_t kNotesLength = 256;

// One parameter row of a panel: caption, unit label (empty text, or hidden), range and descriptor.
struct RowSpec {
  std::string_view caption;
  std::string_view unit;
  // When true the unit field is hidden instead of showing unit; Mi and GSI use this.
  bool unit_hidden = false;
  // Lower bound given to kit::set_range_double for the row's edit field.
  double min = 0.0;
  std::optional<double> max;  // none: no upper limit
  // Passed to kit::put_double along with the row's value.
  std::string_view descriptor;
};

// The stiffness-increment row of the elastic models; min > max means no range check.
struct IncrementSpec {
  std::string_view caption;
  double min = 0.0;
  std::optional<double> max;
};

// The extra debug line fill_panel writes: "A=" with the default switch (stiff clay without water)
// or "RQD" with the third value shown (weak rock, Reese).
enum class DebugLine { none, default_switch_a, rqd };

struct PanelSpec {
  std::int32_t code = 0;
  // The clay, sand and rock lists are the only values that fill_panel puts into the model list.
  std::int32_t list = 0;  // clay, sand or rock list; 0: the caller's list selector
  std::array<std::optional<RowSpec>, 3> rows;
  std::optional<IncrementSpec> increment;  // the elastic models
  // Joined by notes_text into the notes field, one line each.
  std::span<const std::string_view> notes;
  DebugLine debug = DebugLine::none;
  // Only the first row is tested, so a spec with parameters must fill rows from the front.
  bool has_parameters() const { return rows[0].has_value(); }
};

// Row ranges and descriptors of the models.
constexpr RowSpec kEps50{"Eps50", "", false, 0.001, 0.05, "(F5.3)"};
constexpr RowSpec kJ{"J", "", false, 0.01, 1.0, "(F4.2)"};
constexpr RowSpec kKic{"Kic", "(kN/m^3)", false, 10000.0, 10000000.0, "(F8.1)"};
// With no maximum, Kis only has to be at least 100.
constexpr RowSpec kKis{"Kis", "(kN/m^3)", false, 100.0, std::nullopt, "(F8.1)"};
constexpr RowSpec kEpsRm{"Eps-rm", "", false, 0.00001, 0.001, "(F7.5)"};
constexpr RowSpec kEir{"Eir", "(kPa)", false, 100.0, std::nullopt, "(F10.1)"};
constexpr RowSpec kRqd{"RQD", "(%)", false, 0.01, 100.0, "(F4.1)"};
constexpr RowSpec kEmMassive{"Em", "(kPa)", false, 100.0, 2000000000.0, "(F10.1)"};
constexpr RowSpec kMi{"Mi", "", true, 1.0, std::nullopt, "(F10.1)"};
constexpr RowSpec kGsi{"GSI", "", true, 0.01, 100.0, "(F4.1)"};
constexpr RowSpec kEmFragio{"Em", "(kPa)", false, 10.0, std::nullopt, "(F10.1)"};
constexpr RowSpec kEs{"Es", "(kPa)", false, 100.0, std::nullopt, "(F8.1)"};
constexpr RowSpec kMu{"mu", "", false, 0.15, 0.495, "(F4.2)"};
constexpr RowSpec kKh{"Kh", "(kN/m/m)", false, 100.0, std::nullopt, "(F8.1)"};
// Any increment of 0 or more is accepted for the elastic-plastic model.
constexpr IncrementSpec kEInc{"Stiffness increment with layer depth, E-inc", 0.0, std::nullopt};
constexpr IncrementSpec kKhInc{"Spring stiffness increment with layer depth, Kh-inc", 1.0, -1.0};
constexpr std::string_view kIncrementDescriptor = "(F8.1)";

// Notes lines; the blanks after each symbol align the sentences.
constexpr std::string_view kEps50Note = "Eps50 is a strain factor which refers to strain value at 50% of the maximum stress for clays.";
constexpr std::string_view kJNote = "J         is a constant with the range from 0.25 to 0.5 for most clays.";
constexpr std::string_view kClayNotes[] = {kEps50Note, kJNote};
constexpr std::string_view kModifiedClayNotes[] = {kEps50Note, kJNote, "Kic     is a coefficient used to estimate the initial slope of the p-y curve for clays."};
constexpr std::string_view kClayWithWaterNotes[] = {kEps50Note, "Kic      is a coefficient used to estimate the initial slope of the p-y curve for clays."};
constexpr std::string_view kSandNotes[] = {"Kis      is a coefficient used to estimate the initial slope of the p-y curve for Sand."};
constexpr std::string_view kLiquefiedNotes[] = {"No additional parameters are required for Liquefied Sand Model."};
constexpr std::string_view kWeakRockNotes[] = {"Eps-rm  is a constant for Weak Rock (Reese) with the range from 0.00005 to 0.0005.", "Eir         is the initial rock mass modulus for Weak Rock (Reese).", "RQD     is the rock quality designation."};
constexpr std::string_view kStrongRockNotes[] = {"No additional parameters are required for Strong Rock Model."};
constexpr std::string_view kEmNote = "Em      is the rock mass modulus.";
constexpr std::string_view kMassiveNotes[] = {kEmNote, "Mi       is the material constant for the intact rock and depends on the rock type.", "GSI     is the geological strength index."};
constexpr std::string_view kFragioNotes[] = {kEmNote};
constexpr std::string_view kElasticPlasticNotes[] = {"Es       is the Young's Modulus of soils.", "mu      is the Poisson's ratio of soils.", "", "Noted that subgrade modulus of soils is estimated with the approach of Vesic (1961) for this model."};
constexpr std::string_view kElasticNotes[] = {"Kh      is the horizontal subgrade modulus.", "", "Noted that Kh is the ratio of the force per meter over the displacement."};

// Aggregate order is code, list, rows, increment, notes, debug; notes is a span over the static
// arrays above.
const PanelSpec kSoftClayApi{Code::kApiSoftClay, kClay, {kEps50, kJ, std::nullopt}, {}, kClayNotes};
const PanelSpec kMatlock{Code::kSoftClayMatlock, kClay, {kEps50, kJ, std::nullopt}, {}, kClayNotes};
const PanelSpec kStiffClayNoWater{Code::kStiffClayNoWater, kClay, {kEps50, kJ, std::nullopt}, {},
                                  kClayNotes, DebugLine::default_switch_a};
const PanelSpec kModifiedStiffClay{Code::kModifiedStiffClay, kClay, {kEps50, kJ, kKic}, {},
                                   kModifiedClayNotes};
const PanelSpec kStiffClayWithWater{Code::kStiffClayWithWater, kClay, {kEps50, kKic, std::nullopt},
                                    {}, kClayWithWaterNotes};
const PanelSpec kSandApi{Code::kApiSand, kSand, {kKis, std::nullopt, std::nullopt}, {}, kSandNotes};
const PanelSpec kSandReese{Code::kSandReese, kSand, {kKis, std::nullopt, std::nullopt}, {},
                           kSandNotes};
// With no rows, fill_panel hides the whole parameter and increment area and shows only the list
// and notes.
const PanelSpec kLiquefiedSand{Code::kLiquefiedSand, kSand, {}, {}, kLiquefiedNotes};
const PanelSpec kWeakRockReese{Code::kWeakRockReese, kRock, {kEpsRm, kEir, kRqd}, {},
                               kWeakRockNotes, DebugLine::rqd};
const PanelSpec kStrongRock{Code::kStrongRock, kRock, {}, {}, kStrongRockNotes};
const PanelSpec kMassiveRock{Code::kMassiveRock, kRock, {kEmMassive, kMi, kGsi}, {}, kMassiveNotes};
const PanelSpec kWeakRockFragio{Code::kWeakRockFragio, kRock, {kEmFragio, std::nullopt, std::nullopt},
                                {}, kFragioNotes};
// The two elastic panels have list 0 and an increment row, so fill_panel takes their list from
// PanelValues::list_selector.
const PanelSpec kElasticPlastic{Code::kElasticPlastic, 0, {kEs, kMu, std::nullopt}, kEInc,
                                kElasticPlasticNotes};
const PanelSpec kElastic{Code::kElastic, 0, {kKh, std::nullopt, std::nullopt}, kKhInc, kElasticNotes};

// The items of a model list (clay, sand or rock) in list order, from the p-y code table.
std::vector<std::string> model_list_items(std::int32_t list) {
  // Positions from py_model_list_position are 1-based; the vector grows to the largest position
  // seen, a position no code takes stays an empty string, and for a repeated position the later
  // table entry wins.
  std::vector<std::string> items;
  for (const auto& info : model::py_curve_code_table()) {
    const int position = model::py_model_list_position(info.code, list);
    // A position below 1 means that the code is not in this list.
    if (position < 1) continue;
    if (items.size() < static_cast<std::size_t>(position)) items.resize(static_cast<std::size_t>(position));
    items[static_cast<std::size_t>(position - 1)] = std::string(info.list_item);
  }
  return items;
}

// Lines are joined by CRLF; for example {"A", "B"} gives "A\r\nB" followed by blanks up to 256
// characters.
std::string notes_text(std::span<const std::string_view> lines) {
  std::string text;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) text += "\r\n";
    text += lines[k];
  }
  text.resize(std::max(text.size(), kNotesLength), ' ');
  return text;
}

// Both helpers act only on fields of the p-y page.
void state(int field, int s) { kit::set_field_state(kD, field, s); }
void hide(std::initializer_list<int> fields) {
  for (int f : fields) state(f, kit::kHidden);
}

// The values a panel shows: three row values (those the rows use), and for the elastic models the
// stiffness default switch, the list selector and the increment.
struct PanelValues {
  // 1 means defaults on; for the elastic models it is the stiffness default switch.
  std::int32_t default_switch = 0;
  // Indexed by row, like stored; a slot for a missing row is never read.
  std::array<double, 3> defaults{};
  std::array<double, 3> stored{};
  // Read only by the elastic panels, which have no fixed list.
  std::int32_t list_selector = 0;
  // Shown only while the stiffness default is off.
  double increment = 0.0;
};

// Fills the page in the order: list, default check box, group box and rows, values, increment row,
// notes.
void fill_panel(const PanelSpec& spec, const PanelValues& v) {
  // A spec with an increment row is the only mark of an elastic model.
  const bool elastic = spec.increment.has_value();
  const std::int32_t list = elastic ? v.list_selector : spec.list;
  // Any other list value leaves the drop list as it was.
  if (list == kClay || list == kSand || list == kRock)
    kit::put_drop_list(kD, Page::kModelList, model_list_items(list),
                       model::py_model_list_position(spec.code, list));
  if (spec.debug == DebugLine::default_switch_a) kit::log_integer("A=", v.default_switch);

  // The notes are still written before the early return.
  if (!spec.has_parameters()) {
    hide({Page::kDefaultCheck, Page::kParameterGroup});
    for (int r = 0; r < 3; ++r) hide({Page::kCaption[r], Page::kEdit[r], Page::kUnit[r]});
    hide({Page::kIncrementGroup, Page::kStiffnessDefaultCheck, Page::kIncrementCaption,
          Page::kIncrementUnit, Page::kIncrementEdit});
    kit::put_string(kD, Page::kNotes, notes_text(spec.notes));
    return;
  }

  // The elastic models show their rows always enabled; the others by the default switch.
  const bool defaults = !elastic && v.default_switch == 1;
  // defaults is false for every elastic panel, so their edits stay enabled and show the stored
  // values; the default check box is hidden for them.
  if (elastic) {
    hide({Page::kDefaultCheck});
  } else {
    state(Page::kDefaultCheck, kit::kEnabled);
    kit::put_check(kD, Page::kDefaultCheck, defaults);
  }
  state(Page::kParameterGroup, kit::kEnabled);
  for (int r = 0; r < 3; ++r) {
    const auto& row = spec.rows[static_cast<std::size_t>(r)];
    // A missing row hides its caption, edit and unit; the sand panels, for example, hide rows 2
    // and 3.
    if (!row) {
      hide({Page::kCaption[r], Page::kEdit[r], Page::kUnit[r]});
      continue;
    }
    state(Page::kCaption[r], kit::kEnabled);
    kit::put_string(kD, Page::kCaption[r], std::string(row->caption));
    if (row->unit_hidden) {
      state(Page::kUnit[r], kit::kHidden);
    } else {
      state(Page::kUnit[r], kit::kEnabled);
      kit::put_string(kD, Page::kUnit[r], std::string(row->unit));
    }
    // With defaults on, the edit is read-only and shows the default value.
    state(Page::kEdit[r], defaults ? kit::kReadOnly : kit::kEnabled);
    // A missing max leaves the range open at the top.
    kit::set_range_double(kD, Page::kEdit[r], row->min, row->max);
  }
  // Logs the RQD row's value as it will be shown, that is, the default or the stored value.
  if (spec.debug == DebugLine::rqd) kit::log_double("RQD", defaults ? v.defaults[2] : v.stored[2]);
  // Values are put only after every row's state and range has been set.
  for (int r = 0; r < 3; ++r) {
    const auto& row = spec.rows[static_cast<std::size_t>(r)];
    if (row)
      kit::put_double(kD, Page::kEdit[r], defaults ? v.defaults[static_cast<std::size_t>(r)]
                                                   : v.stored[static_cast<std::size_t>(r)],
                      row->descriptor);
  }

  if (elastic) {
    // For the elastic models, switch 1 makes the increment read-only and shows 0.0 whatever is
    // stored; with switch 1 and kh_inc 250, for example, the edit shows 0.0.
    const bool stiffness_default = v.default_switch == 1;
    for (int f : {Page::kIncrementGroup, Page::kStiffnessDefaultCheck, Page::kIncrementCaption,
                  Page::kIncrementUnit})
      state(f, kit::kEnabled);
    kit::put_string(kD, Page::kIncrementCaption, std::string(spec.increment->caption));
    kit::put_check(kD, Page::kStiffnessDefaultCheck, stiffness_default);
    state(Page::kIncrementEdit, stiffness_default ? kit::kReadOnly : kit::kEnabled);
    kit::set_range_double(kD, Page::kIncrementEdit, spec.increment->min, spec.increment->max);
    kit::put_double(kD, Page::kIncrementEdit, stiffness_default ? 0.0 : v.increment,
                    kIncrementDescriptor);
  } else {
    // Non-elastic panels hide all five increment fields.
    hide({Page::kIncrementGroup, Page::kStiffnessDefaultCheck, Page::kIncrementCaption,
          Page::kIncrementUnit, Page::kIncrementEdit});
  }
  kit::put_string(kD, Page::kNotes, notes_text(spec.notes));
}

// The third row value and the list selector and increment stay 0, since these panels use at most
// two rows and no increment.
void fill_two(const PanelSpec& spec, std::int32_t sw, double d1, double d2, double s1, double s2) {
  fill_panel(spec, PanelValues{sw, {d1, d2, 0.0}, {s1, s2, 0.0}});
}

}  // namespace

void fill_py_panel_soft_clay_api(std::int32_t default_switch, double default_eps50, double default_j,
                                 double stored_eps50, double stored_j) {
  fill_two(kSoftClayApi, default_switch, default_eps50, default_j, stored_eps50, stored_j);
}

void fill_py_panel_soft_clay_matlock(std::int32_t default_switch, double default_eps50,
                                     double default_j, double stored_eps50, double stored_j) {
  fill_two(kMatlock, default_switch, default_eps50, default_j, stored_eps50, stored_j);
}

void fill_py_panel_stiff_clay_no_water(std::int32_t default_switch, double default_eps50,
                                       double default_j, double stored_eps50, double stored_j) {
  fill_two(kStiffClayNoWater, default_switch, default_eps50, default_j, stored_eps50, stored_j);
}

void fill_py_panel_modified_stiff_clay(std::int32_t default_switch, double default_eps50,
                                       double default_j, double default_kic, double stored_eps50,
                                       double stored_j, double stored_kic) {
  fill_panel(kModifiedStiffClay, PanelValues{default_switch, {default_eps50, default_j, default_kic},
                                             {stored_eps50, stored_j, stored_kic}});
}

void fill_py_panel_stiff_clay_with_water(std::int32_t default_switch, double default_eps50,
                                         double default_kic, double stored_eps50, double stored_kic) {
  fill_two(kStiffClayWithWater, default_switch, default_eps50, default_kic, stored_eps50, stored_kic);
}

void fill_py_panel_sand_api(std::int32_t default_switch, double default_kis, double stored_kis) {
  // The second value is never shown, because the sand panel has only one row.
  fill_two(kSandApi, default_switch, default_kis, 0.0, stored_kis, 0.0);
}

void fill_py_panel_sand_reese(std::int32_t default_switch, double default_kis, double stored_kis) {
  fill_two(kSandReese, default_switch, default_kis, 0.0, stored_kis, 0.0);
}

// All values are zero; the panel shows only its list and notes.
void fill_py_panel_liquefied_sand() { fill_panel(kLiquefiedSand, PanelValues{}); }

void fill_py_panel_weak_rock_reese(std::int32_t default_switch, double default_eps_rm,
                                   double default_eir, double default_rqd, double stored_eps_rm,
                                   double stored_eir, double stored_rqd) {
  fill_panel(kWeakRockReese, PanelValues{default_switch, {default_eps_rm, default_eir, default_rqd},
                                         {stored_eps_rm, stored_eir, stored_rqd}});
}

void fill_py_panel_strong_rock() { fill_panel(kStrongRock, PanelValues{}); }

void fill_py_panel_massive_rock(std::int32_t default_switch, double default_em, double default_mi,
                                double default_gsi, double stored_em, double stored_mi,
                                double stored_gsi) {
  fill_panel(kMassiveRock, PanelValues{default_switch, {default_em, default_mi, default_gsi},
                                       {stored_em, stored_mi, stored_gsi}});
}

void fill_py_panel_weak_rock_fragio(std::int32_t default_switch, double default_em, double stored_em) {
  fill_two(kWeakRockFragio, default_switch, default_em, 0.0, stored_em, 0.0);
}

void fill_py_panel_elastic_plastic(std::int32_t stiffness_default, std::int32_t list_selector,
                                   double es, double mu, double e_inc) {
  // The same values fill both defaults and stored, and since defaults is never on for an elastic
  // panel, the edits show es and mu.
  fill_panel(kElasticPlastic,
             PanelValues{stiffness_default, {es, mu, 0.0}, {es, mu, 0.0}, list_selector, e_inc});
}

void fill_py_panel_elastic(std::int32_t stiffness_default, std::int32_t list_selector, double kh,
                           double kh_inc) {
  fill_panel(kElastic,
             PanelValues{stiffness_default, {kh, 0.0, 0.0}, {kh, 0.0, 0.0}, list_selector, kh_inc});
}

void fill_py_panel_for_layer(const model::Project& project) {
  namespace Layer = SoilLayerDialog;
  // The soil type is read before the layer; both indexes are 1-based.
  const int soil_type = kit::get_drop_list(Layer::kDialog, Layer::kSoilType);
  const int layer = kit::get_list(Layer::kDialog, Layer::kLayerList);
  const auto& l = project.layers;
  // The bound is the smaller of the layer count and kMaxLayers, so i never exceeds kMaxLayers - 1.
  if (layer < 1 || layer > std::min(l.layer_count, model::kMaxLayers)) return;  // no layer selected
  const auto i = static_cast<std::size_t>(layer - 1);
  kit::log_integer("LN", layer);
  kit::log_integer("LM", soil_type);
  kit::log_integer("DPY", l.default_py_para[i]);
  kit::log_integer("MT", l.model_code[i]);
  // Non-rock types return after the four debug lines and leave the page untouched.
  if (soil_type != 2) return;  // rock layers only

  const auto& p = l.params[i];
  const kit::Read<double> read = kit::get_double(Layer::kBasicPage, Layer::kStrength);
  // Falls back to the stored p[1] when the dialog read fails; a non-positive or non-finite qu
  // becomes 0, so e0 is 0 rather than not a number. For example, qu = 4 MPa gives e0 = 2 * 215 *
  // 1000 = 430000 kPa.
  double qu = read.ok() ? read.value : p[1];
  if (!(qu > 0.0) || !std::isfinite(qu)) qu = 0.0;
  const double e0 = std::sqrt(qu) * 215.0 * 1000.0;  // kPa, qu in MPa
  const std::int32_t pyp = l.default_py_para[i];
  const std::int32_t stiffness = l.default_stiffness[i];
  // p[5] holds the layer's curve code; the meaning of p[2..4] depends on the model, and massive
  // rock, for example, passes p[3] as Em and p[2] as Mi.
  switch (model::py_curve_code(p[5])) {
    case Code::kWeakRockReese:
      // The defaults are eps-rm 0.00005, Eir e0 and RQD 50; the stored values are p[2], p[3] and
      // p[4].
      fill_py_panel_weak_rock_reese(pyp, 0.00005, e0, 50.0, p[2], p[3], p[4]);
      break;
    case Code::kStrongRock:
      fill_py_panel_strong_rock();
      break;
    case Code::kMassiveRock:
      fill_py_panel_massive_rock(pyp, e0, 20.0, 60.0, p[3], p[2], p[4]);
      break;
    case Code::kWeakRockFragio:
      fill_py_panel_weak_rock_fragio(pyp, e0, p[3]);
      break;
    case Code::kElasticPlastic:
      // The elastic panels take the layer's stiffness default switch rather than its p-y default
      // switch, and they use the rock list.
      fill_py_panel_elastic_plastic(stiffness, kRock, p[3], p[4], p[7]);
      break;
    case Code::kElastic:
      fill_py_panel_elastic(stiffness, kRock, p[3], p[7]);
      break;
    default:
      break;  // no rock panel for this code
  }
}

void compute_section_dialog_properties() {
  namespace Pile = PileDialog;
  // The radio index is 1-based; a type outside 1..5 writes nothing.
  const int type = kit::get_radio(Pile::kDialog, Pile::kSectionType);
  if (type < 1 || type > 5) return;
  // The dimensions the type reads: D or B always; H or Di for 2, 4, 5; t_f and t_w for 4.
  const auto dim = [](int k) { return kit::get_double(Pile::kDialog, Pile::kDimension[k]).value; };
  // Only the dimensions the type uses are read, and the rest go in as 0. For an H with d1 0.4, d2
  // 0.6, t_f 0.02 and t_w 0.01, the inertia is (0.4 * 0.216 - 0.39 * 0.56^3) / 12, about 0.00149
  // m4.
  const bool second = type == 2 || type == 4 || type == 5;
  const double d1 = dim(0);
  const double d2 = second ? dim(1) : 0.0;
  const double t_f = type == 4 ? dim(2) : 0.0;
  const double t_w = type == 4 ? dim(3) : 0.0;
  const auto values = section_dialog_values(type, d1, d2, t_f, t_w);
  // No value for an octagon whose properties cannot be computed; the three result fields keep
  // their old contents.
  if (!values) return;
  kit::put_double(Pile::kDialog, Pile::kPerimeter, values->perimeter);
  kit::put_double(Pile::kDialog, Pile::kArea, values->area);
  kit::put_double(Pile::kDialog, Pile::kInertia, values->inertia);
}

// Built once on the first call as a function-local static and shared afterwards; the order is the
// page's fixed fields, then the three rows, then the pile dialog's type, four dimensions and three
// results.
const std::vector<kit::FieldUse>& lateral_field_uses() {
  using K = kit::FieldKind;
  static const std::vector<kit::FieldUse> uses = [] {
    std::vector<kit::FieldUse> u = {
        {kD, Page::kModelList, K::drop_list},         {kD, Page::kDefaultCheck, K::check},
        {kD, Page::kParameterGroup, K::group},        {kD, Page::kIncrementGroup, K::group},
        {kD, Page::kStiffnessDefaultCheck, K::check}, {kD, Page::kIncrementCaption, K::label},
        {kD, Page::kIncrementEdit, K::double_value},  {kD, Page::kIncrementUnit, K::label},
        {kD, Page::kNotes, K::text}};
    for (int r = 0; r < 3; ++r) {
      u.push_back({kD, Page::kCaption[r], K::label});
      u.push_back({kD, Page::kEdit[r], K::double_value});
      u.push_back({kD, Page::kUnit[r], K::label});
    }
    namespace Pile = PileDialog;
    u.push_back({Pile::kDialog, Pile::kSectionType, K::radio});
    for (int f : Pile::kDimension) u.push_back({Pile::kDialog, f, K::double_value});
    for (int f : {Pile::kPerimeter, Pile::kArea, Pile::kInertia})
      u.push_back({Pile::kDialog, f, K::double_value});
    return u;
  }();
  return uses;
}

}  // namespace borvane::lateralfe::ui
