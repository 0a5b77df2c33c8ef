#pragma once

#include <array>
#include <cstdint>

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

// Fills the method-panel column from the panels' own codes.
constexpr std::array<LayerModel, 21> with_method_panels(std::array<LayerModel, 21> rows) {
  for (auto& r : rows) r.panel = method_panel_of(r.code);
  return rows;
}
}  // namespace layer_model_detail

inline constexpr std::array<LayerModel, 21> kLayerModels = layer_model_detail::with_method_panels([] {
  using namespace layer_model_detail;
  return std::array<LayerModel, 21>{{
      row(c::kNullAir, f::kNull, "Null(Air)", kNullAbove),
      row(c::kNullWater, f::kNull, "Null(Water)", "Null Material under Water"),
      panel(1, row(c::kApiClay, f::kApiClay, "API Clay(2010) - Driven Pile", "API Clay - Driven Pile")),
      panel(1, row(c::kUsaceClay, f::kDrivenClay, "USACE Clay - Driven Pile", kCoyleReese)),
      panel(3, row(c::kIcpClay, f::kDrivenClay, "ICP Clay - Driven Pile", kCoyleReese)),
      panel(2, row(c::kUserClayDriven, f::kDrivenClay, "User-Defined Clay - Driven Pile", kCoyleReese)),
      panel(2, row(c::kApiSand, f::kApiSand, "API Sand(2010) - Driven Pile", "API Sand - Driven Pile")),
      panel(2, row(c::kUsaceSand, f::kDrivenSand, "USACE Sand - Driven Pile", kMosher, kSand)),
      panel(1, row(c::kIcpSand, f::kDrivenSand, "ICP Sand - Driven Pile", kMosher, kSand)),
      row(c::kFugroSand, f::kNone, "Fugro Sand - Driven Pile", ""),
      row(c::kUwaSand, f::kNone, "UWA Sand - Driven Pile", ""),
      panel(2, row(c::kUserSandDriven, f::kDrivenSand, "User-Defined Sand - Driven Pile", kMosher, kSand)),
      row(c::kFhwaClay, f::kBoredClay, "FHWA Clay - Bored Pile", kBoredClay),
      row(c::kUserClayBored, f::kBoredClay, "User-Defined Clay - Bored Pile", kBoredClay),
      row(c::kFhwaSand, f::kBoredSand, "FHWA Sand - Bored Pile", kBoredSand),
      row(c::kRollinsGravellySand, f::kBoredSand, "FHWA Gravelly Sand - Bored Pile", kBoredSand),
      row(c::kRollinsGravel, f::kBoredSand, "FHWA Gravel - Bored Pile", kBoredSand),
      row(c::kFhwaRationalBeta, f::kNone, "FHWA Rational Beta - Bored Pile", ""),
      row(c::kUserSandBored, f::kBoredSand, "User-Defined Sand - Bored Pile", kBoredSand),
      panel(5, row(c::kGeneralRock, f::kRock, "General Rock - Bored Pile", kRock, kEr, 5, 6)),
      panel(4, row(c::kUserRock, f::kRock, "User-Defined Rock - Bored Pile", kRock, kEr, 4, 5)),
  }};
}());

// The row of a code outside the table: no curve, no name, the elastic columns of most models.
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
