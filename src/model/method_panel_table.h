#pragma once

#include <array>
#include <cstdint>

#include "model/codes.h"

// How the layer dialog's method panel (the "Advanced" page) lays itself out for each analysis model
// that has a calculation: the method list it offers, its parameter rows, its curve options and its
// notes. One constant descriptor per model; the layer-model table (layer_models.h) points at it, and
// the GUI's panel renderer reads nothing else.
namespace borvane::model {

inline constexpr int kPanelRows = 5;       // parameter rows: row k shows slot k + 2
inline constexpr int kPanelListItems = 4;  // most items a panel's method list holds
inline constexpr int kPanelNotes = 7;      // most lines a panel's notes hold

// One parameter row: its caption, its unit caption (nullptr: hidden), the range typed input must keep
// and the edit descriptor the value is shown in. A row without caption is not used by the model.
struct PanelRow {
  const char* caption = nullptr;
  const char* unit = nullptr;
  double min = 0.0;
  double max = 0.0;
  const char* format = "";
  constexpr bool used() const { return caption != nullptr; }
};

// A line of the notes: a symbol and the sentence that explains it.
struct PanelNote {
  const char* symbol = nullptr;
  const char* sentence = nullptr;
};

// When the T-Z and Q-W curve options show.
enum class CurveOptions {
  kAlways,          // the soil models: always, with the panel's captions
  kBySocketMethod,  // the rock models: only under a socket method none of the settlement methods has
  kCaptionsOnly,    // the API sand variant: captions on all four radios, states and selection untouched
};

// A limit of the maximum-resistance group: range of typed input and edit descriptor.
struct PanelLimit {
  double min = 0.0;
  double max = 0.0;
  const char* format = "(F8.1)";
};

struct MethodPanel {
  std::int32_t code = 0;  // the model the panel lays out
  // The method list and the position selected (1-based).
  std::array<const char*, kPanelListItems> items{};
  int item_count = 0;
  int selected = 0;
  // User-defined models have no defaults: no default box, no maximum-resistance group.
  bool user_defined = false;
  std::array<PanelRow, kPanelRows> rows{};
  // Which value of the panel's input each row shows: the input's values are in row order except
  // where a panel takes them in another order (ICP clay takes St before YSR).
  std::array<int, kPanelRows> value_of_row{0, 1, 2, 3, 4};
  CurveOptions curves = CurveOptions::kAlways;
  const char* tz_caption = "";         // radio 1270
  const char* qw_caption = "";         // radio 1268
  const char* tz_second_caption = nullptr;  // radio 1271; nullptr: left as it is
  const char* qw_second_caption = nullptr;  // radio 1269; nullptr: left as it is
  std::array<PanelNote, kPanelNotes> notes{};
  int note_count = 0;
  PanelLimit fs_max{0.001, 5000.0};
  PanelLimit fb_max{0.001, 90000.0};

