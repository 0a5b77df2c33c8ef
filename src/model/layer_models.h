#pragma once

#include <array>
#include <cstdint>

#include <initializer_list>

#include "format/edit_descriptor.h"
#include "model/codes.h"
#include "model/method_panel_table.h"

// The layer analysis models, one row per LayerModelCode: the curve family each one's T-Z and Q-W
// curves follow, the names the views show and the parameter columns the run reads beyond the
// strength. Code that needs any of these reads this table instead of switching on the code; only
// the engine's numeric kernels (shaft resistance, end bearing, the sand correlations) name codes.
namespace borvane::model {

// Curve family of a T-Z curve (and, with the same grouping, of the Q-W curve at a toe).
namespace CurveFamily {
inline constexpr int kNone = 0;            // a code without a curve
inline constexpr int kNull = 1;            // null layers: no resistance
inline constexpr int kApiClay = 2;         // API clay
inline constexpr int kApiSand = 3;         // API sand
inline constexpr int kDrivenClay = 4;      // Coyle and Reese (1966) clay
inline constexpr int kDrivenSand = 5;      // Mosher (1984) sand
inline constexpr int kBoredClay = 6;       // O'Neill and Reese (1999) bored clay
inline constexpr int kBoredSand = 7;       // O'Neill and Reese (1999) bored sand and gravel
inline constexpr int kRock = 8;            // O'Neill and Hassan (1994) rock
}  // namespace CurveFamily

// Where a node's T-Z curve constant K comes from.
enum class TzConstant {
  kNone,               // the family takes no constant
  kSandFrictionAngle,  // the Mosher (1984) constant of the node's friction angle
  kRockModulus,        // the rock-mass modulus Er-m in the modulus column
};

// How the "Rock Layer Input Parameter Summary" shows a model. Rows are the summary's rows (1..31)
// and slots those of LayerTable::params (1..8), both 1-based as the summary's captions number them.
enum class SummaryMaterial {
  kNull,  // rows 10 to 31 empty
  kClay,  // a strength given directly goes to row 10 (undrained shear strength)
  kSand,  // ... row 11 (friction angle)
  kRock,  // ... row 12 (unconfined compressive strength)
};

// A parameter row of the summary: the params slot it shows and the descriptor it is shown in.
struct SummaryParam {
  int row = 0;  // 0: unused entry
  int slot = 0;
  format::EditDescriptor descriptor{};
};
inline constexpr int kSummaryParams = 5;

// The T-Z and Q-W curve names of rows 30 and 31.
struct SummaryCurves {
  const char* tz = nullptr;
  const char* qw = nullptr;
};

// Rows 30 and 31 of a model with the API option under curve option 1.
inline constexpr const char* kSummaryApiCurve = "API (2002)";

struct LayerSummary {
  // Row 8. nullptr: the summary does not list the model, which then shows "-" in rows 8 and 10 to 31.
  // These names are the summary's own; the profile's (LayerModel::name) differ.
  const char* name = nullptr;
  SummaryMaterial material = SummaryMaterial::kNull;
  std::array<SummaryParam, kSummaryParams> params{};
  bool max_resistances = false;  // rows 28 and 29 show fs-max and fb-max
  SummaryCurves curves{};
  bool api_option = false;  // curve option 1 names kSummaryApiCurve instead of `curves`
  constexpr bool listed() const { return name != nullptr; }
};

struct LayerModel {
  std::int32_t code = 0;  // LayerModelCode; 0 in the row of a code outside the table
  bool known = false;     // false only in the row of a code outside the table
  int tz_family = CurveFamily::kNone;
  int qw_family = CurveFamily::kNone;
  const char* name = "";        // as the profile names it after "Analysis Model: "
  const char* tz_caption = "";  // as the T-Z view names the curve; empty without a curve
  TzConstant tz_constant = TzConstant::kNone;
  // Parameter columns (0-based slots of LayerTable::params) of the elastic modulus (kPa; Er-m for
  // rock) and Poisson's ratio. The elastic methods read these of every layer; general rock keeps
  // them one column further right, behind its alpha and beta.
  int modulus_column = 4;
  int poisson_column = 5;
  // Method parameters the layer dialog reads for the models its method list offers: slots 3 to
  // 2 + panel_slots come from the panel's parameter fields, the rest of slots 3 to 7 become 0. 0 for a
  // model no method list row names (its parameters never come from the panel).
  int panel_slots = 0;
  // How the layer dialog's method panel lays the model out; nullptr for a model without a panel.
  const MethodPanel* panel = nullptr;
  // The rows the layer input summary shows for the model.
  LayerSummary summary{};
};

namespace layer_model_detail {
namespace c = LayerModelCode;
namespace f = CurveFamily;
constexpr LayerModel row(std::int32_t code, int family, const char* name, const char* tz_caption,
                         TzConstant k = TzConstant::kNone, int modulus = 4, int poisson = 5) {
  return LayerModel{code, true, family, family, name, tz_caption, k, modulus, poisson};
}
inline constexpr const char* kNullAbove = "Null Material above Water";
inline constexpr const char* kCoyleReese = "Coyle and Reese (1966) Clay - Driven Pile";
inline constexpr const char* kMosher = "Mosher (1984) Sand - Driven Pile";
inline constexpr const char* kBoredClay = "O'Neill and Reese (1999) Clay - Bored Pile";
inline constexpr const char* kBoredSand = "O'Neill and Reese (1999) Sand - Bored Pile";
inline constexpr const char* kRock = "O'Neill and Hassan (1994) Rock";
constexpr TzConstant kSand = TzConstant::kSandFrictionAngle;
constexpr TzConstant kEr = TzConstant::kRockModulus;
// A row whose parameters the layer dialog's method panel gives: `slots` of them, from slot 3.
constexpr LayerModel panel(int slots, LayerModel m) {
  m.panel_slots = slots;
  return m;
}

// A row the layer input summary lists, with its name, material, parameter rows, whether it shows
// fs-max and fb-max, its curve names and whether curve option 1 names the API curves.
enum SummaryFlags : unsigned { kPlain = 0, kMaxRows = 1, kApiCurves = 2 };
constexpr LayerModel listed(LayerModel m, const char* name, SummaryMaterial material,
                            std::initializer_list<SummaryParam> params, unsigned flags = kPlain,
                            SummaryCurves curves = {}) {
  m.summary.name = name;
  m.summary.material = material;
  std::size_t k = 0;
  for (const SummaryParam& p : params) m.summary.params[k++] = p;
  m.summary.max_resistances = (flags & kMaxRows) != 0;
  m.summary.curves = curves;
  m.summary.api_option = (flags & kApiCurves) != 0;
  return m;
}
using namespace format::literals;
using M = SummaryMaterial;
inline constexpr format::EditDescriptor kF73 = "(F7.3)"_ed;
inline constexpr format::EditDescriptor kF81 = "(F8.1)"_ed;
inline constexpr format::EditDescriptor kF83 = "(F8.3)"_ed;
inline constexpr format::EditDescriptor kES = "(ES11.3)"_ed;
inline constexpr SummaryCurves kDrivenCurves{"Coyle and Reese (1966)", "Vijayvergiya and Mosher (1984)"};
inline constexpr SummaryCurves kBoredCurves{"O'Neill and Reese (1999)", "O'Neill and Reese (1999)"};
inline constexpr SummaryCurves kRockCurves{"O'Neill and Hassan (1994)", "Elastic-Plastic Method"};
// User-defined models: the ultimate shaft and end bearing resistances in rows 26 and 27.
inline constexpr std::initializer_list<SummaryParam> kUserResistances = {{26, 3, kF81}, {27, 4, kF81}};

// Fills the method-panel column from the panels' own codes.
constexpr std::array<LayerModel, 21> with_method_panels(std::array<LayerModel, 21> rows) {
  for (auto& r : rows) r.panel = method_panel_of(r.code);
  return rows;
}
}  // namespace layer_model_detail

inline constexpr std::array<LayerModel, 21> kLayerModels = layer_model_detail::with_method_panels([] {
  using namespace layer_model_detail;
  return std::array<LayerModel, 21>{{
      listed(row(c::kNullAir, f::kNull, "Null(Air)", kNullAbove), "Null Material - Air", M::kNull, {}),
      listed(row(c::kNullWater, f::kNull, "Null(Water)", "Null Material under Water"), "Null Material - Water",
             M::kNull, {}),
      listed(panel(1, row(c::kApiClay, f::kApiClay, "API Clay(2010) - Driven Pile", "API Clay - Driven Pile")),
             "API Soft Clay - Driven Pile", M::kClay, {{16, 3, kF73}}, kMaxRows | kApiCurves, kDrivenCurves),
      listed(panel(1, row(c::kUsaceClay, f::kDrivenClay, "USACE Clay - Driven Pile", kCoyleReese)),
             "USACE Clay - Driven Pile", M::kClay, {{16, 3, kF73}}, kMaxRows, kDrivenCurves),
      listed(panel(3, row(c::kIcpClay, f::kDrivenClay, "ICP Clay - Driven Pile", kCoyleReese)),
             "ICP Clay - Driven Pile", M::kClay, {{19, 3, kF73}, {20, 4, kF73}, {21, 5, kF73}}, kMaxRows, kDrivenCurves),
      listed(panel(2, row(c::kUserClayDriven, f::kDrivenClay, "User-Defined Clay - Driven Pile", kCoyleReese)),
             "User-Defined Clay - Driven Pile", M::kClay, kUserResistances, kPlain, kDrivenCurves),
      listed(panel(2, row(c::kApiSand, f::kApiSand, "API Sand(2010) - Driven Pile", "API Sand - Driven Pile")),
             "API Sand - Driven Pile", M::kSand, {{17, 3, kF83}, {18, 4, kF83}}, kMaxRows | kApiCurves, kDrivenCurves),
      listed(panel(2, row(c::kUsaceSand, f::kDrivenSand, "USACE Sand - Driven Pile", kMosher, kSand)),
             "USACE Sand - Driven Pile", M::kSand, {{17, 3, kF83}, {18, 4, kF83}}, kMaxRows, kDrivenCurves),
      listed(panel(1, row(c::kIcpSand, f::kDrivenSand, "ICP Sand - Driven Pile", kMosher, kSand)),
             "ICP Sand - Driven Pile", M::kSand, {{22, 3, kF83}}, kMaxRows, kDrivenCurves),
      row(c::kFugroSand, f::kNone, "Fugro Sand - Driven Pile", ""),
      row(c::kUwaSand, f::kNone, "UWA Sand - Driven Pile", ""),
      listed(panel(2, row(c::kUserSandDriven, f::kDrivenSand, "User-Defined Sand - Driven Pile", kMosher, kSand)),
             "User-Defined Sand - Driven Pile", M::kSand, kUserResistances, kPlain, kDrivenCurves),
      listed(row(c::kFhwaClay, f::kBoredClay, "FHWA Clay - Bored Pile", kBoredClay), "FHWA Clay - Bored Pile",
             M::kClay, {{16, 3, kF73}}, kMaxRows, kBoredCurves),
      listed(row(c::kUserClayBored, f::kBoredClay, "User-Defined Clay - Bored Pile", kBoredClay),
             "User-Defined Clay - Bored Pile", M::kClay, kUserResistances, kPlain, kBoredCurves),
      listed(row(c::kFhwaSand, f::kBoredSand, "FHWA Sand - Bored Pile", kBoredSand), "FHWA Sand - Bored Pile",
             M::kSand, {{17, 3, kF73}}, kMaxRows, kBoredCurves),
      listed(row(c::kRollinsGravellySand, f::kBoredSand, "FHWA Gravelly Sand - Bored Pile", kBoredSand),
             "Rollins Gravelly Sand - Bored Pile", M::kSand, {{17, 3, kF73}}, kMaxRows, kBoredCurves),
      listed(row(c::kRollinsGravel, f::kBoredSand, "FHWA Gravel - Bored Pile", kBoredSand),
             "Rollins Gravels - Bored Pile", M::kSand, {{17, 3, kF73}}, kMaxRows, kBoredCurves),
      row(c::kFhwaRationalBeta, f::kNone, "FHWA Rational Beta - Bored Pile", ""),
      listed(row(c::kUserSandBored, f::kBoredSand, "User-Defined Sand - Bored Pile", kBoredSand),
             "User-Defined Sand - Bored Pile", M::kSand, kUserResistances, kPlain, kBoredCurves),
      listed(panel(5, row(c::kGeneralRock, f::kRock, "General Rock - Bored Pile", kRock, kEr, 5, 6)),
             "General Rocks - Bored Pile", M::kRock,
             {{16, 3, kF73}, {17, 4, kF73}, {23, 5, kF73}, {24, 6, kES}, {25, 7, kF73}}, kMaxRows, kRockCurves),
      listed(panel(4, row(c::kUserRock, f::kRock, "User-Defined Rock - Bored Pile", kRock, kEr, 4, 5)),
             "User-Defined Rocks - Bored Pile", M::kRock, {{26, 3, kF81}, {27, 4, kF81}, {24, 5, kES}, {25, 6, kF73}},
             kPlain, kRockCurves),
  }};
}());

// The row of a code outside the table: no curve, no name, the elastic columns of most models, not
// listed in the layer summary.
inline constexpr LayerModel kUnknownLayerModel{};

namespace layer_model_detail {
// Row index by code (-1: none), so that the curve evaluations of a run look a code up in one step.
inline constexpr std::int32_t kLargestCode = 400;
inline constexpr auto kRowOfCode = [] {
  std::array<std::int8_t, kLargestCode + 1> row{};
  for (auto& r : row) r = -1;
  for (std::size_t i = 0; i < kLayerModels.size(); ++i) {
    row[static_cast<std::size_t>(kLayerModels[i].code)] = static_cast<std::int8_t>(i);
  }
  return row;
}();
}  // namespace layer_model_detail

// The row of a LayerModelCode; kUnknownLayerModel for a code outside the table.
constexpr const LayerModel& layer_model(std::int32_t code) {
  if (code < 0 || code > layer_model_detail::kLargestCode) return kUnknownLayerModel;
  const int i = layer_model_detail::kRowOfCode[static_cast<std::size_t>(code)];
  return i < 0 ? kUnknownLayerModel : kLayerModels[static_cast<std::size_t>(i)];
}

}  // namespace borvane::model
