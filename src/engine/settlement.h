#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "model/limits.h"
#include "model/project.h"
#include "model/results.h"

// Interfaces between the capacity engine, the settlement methods and the run core.
namespace borvane::engine {

// Called synchronously with each load step k of a settlement method; may be empty; must not throw.
using LoadStepProgress = std::function<void(int step)>;

// A cross-section as the engine routines take it: type and the four dimensions (m).
struct Section {
  std::int32_t type = 1;
  std::array<double, model::kSectionDims> dims{};
};

struct NodeResistances;

// What a run has already computed for the section a settlement method analyses; the method then
// does not compute it again.
struct SettlementShared {
  Section section;                         // the section the values belong to
  const NodeResistances* nodes = nullptr;  // node resistances of the pile at its full length
  double pile_weight_total = 0.0;          // W, the self-weight down to node N+1, kN
};

// The inputs every settlement method reads.
struct SettlementInput {
  std::int32_t element_count = 0;  // N
  double length = 0.0;             // L, m
  double diameter = 0.0;           // D = PileData.diameter, m
  double youngs_modulus = 0.0;     // E, kPa
  Section section;                 // the run passes type 1 (circle of d1)
  const model::LayerTable* layers = nullptr;
  double head_load = 0.0;          // H, kN
  std::int32_t load_direction = 1; // LoadDirection
  // Values of the run for a section; used where that is the section the method analyses. May be null.
  const SettlementShared* shared = nullptr;
};

// Fleming (1992): Ms, Ke.
struct FlemingOptions {
  double ms = 0.0;
  double ke = 0.0;
};

// Kulhawy and Carter (1992): interface strengths and the switch that takes them from the layers.
struct KulhawyCarterOptions {
  std::int32_t rock_mass_default = 0;
  double interface_cohesion = 0.0;  // kPa
  double interface_friction = 0.0;  // degrees
  double interface_dilation = 0.0;  // degrees
};

// What a settlement method returns. Nodes j = 1..N+1 are index j-1.
struct SettlementResult {
  std::array<double, model::kHeadCurvePoints> head_load{};        // F_k, kN
  std::array<double, model::kHeadCurvePoints> head_settlement{};  // s_k, m
  // Axial force per load level e = 1..5 (index e-1) and node j (index j-1); load transfer only.
  std::array<model::NodeArray<double>, model::kLoadLevels> axial_force{};
  double shaft_capacity = 0.0;          // Us, kN
  double end_bearing_capacity = 0.0;    // Ub, kN
  double toe_unit_end_bearing = 0.0;    // q_b, kPa
  double design_load_settlement = 0.0;  // s_H, m
  double pile_weight_total = 0.0;       // W, kN
  model::NodeArray<double> tz_unit_shaft_resistance{};  // f_j, kPa
  std::int32_t run_status = 0;          // model::RunStatus
};

// The settlement input the run passes for a project: the pile as a circle of d1 (section type 1
// with the pile's dimensions), its length, width D, modulus, design load and direction, and its layers
// (the result points into project.layers).
SettlementInput settlement_input_of(const model::Project& project);

SettlementResult run_fleming_method(const SettlementInput& in, const FlemingOptions& options,
                                    const LoadStepProgress& progress);
SettlementResult run_kulhawy_carter_method(const SettlementInput& in,
                                           const KulhawyCarterOptions& options,
                                           const LoadStepProgress& progress);
SettlementResult run_load_transfer_method(const SettlementInput& in,
                                          const LoadStepProgress& progress);

// Tabulates the T-Z curve of every node (51 points, 0 to 5 % of D) and the Q-W curve at the toe
// (51 points, 0 to 10 % of D) from the T-Z unit shaft resistances and the toe unit end bearing of a
// run. Entries 1..51 of columns 1..N+1 and the Q-W table are written and the columns beyond are
// cleared (every entry is cleared when N is outside 1..300).
void build_load_transfer_curves(const model::Project& project,
                                const model::NodeArray<double>& tz_unit_shaft_resistance,
                                double toe_unit_end_bearing, model::TzTables& tz,
                                model::QwTable& qw);

}  // namespace borvane::engine