  constexpr int row_count() const {
    int n = 0;
    for (const auto& r : rows) n += r.used() ? 1 : 0;
    return n;
  }
};

namespace method_panel_detail {
namespace c = LayerModelCode;

using Items = std::array<const char*, kPanelListItems>;
using Rows = std::array<PanelRow, kPanelRows>;
using Notes = std::array<PanelNote, kPanelNotes>;

inline constexpr Items kDrivenMethods{"API Method", "USACE Method", "ICP Method", "User Defined"};
inline constexpr Items kBoredClayMethods{"FHWA Method", "User Defined"};
inline constexpr Items kBoredSandMethods{"FHWA Method - Sand", "FHWA Method - Gravelly Sand",
                                         "FHWA Method - Gravel", "User Defined"};
// The user-defined bored sand names its gravel method without "Method".
inline constexpr Items kBoredSandMethodsUser{"FHWA Method - Sand", "FHWA Method - Gravelly Sand", "FHWA - Gravel",
                                             "User Defined"};
inline constexpr Items kRockMethods{"General Rock", "User Defined"};

inline constexpr const char* kApi = "API (2002)";
inline constexpr const char* kCoyleReese = "Coyle and Reese (1966)";
inline constexpr const char* kSkempton = "Skempton (1951)";
inline constexpr const char* kCoyleSulaiman = "Coyle and Sulaiman (1967)";
inline constexpr const char* kVijayvergiyaMosher = "Vijayvergiya and Mosher (1984)";
inline constexpr const char* kOneillReese = "O'Neill and Reese (1999)";
inline constexpr const char* kOneillHassan = "O'Neill and Hassan (1994)";
inline constexpr const char* kElasticPlastic = "Elastic-Plastic Method";

inline constexpr PanelNote kFsMaxNote{"fs-max", "is the maximum ultimate shaft resistance."};
inline constexpr PanelNote kFbMaxNote{"fb-max", "is the maximum ultimate end bearing resistance."};
inline constexpr PanelNote kBetaNote{"Beta", "is the shaft friction factor used to calculate the ultimate shaft resistance."};
inline constexpr PanelNote kFsUserNote{"fs", "is the ultimate shaft resistance specified by the user."};
inline constexpr PanelNote kFbUserNote{"fb", "is the ultimate end bearing resistance specified by the user."};
inline constexpr PanelNote kErmNote{"Er-m", "is the elastic modulus of rock mass."};
inline constexpr PanelNote kMumNote{"Mu-m", "is the Poisson's Ratio of rock mass."};

inline constexpr Notes kAlphaNotes{
    {{"Alpha", "is the adhesion factor used to calculate the ultimate shaft resistance."}, kFsMaxNote, kFbMaxNote}};
inline constexpr Notes kIcpClayNotes{
    {{"St", "is the clay strength sensitivity index = intact strength/remoulded strength."},
     {"YSR", "is the clay yield stress ratio (or apparent OCR)."},
     {"Phi-f", "is the interface angle of friction at failure."},
     kFsMaxNote,
     kFbMaxNote}};
inline constexpr Notes kSandNotes{
    {kBetaNote,
     {"Nq", "is the bearing capacity factor used to calculate the ultimate end bearing resistance."},
     kFsMaxNote,
     kFbMaxNote}};
inline constexpr Notes kIcpSandNotes{{{"Phi-cv", "is the interface angle of friction at failure."}, kFsMaxNote, kFbMaxNote}};
inline constexpr Notes kBoredSandNotes{{kBetaNote, kFsMaxNote, kFbMaxNote}};
inline constexpr Notes kUserNotes{{kFsUserNote, kFbUserNote}};
inline constexpr Notes kGeneralRockNotes{
    {{"Alpha", "is the empirical factor for ultimate shaft resistance calculation."},
     {"Beta", "is the empirical factor for ultimate shaft resistance calculation."},
     {"Ncr", "is the bearing capacity factor for ultimate end bearing calculation."},
     kErmNote,
     kMumNote,
     kFsMaxNote,
     kFbMaxNote}};
inline constexpr Notes kUserRockNotes{{kFsUserNote, kFbUserNote, kErmNote, kMumNote}};

constexpr PanelRow beta(double max) { return {"Beta", nullptr, 0.001, max, "(F5.3)"}; }
constexpr PanelRow alpha(double max) { return {"Alpha", nullptr, 0.001, max, "(F5.3)"}; }
inline constexpr PanelRow kNq{"Nq", nullptr, 0.001, 1000.0, "(F6.1)"};
constexpr Rows user_rows(const char* format) {
  return {{{"fs", "(kPa)", 0.0, 5000.0, format}, {"fb", "(kPa)", 0.0, 100000.0, format}}};
}

// A panel with a default box.
constexpr MethodPanel defaults_panel(std::int32_t code, const Items& items, int count, int selected, const Rows& rows,
                                     const char* tz, const char* qw, const Notes& notes, int note_count) {
  MethodPanel p;
  p.code = code;
  p.items = items;
  p.item_count = count;
  p.selected = selected;
  p.rows = rows;
  p.tz_caption = tz;
  p.qw_caption = qw;
  p.notes = notes;
  p.note_count = note_count;
  return p;
}
constexpr MethodPanel user_panel(std::int32_t code, const Items& items, int count, int selected, const Rows& rows,
                                 const char* tz, const char* qw, const Notes& notes, int note_count) {
  MethodPanel p = defaults_panel(code, items, count, selected, rows, tz, qw, notes, note_count);
  p.user_defined = true;
  return p;
}
constexpr MethodPanel icp_clay_panel() {
  MethodPanel p = defaults_panel(c::kIcpClay, kDrivenMethods, 4, 3,
                                 {{{"YSR", nullptr, 0.0, 100.0, "(F5.1)"},
                                   {"St", nullptr, 0.0, 100.0, "(F5.1)"},
                                   {"Phi-f", "(Deg)", 0.0, 50.0, "(F5.1)"}}},
                                 kCoyleReese, kSkempton, kIcpClayNotes, 5);
  p.value_of_row = {1, 0, 2, 3, 4};  // takes St, YSR, Phi-f; shows YSR first
  return p;
}
constexpr MethodPanel user_clay_driven_panel() {
  MethodPanel p = user_panel(c::kUserClayDriven, kDrivenMethods, 4, 4, user_rows("(F8.1)"), kCoyleReese, kSkempton,
                             kUserNotes, 2);
  p.tz_second_caption = kCoyleReese;
  p.qw_second_caption = kSkempton;
  return p;
}
constexpr MethodPanel rock_panel(MethodPanel p) {
  p.curves = CurveOptions::kBySocketMethod;
  return p;
}
inline constexpr Rows kGeneralRockRows{{
    {"Empirical Factor for Shaft Resistance, Alpha", nullptr, 0.0, 1.0, "(F5.2)"},
    {"Empirical Factor for Shaft Resistance, Beta", nullptr, 0.0, 1.0, "(F5.2)"},
    {"Bearing Capacity Factor, Ncr", nullptr, 0.0, 10.0, "(F5.2)"},
    {"Elastic Rock Mass Modulus, Er-m", "(kPa)", 10.0, 1.0e9, "(ES11.3)"},
    {"Poisson's Ratio of rock mass,Mu-m", nullptr, 0.1, 0.5, "(F5.2)"},
}};
inline constexpr Rows kUserRockRows{{
    {"Ultimate Shaft Resistance, fs", "(kPa)", 0.0, 10000.0, "(F9.1)"},
    {"Ultimate End Bearing Resistance, fb", "(kPa)", 0.0, 900000.0, "(F9.1)"},
    {"Elastic Rock Mass Modulus, Er-m", "(kPa)", 0.0, 1.0e9, "(ES11.3)"},
    {"Poisson's Ratio of rock mass, Mu-m", nullptr, 0.0, 0.5, "(F5.2)"},
}};
// The API sand panel as its variant lays it out: the list on "USACE Method", a narrower Beta range,
// its own limit ranges (both limits shown in (F8.1), wide enough for 1000.0 and 90000.0) and captions
// on all four curve radios.
constexpr MethodPanel sand_variant_panel() {
  MethodPanel p = defaults_panel(c::kApiSand, kDrivenMethods, 4, 2, {{beta(2.0), kNq}}, kApi, kApi, kSandNotes, 4);
  p.curves = CurveOptions::kCaptionsOnly;
  p.tz_second_caption = kCoyleReese;
  p.qw_second_caption = kVijayvergiyaMosher;
  p.fs_max = {0.001, 1000.0};
  p.fb_max = {0.001, 9000.0};
  return p;
}
}  // namespace method_panel_detail

// The sixteen panels, one per model with a calculation.
namespace method_panels {
using namespace method_panel_detail;
inline constexpr MethodPanel kApiClay =
    defaults_panel(c::kApiClay, kDrivenMethods, 4, 1, {{alpha(5.0)}}, kApi, kApi, kAlphaNotes, 3);
inline constexpr MethodPanel kUsaceClay =
    defaults_panel(c::kUsaceClay, kDrivenMethods, 4, 2, {{alpha(1.0)}}, kCoyleReese, kSkempton, kAlphaNotes, 3);
inline constexpr MethodPanel kIcpClay = icp_clay_panel();
inline constexpr MethodPanel kApiSand =
    defaults_panel(c::kApiSand, kDrivenMethods, 4, 1, {{beta(5.0), kNq}}, kApi, kApi, kSandNotes, 4);
inline constexpr MethodPanel kUsaceSand = defaults_panel(c::kUsaceSand, kDrivenMethods, 4, 2, {{beta(2.0), kNq}},
                                                         kCoyleSulaiman, kVijayvergiyaMosher, kSandNotes, 4);
inline constexpr MethodPanel kIcpSand =
    defaults_panel(c::kIcpSand, kDrivenMethods, 4, 3, {{{"Phi-cv", "(deg)", 0.001, 50.0, "(F5.1)"}}},
                   kCoyleSulaiman, kVijayvergiyaMosher, kIcpSandNotes, 3);
inline constexpr MethodPanel kUserClayDriven = user_clay_driven_panel();
inline constexpr MethodPanel kFhwaClay = defaults_panel(c::kFhwaClay, kBoredClayMethods, 2, 1, {{alpha(1.0)}},
                                                        kOneillReese, kOneillReese, kAlphaNotes, 3);
inline constexpr MethodPanel kFhwaSand = defaults_panel(c::kFhwaSand, kBoredSandMethods, 4, 1, {{beta(2.0)}},
                                                        kOneillReese, kOneillReese, kBoredSandNotes, 3);
inline constexpr MethodPanel kGravellySand = defaults_panel(c::kRollinsGravellySand, kBoredSandMethods, 4, 2,
                                                            {{beta(2.0)}}, kOneillReese, kOneillReese,
                                                            kBoredSandNotes, 3);
inline constexpr MethodPanel kGravel = defaults_panel(c::kRollinsGravel, kBoredSandMethods, 4, 3, {{beta(5.0)}},
                                                      kOneillReese, kOneillReese, kBoredSandNotes, 3);
inline constexpr MethodPanel kGeneralRock = rock_panel(defaults_panel(
    c::kGeneralRock, kRockMethods, 2, 1, kGeneralRockRows, kOneillHassan, kElasticPlastic, kGeneralRockNotes, 7));
inline constexpr MethodPanel kUserClayBored = user_panel(c::kUserClayBored, kBoredClayMethods, 2, 2,
                                                         user_rows("(F9.1)"), kOneillReese, kOneillReese, kUserNotes, 2);
inline constexpr MethodPanel kUserSandDriven = user_panel(c::kUserSandDriven, kDrivenMethods, 4, 4, user_rows("(F9.1)"),
                                                          kCoyleSulaiman, kVijayvergiyaMosher, kUserNotes, 2);
inline constexpr MethodPanel kUserSandBored = user_panel(c::kUserSandBored, kBoredSandMethodsUser, 4, 4,
                                                         user_rows("(F7.1)"), kOneillReese, kOneillReese, kUserNotes, 2);
inline constexpr MethodPanel kUserRock = rock_panel(user_panel(c::kUserRock, kRockMethods, 2, 2, kUserRockRows,
                                                               kOneillHassan, kElasticPlastic, kUserRockNotes, 4));
// The variant of the API sand panel, which no model's row names.
inline constexpr MethodPanel kSandVariant = sand_variant_panel();

inline constexpr std::array<const MethodPanel*, 16> kAll{
    &kApiClay,  &kUsaceClay, &kIcpClay,      &kApiSand,     &kUsaceSand,     &kIcpSand,
    &kUserClayDriven, &kFhwaClay, &kFhwaSand, &kGravellySand, &kGravel,      &kGeneralRock,
    &kUserClayBored, &kUserSandDriven, &kUserSandBored, &kUserRock};
}  // namespace method_panels

// The panel of model `code` among the sixteen; nullptr for a code without one.
constexpr const MethodPanel* method_panel_of(std::int32_t code) {
  for (const MethodPanel* p : method_panels::kAll)
    if (p->code == code) return p;
  return nullptr;
}

}  // namespace borvane::model
