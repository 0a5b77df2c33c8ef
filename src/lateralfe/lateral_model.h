#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/limits.h"
#include "model/project.h"

// The shared records of the lateral pile analysis: what its routines read of the project, the p-y
// data of the nodes, and the p-y point tables. Node j (1-based, node 1 the pile head) is index j-1.
// Units: kN, m, kPa.
namespace borvane::lateralfe {

// Item codes of the lateral input file comparison: the item of the first difference (0 none).
namespace LateralInputFileCheck {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kProjectTitle = 11;
inline constexpr std::int32_t kJobNumber = 12;
inline constexpr std::int32_t kDesignEngineer = 13;
inline constexpr std::int32_t kClient = 14;
inline constexpr std::int32_t kDescription = 15;
inline constexpr std::int32_t kMaxLoadSteps = 21;
inline constexpr std::int32_t kMaxIterations = 22;
inline constexpr std::int32_t kMaxHeadDisplacement = 23;
inline constexpr std::int32_t kConvergenceTolerance = 24;
inline constexpr std::int32_t kInitialLoadStep = 25;
inline constexpr std::int32_t kElementCount = 26;
inline constexpr std::int32_t kUnits = 27;
inline constexpr std::int32_t kInstallationType = 31;
inline constexpr std::int32_t kSectionType = 32;
inline constexpr std::int32_t kSectionDim1 = 33;  // 33..36: section dimensions 1..4
inline constexpr std::int32_t kPerimeter = 37;
inline constexpr std::int32_t kGrossArea = 38;
inline constexpr std::int32_t kInertia = 39;
inline constexpr std::int32_t kDiameter = 391;
inline constexpr std::int32_t kYoungsModulus = 392;
inline constexpr std::int32_t kLength = 393;
inline constexpr std::int32_t kSurfaceAngle = 394;
inline constexpr std::int32_t kBatterAngle = 395;
inline constexpr std::int32_t kTopLevelOrPlastic = 396;  // the top level and the plastic-section flag
inline constexpr std::int32_t kSegmentCount = 397;
inline constexpr std::int32_t kSegmentLength = 398;
inline constexpr std::int32_t kSegmentStiffness = 399;
inline constexpr std::int32_t kHeadConnection = 3991;
inline constexpr std::int32_t kRotationalSpring = 3992;
inline constexpr std::int32_t kLayerCount = 41;
inline constexpr std::int32_t kLayerName = 42;
inline constexpr std::int32_t kWaterState = 43;
inline constexpr std::int32_t kThickness = 44;
inline constexpr std::int32_t kLayerType = 45;
inline constexpr std::int32_t kLayerParameter = 46;
inline constexpr std::int32_t kLoadType = 51;
inline constexpr std::int32_t kCycleCount = 52;
inline constexpr std::int32_t kHeadLoad1 = 531;
inline constexpr std::int32_t kHeadLoad2 = 532;
inline constexpr std::int32_t kHeadLoad3 = 533;
inline constexpr std::int32_t kNoDistributedLoads = 54;
inline constexpr std::int32_t kDistributedRows = 55;
inline constexpr std::int32_t kRowNode = 561;
inline constexpr std::int32_t kRowShear = 562;
inline constexpr std::int32_t kRowMoment = 563;
inline constexpr std::int32_t kNoGroupEffects = 57;
inline constexpr std::int32_t kPMultiplier = 58;
inline constexpr std::int32_t kColour = 61;
inline constexpr std::int32_t kDefaultStiffness = 62;
inline constexpr std::int32_t kDefaultStrength = 63;
inline constexpr std::int32_t kDefaultPyPara = 64;
}  // namespace LateralInputFileCheck

// One distributed-load row: the values stored at its node (shear kN, moment kN.m, soil displacement
// in mm).
struct LateralLoadRow {
  std::int32_t node = 0;
  double shear = 0.0;
  double moment = 0.0;
  double displacement_mm = 0.0;

  friend bool operator==(const LateralLoadRow&, const LateralLoadRow&) = default;
};

// Rows 1..min(distributed_load_rows, 301) unless no_distributed_loads is 1 (then none). Row r names
// node distributed_load_node[r-1] and carries that node's stored values; a node outside 1..301 gives
// zero values.
std::vector<LateralLoadRow> lateral_load_rows(const model::LateralInput& lateral);

// The pile and load data that the p-y curve builder reads from the project.
struct PyCurveSetup {
  std::int32_t element_count = 0;
  double diameter = 0.0;       // m
  double length = 0.0;         // m
  double batter_angle = 0.0;   // degrees
  double surface_angle = 0.0;  // degrees, inclination of the ground surface
  std::int32_t load_kind = 0;  // 1 static, any other value cyclic
  double head_horizontal_force = 0.0;  // kN; its sign orients the slope and batter factors
  std::array<double, model::kMaxLayers> p_multiplier{};  // per layer

  friend bool operator==(const PyCurveSetup&, const PyCurveSetup&) = default;
};

// The setup of a project: the model's fields as they stand; every layer's p-multiplier is 1 when
// no_group_effects is 1 (a single pile), the stored value otherwise.
PyCurveSetup py_curve_setup(const model::Project& project);

// The p-y data of every node (n + 1 entries for n elements).
struct PyNodeTable {
  std::int32_t node_count = 0;
  std::vector<double> py_depth;              // m, depth at which the node's curve is evaluated
  std::vector<double> ultimate_resistance;   // kN/m, p_u x p-multiplier
  std::vector<double> residual_resistance;   // kN/m, p_r x p-multiplier
  std::vector<double> reference_deflection;  // m (y50, y_rm, ...), not scaled
  std::vector<double> effective_stress;      // kPa, vertical effective stress at the node
  std::vector<std::array<double, model::kLayerParams>> params;  // the eight slots of the node's layer

  friend bool operator==(const PyNodeTable&, const PyNodeTable&) = default;
};

// The p-y data that a finished lateral run keeps for its tables.
struct LateralPyNodes {
  std::array<double, model::kMaxNodes> py_depth{};
  std::array<double, model::kMaxNodes> ultimate_resistance{};
  std::array<double, model::kMaxNodes> residual_resistance{};
  std::array<double, model::kMaxNodes> reference_deflection{};

  friend bool operator==(const LateralPyNodes&, const LateralPyNodes&) = default;
};

inline constexpr int kPyCurvePoints = 25;      // points of one tabulated p-y curve
inline constexpr int kPyPointTableColumns = 100;  // row width of the all-node point tables

// The 25 points of one node's p-y curve: deflections (m, first 0) and resistances (kN/m).
struct PyCurvePoints {
  std::array<double, kPyCurvePoints> deflection{};
  std::array<double, kPyCurvePoints> resistance{};

  friend bool operator==(const PyCurvePoints&, const PyCurvePoints&) = default;
};

// The p-y points of every node: 301 rows of 100 (row j-1 for node j; its first 25 values hold the
// node's points, the rest 0). Large (about 470 kB), so the rows live on the heap.
struct PyCurvePointTables {
  std::vector<std::array<double, kPyPointTableColumns>> deflection =
      std::vector<std::array<double, kPyPointTableColumns>>(model::kMaxNodes);
  std::vector<std::array<double, kPyPointTableColumns>> resistance =
      std::vector<std::array<double, kPyPointTableColumns>>(model::kMaxNodes);

  friend bool operator==(const PyCurvePointTables&, const PyCurvePointTables&) = default;
};

}  // namespace borvane::lateralfe
