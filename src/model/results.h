#pragma once

#include <array>
#include <cstdint>

#include "model/limits.h"
#include "model/project.h"

// The result records of a run. Results is about a quarter megabyte: hold it on the heap (for example
// std::make_unique<Results>()), never as a local.
namespace borvane::model {

// Capacity of the pile taken to end at each node j = 1..N+1 (index j-1).
struct CapacityProfile {
  double analysed_pile_length = 0.0;             // m, pile length at the start of the last run
  NodeArray<double> unit_shaft_resistance{};     // kPa
  NodeArray<double> total_shaft_resistance{};    // kN, cumulative shaft resistance down to node j
  NodeArray<double> end_bearing_resistance{};    // kN, with the toe at node j
  NodeArray<double> effective_vertical_stress{}; // kPa
  NodeArray<double> pile_weight{};               // kN, self-weight from the head to node j
  NodeArray<double> tz_unit_shaft_resistance{};  // kPa, the peak of node j's T-Z curve
};

struct ResultsSummary {
  double shaft_capacity = 0.0;          // kN
  double end_bearing_capacity = 0.0;    // kN
  double toe_unit_end_bearing = 0.0;    // kPa
  double design_load_settlement = 0.0;  // m
  double pile_weight_total = 0.0;       // kN
};

// Pile-head load-settlement curve.
struct HeadCurve {
  std::int32_t point_count = 0;
  std::array<double, kHeadCurveCapacity> load{};        // kN
  std::array<double, kHeadCurveCapacity> settlement{};  // m
};

// Axial force at every node for load levels e = 1..5 (e/5 of the design load): axial_force[e-1][j-1].
struct LoadDistribution {
  std::array<NodeArray<double>, kLoadLevels> axial_force{};
};

// T-Z curve of every node: [node j-1][point k-1], points 1..51.
struct TzTables {
  NodeArray<std::array<double, kCurvePoints>> displacement{};      // m
  NodeArray<std::array<double, kCurvePoints>> unit_resistance{};   // kPa
};

// Q-W curve at the toe, points 1..51.
struct QwTable {
  std::array<double, kCurvePoints> displacement{};     // m
  std::array<double, kCurvePoints> unit_end_bearing{}; // kPa
};

// Results of a lateral pile-head analysis; no routine fills them (step count 0), and the project file
// neither writes nor reads them.
struct LateralHeadResults {
  std::int32_t step_count = 0;
  std::array<double, 500> load_factor{};
  std::array<double, 500> top_deflection{};  // m
  std::array<double, 500> top_rotation{};    // rad
  std::array<double, 500> max_moment{};      // kN.m
  double top_lateral_load = 0.0;  // kN
  double top_moment = 0.0;        // kN.m
};

struct Results {
  CapacityProfile capacity;
  ResultsSummary summary;
  HeadCurve head_curve;
  LoadDistribution load_distribution;
  TzTables tz_tables;
  QwTable qw_table;
  LateralHeadResults lateral_head;  // never filled by a run; read by the pile-top table and plots
};

}  // namespace borvane::model
