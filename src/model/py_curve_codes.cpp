/*
 * Holds one constant table of the p-y models, plus the report line lists and input slot sets its
 * entries point into, and answers every lookup by a linear search of that table. A caller first
 * turns a layer's slot-6 value into a code with py_curve_code, then asks find_py_curve_code or a
 * wrapper, which turns an unknown code into nullptr, nullopt or 0. Slots are 1-based and read
 * through slot_value, so slot 0 yields 0.0. Only code 51 picks its resistance inputs at lookup
 * time, from the soil type.
 */
#include "model/py_curve_codes.h"

#include <algorithm>
#include <cmath>

namespace borvane::model {

namespace {

// Captions of the input report's parameter lines (SI units; the report does not read UnitSystem).
constexpr std::string_view kUnitWeight = "Soil Unit Weight (kN/m^3):";
// Captions used by several models are named once, so the same quantity prints with the same text
// in every model's lines.
constexpr std::string_view kUcs = "Unconfined Compressive strength (MPa):";
constexpr std::string_view kYoungs = "Young's Modulus (kPa):";
constexpr std::string_view kYoungsIncrease = "Increase rate of Young's Modulus with Depth (kPa/m):";
constexpr std::string_view kSuIncrease =
    "Increase rate of undrained shear strength with depth (kPa/m):";
constexpr std::string_view kSu = "Undrained shear strength (kPa):";
constexpr std::string_view kFriction = "Effective friction angle (deg):";
constexpr std::string_view kSubgrade = "Subgrade K (kN/m^3):";
constexpr std::string_view kE50 = "E50 Parameter:";
constexpr std::string_view kJ = "J Parameter:";

// Every list opens with the unit weight from slot 1. Lists are kept per model because descriptors
// differ for the same caption: J prints as F7.3 for API soft clay but F7.2 for Matlock. Air and
// water share this one line, and both sand models share kSandLines.
constexpr PyReportLine kNullLines[] = {{kUnitWeight, 1, "(F7.2)"}};
constexpr PyReportLine kApiSoftClayLines[] = {
    {kUnitWeight, 1, "(F7.2)"}, {kSu, 2, "(F7.2)"}, {kSuIncrease, 7, "(F7.2)"},
    {kE50, 3, "(F7.3)"},        {kJ, 4, "(F7.3)"}};
constexpr PyReportLine kMatlockLines[] = {
    {kUnitWeight, 1, "(F7.2)"}, {kSu, 2, "(F7.2)"}, {kSuIncrease, 7, "(F7.2)"},
    {kE50, 3, "(F7.3)"},        {kJ, 4, "(F7.2)"}};
constexpr PyReportLine kStiffClayNoWaterLines[] = {
    {kUnitWeight, 1, "(F7.2)"}, {kSu, 2, "(F7.2)"}, {kSuIncrease, 7, "(F7.2)"},
    {kE50, 3, "(F8.5)"},        {kJ, 4, "(F8.5)"}};
constexpr PyReportLine kModifiedStiffClayLines[] = {
    {kUnitWeight, 1, "(F7.2)"}, {kSu, 2, "(F7.2)"}, {kSuIncrease, 7, "(F7.2)"},
    {kE50, 3, "(F8.5)"},        {kJ, 4, "(F8.5)"},  {kSubgrade, 5, "(F10.2)"}};
constexpr PyReportLine kStiffClayWithWaterLines[] = {
    {kUnitWeight, 1, "(F7.2)"}, {kSu, 2, "(F7.2)"}, {kSuIncrease, 7, "(F7.2)"},
    {kE50, 3, "(F8.5)"},        {kSubgrade, 5, "(F10.2)"}};
constexpr PyReportLine kSandLines[] = {
    {kUnitWeight, 1, "(F7.2)"}, {kFriction, 2, "(F7.2)"}, {kSubgrade, 5, "(F10.2)"}};
constexpr PyReportLine kWeakRockReeseLines[] = {
    {kUnitWeight, 1, "(F7.2)"},
    {kUcs, 2, "(F7.2)"},
    {"Increase rate of unconfined compressive strength with depth (MPa/m):", 7, "(F7.2)"},
    {"Eps-rm Parameter:", 3, "(F10.5)"},
    {"Initial Modulus, Eir (kPa):", 4, "(F10.2)"},
    {"Rock RQD:", 5, "(F7.2)"}};
constexpr PyReportLine kStrongRockLines[] = {{kUnitWeight, 1, "(F7.2)"}, {kUcs, 2, "(F7.2)"}};
constexpr PyReportLine kMassiveRockLines[] = {{kUnitWeight, 1, "(F7.2)"},
                                              {kUcs, 2, "(F7.2)"},
                                              {kYoungs, 4, "(F10.2)"},
                                              {kYoungsIncrease, 8, "(F7.2)"}};
constexpr PyReportLine kElasticPlasticLines[] = {{kUnitWeight, 1, "(F7.2)"},
                                                 {kUcs, 2, "(F7.2)"},
                                                 {kYoungs, 4, "(F10.2)"},
                                                 {"Poisson's Ratio:", 5, "(F7.2)"},
                                                 {kYoungsIncrease, 8, "(F10.2)"}};
constexpr PyReportLine kElasticLines[] = {
    {kUnitWeight, 1, "(F7.2)"},
    {"Spring Constant (kPa):", 4, "(F10.2)"},
    {"Increase rate of Spring Constant with Depth (kPa/m):", 8, "(F10.2)"}};

// Resistance-model inputs (strength slot, adds the slot-7 increase, parameter 1 and 2 slots).
constexpr PyModelInputSlots kNoInputs{0, false, 0, 0};
// Clay models take strength from slot 2, raised with depth at the slot-7 rate, and slots 3 and 4
// as their two parameters (the report's E50 and J lines); sand takes slot 2 alone.
constexpr PyModelInputSlots kClayInputs{2, true, 3, 4};
constexpr PyModelInputSlots kSandInputs{2, false, 0, 0};

using namespace PyCurveCode;

// code, list item, report text, list positions (clay, sand, rock), model inputs, inputs by soil
// type, curve a and b slots, report lines.
constexpr PyCurveCodeInfo kTable[] = {
    {kAir, "", "Air", {0, 0, 0}, kNoInputs, false, 0, 0, kNullLines},
    {kWater, "", "Water", {0, 0, 0}, kNoInputs, false, 0, 0, kNullLines},
    {kApiSoftClay, "Soft Clay (API)", "API Soft Clay", {1, 0, 0}, kClayInputs, false, 0, 0,
     kApiSoftClayLines},
    {kSoftClayMatlock, "Soft Clay (Matlock)", "Soft Clay (Matlock)", {2, 0, 0}, kClayInputs, false,
     0, 0, kMatlockLines},
    {kStiffClayNoWater, "Stiff Clay without Water (Reese)", "Stiff Clay without water (Reese)",
     {3, 0, 0}, kClayInputs, false, 0, 0, kStiffClayNoWaterLines},
    {kModifiedStiffClay, "Modified Stiff Clay without Water",
     "Modified Stiff Clay without water (Brown)", {4, 0, 0}, kClayInputs, false, 5, 0,
     kModifiedStiffClayLines},
    {kStiffClayWithWater, "Stiff Clay with Water (Reese)", "Stiff Clay with water (Reese)",
     {5, 0, 0}, PyModelInputSlots{2, true, 3, 0}, false, 5, 0, kStiffClayWithWaterLines},
    {kApiSand, "Sand (API)", "API Sand", {0, 1, 0}, kSandInputs, false, 5, 0, kSandLines},
    {kSandReese, "Sand (Reese)", "Sand (Reese)", {0, 2, 0}, kSandInputs, false, 5, 0, kSandLines},
    {kLiquefiedSand, "Liquefied Sand", "Liquefied Sand", {0, 3, 0}, kSandInputs, false, 0, 0, {}},
    {kWeakRockReese, "Weak Rock - Reese", "Weak Rock (Reese)", {0, 0, 1},
     PyModelInputSlots{2, true, 5, 3}, false, 4, 5, kWeakRockReeseLines},
    {kStrongRock, "Strong Rock", "Strong Rock", {0, 0, 2}, PyModelInputSlots{2, true, 0, 0}, false,
     0, 0, kStrongRockLines},
    {kMassiveRock, "Massive Rock", "Massive Rock", {0, 0, 3}, PyModelInputSlots{2, true, 3, 5},
     false, 4, 0, kMassiveRockLines},
    // The input report has no text for this model, so it writes no model lines for it.
    {kWeakRockFragio, "Weak Rock - Fragio", "", {0, 0, 4}, PyModelInputSlots{2, true, 0, 0}, false,
     4, 5, {}},
    {kElasticPlastic, "Elastic-Plastic", "Elastic-Plastic Model", {6, 4, 5}, kNoInputs, true, 4, 5,
     kElasticPlasticLines},
    {kElastic, "Elastic", "Elastic Model", {7, 5, 6}, PyModelInputSlots{0, false, 0, 4}, false, 4,
     5, kElasticLines},
};

// Code 51's resistance follows the layer's soil type: clay, sand or weak rock.
constexpr PyModelInputSlots kElasticPlasticOnClay{2, true, 3, 4};
constexpr PyModelInputSlots kElasticPlasticOnSand{2, false, 0, 0};
// py_model_input_slots returns one of these three for code 51 instead of the entry's model_inputs;
// on clay they equal kClayInputs, and on weak rock slot 5 is the first parameter, with no second.
constexpr PyModelInputSlots kElasticPlasticOnRock{2, true, 5, 0};

// Slot 1 is index 0; any slot outside 1..kLayerParams, including the 0 that marks an unused input,
// reads as 0.0, so no entry needs a separate flag for an absent value.
double slot_value(int slot, const std::array<double, kLayerParams>& params) {
  return slot >= 1 && slot <= kLayerParams ? params[static_cast<std::size_t>(slot - 1)] : 0.0;
}

}  // namespace

// The bounds lie one past each end of the int32 range, so every value that passes still fits after
// truncation: -2147483648.9 becomes INT32_MIN and 2147483647.9 becomes INT32_MAX, while
// 2147483648.0 fails and gives 0.
std::int32_t py_curve_code(double slot6) {
  // Written so that NaN fails the test.
  if (!(slot6 > -2147483649.0 && slot6 < 2147483648.0)) return 0;
  return static_cast<std::int32_t>(slot6);
}

// Each of the sixteen codes appears once, so the first match is the entry; the pointer refers to
// the static table and stays valid for the program's lifetime.
const PyCurveCodeInfo* find_py_curve_code(std::int32_t code) {
  const auto* it = std::find_if(std::begin(kTable), std::end(kTable),
                                [code](const PyCurveCodeInfo& e) { return e.code == code; });
  return it == std::end(kTable) ? nullptr : it;
}

std::span<const PyCurveCodeInfo> py_curve_code_table() { return kTable; }

// Every code but 51 returns its fixed inputs whatever soil_type holds, even outside 2..4. For 51
// on a sand layer (3), for example, the result is strength slot 2 with no depth increase and no
// parameters.
std::optional<PyModelInputSlots> py_model_input_slots(std::int32_t code, std::int32_t soil_type) {
  const PyCurveCodeInfo* info = find_py_curve_code(code);
  if (info == nullptr) return std::nullopt;
  if (!info->inputs_follow_soil_type) return info->model_inputs;
  switch (soil_type) {
    case PyModelList::kClay: return kElasticPlasticOnClay;
    case PyModelList::kSand: return kElasticPlasticOnSand;
    case PyModelList::kRock: return kElasticPlasticOnRock;
    default: return std::nullopt;
  }
}

int py_model_list_position(std::int32_t code, std::int32_t list) {
  const PyCurveCodeInfo* info = find_py_curve_code(code);
  if (info == nullptr || list < PyModelList::kClay || list > PyModelList::kRock) return 0;
  // List numbers 2, 3, 4 become indices 0, 1, 2: code 51 in the sand list (3) reads index 1 and is
  // item 4.
  return info->list_position[static_cast<std::size_t>(list - PyModelList::kClay)];
}

// A plain slot lookup: weak rock Reese (41) reads a from slot 4 and b from slot 5, while API sand
// (31) reads a from slot 5 and gets b = 0.
double py_curve_parameter_a(std::int32_t code, const std::array<double, kLayerParams>& params) {
  const PyCurveCodeInfo* info = find_py_curve_code(code);
  return info == nullptr ? 0.0 : slot_value(info->curve_a_slot, params);
}

double py_curve_parameter_b(std::int32_t code, const std::array<double, kLayerParams>& params) {
  const PyCurveCodeInfo* info = find_py_curve_code(code);
  return info == nullptr ? 0.0 : slot_value(info->curve_b_slot, params);
}

}  // namespace borvane::model
