#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/limits.h"

// The p-y soil models of the lateral pile analysis. A layer holds its model as a real in parameter
// slot 6 (index 5) of LayerTable.params; every reader takes its integer part, truncated toward zero,
// through py_curve_code. One table below carries what each model means to the rest of the program
// (method list item, report text and lines, the slots its resistance model and its curve read), so
// that routines look a code up instead of switching on it. The curve laws and resistance models
// themselves stay switches inside their numeric kernels (lateralfe/pylaws).
namespace borvane::model {

namespace PyCurveCode {
inline constexpr std::int32_t kAir = 11;
inline constexpr std::int32_t kWater = 12;
inline constexpr std::int32_t kApiSoftClay = 21;
inline constexpr std::int32_t kSoftClayMatlock = 22;
inline constexpr std::int32_t kStiffClayNoWater = 23;
inline constexpr std::int32_t kModifiedStiffClay = 24;
inline constexpr std::int32_t kStiffClayWithWater = 25;
inline constexpr std::int32_t kApiSand = 31;
inline constexpr std::int32_t kSandReese = 32;
inline constexpr std::int32_t kLiquefiedSand = 33;
inline constexpr std::int32_t kWeakRockReese = 41;
inline constexpr std::int32_t kStrongRock = 42;
inline constexpr std::int32_t kMassiveRock = 43;
inline constexpr std::int32_t kWeakRockFragio = 44;
inline constexpr std::int32_t kElasticPlastic = 51;
inline constexpr std::int32_t kElastic = 52;
// Air and water: no soil resistance.
inline constexpr bool is_null(std::int32_t v) { return v == kAir || v == kWater; }
}  // namespace PyCurveCode

// The three p-y model lists of the layer dialog's method page, numbered as the soil types whose
// models they list (clay 2, sand 3, rock 4).
namespace PyModelList {
inline constexpr std::int32_t kClay = 2;
inline constexpr std::int32_t kSand = 3;
inline constexpr std::int32_t kRock = 4;
}  // namespace PyModelList

// Slot 6 of the layer parameters, the p-y model code: the value truncated toward zero (21.9 gives 21,
// -0.5 gives 0); a value that is not a number or lies beyond the 32-bit integer range gives 0.
std::int32_t py_curve_code(double slot6);

// Which layer parameter slots (1-based; 0 means the input is 0) feed the resistance model of a node.
struct PyModelInputSlots {
  int strength_slot = 0;
  bool strength_increases = false;  // strength + (depth below the layer top) x slot 7
  int parameter1_slot = 0;
  int parameter2_slot = 0;
};

// One parameter line of the lateral input report: caption, 1-based slot and edit descriptor.
struct PyReportLine {
  std::string_view caption;
  int slot = 0;
  std::string_view descriptor;
};

struct PyCurveCodeInfo {
  std::int32_t code = 0;
  std::string_view list_item;    // item text in the method lists; empty for air and water
  std::string_view report_text;  // "Soil Model Type:" value of the input report; empty: no model lines
  // Item number in the clay, sand and rock lists (PyModelList 2, 3, 4); 0 where the list lacks it.
  std::array<std::int8_t, 3> list_position{};
  // Resistance-model inputs; for a model whose inputs follow the soil type (51) use
  // py_model_input_slots.
  PyModelInputSlots model_inputs;
  bool inputs_follow_soil_type = false;
  // Curve parameters a (modulus) and b (Poisson's ratio) of the curve: 1-based slots, 0 = the value 0.
  int curve_a_slot = 0;
  int curve_b_slot = 0;
  std::span<const PyReportLine> report_lines;
};

// The entry of a code; nullptr for a code outside the set ("unknown").
const PyCurveCodeInfo* find_py_curve_code(std::int32_t code);

// Every entry, in code order.
std::span<const PyCurveCodeInfo> py_curve_code_table();

// The resistance-model input slots of code at a layer of soil type (LayerTable.layer_type); empty
// when the model computes nothing there (an unknown code, or 51 on a soil type other than 2, 3, 4).
std::optional<PyModelInputSlots> py_model_input_slots(std::int32_t code, std::int32_t soil_type);

// Item number of code in model list (PyModelList); 0 where the list does not hold it.
int py_model_list_position(std::int32_t code, std::int32_t list);

// Curve parameters a and b of a node of code from its eight layer slots (0 for an unknown code).
double py_curve_parameter_a(std::int32_t code, const std::array<double, kLayerParams>& params);
double py_curve_parameter_b(std::int32_t code, const std::array<double, kLayerParams>& params);

}  // namespace borvane::model
