#pragma once

#include <array>
#include <cstdint>

#include "engine/capacity_profile.h"
#include "model/limits.h"
#include "model/project.h"

// Load-transfer method: the pile is integrated from the toe up for a growing sequence of toe
// displacements, with the Q-W curve at the toe and a T-Z curve at every node.
namespace borvane::engine {

// T-Z and Q-W curve constants of a node from its model code and parameter columns: the Mosher
// constant for the sand models 133, 134 and 300 (from the friction angle in column 7), Er-m and
// Mu-m for rock (columns 6 and 7 for 241, columns 5 and 6 for 400), 0 otherwise.
struct CurveConstants {
  double k = 0.0;   // curve constant (kPa/m for sand) or rock-mass modulus (kPa)
  double nu = 0.0;  // Poisson's ratio of the rock mass
};
CurveConstants load_transfer_node_constants(const NodeRecord& node);

// The pile as the integration sees it: nodes j = 1..N+1 are index j-1.
struct LoadTransferPile {
  int element_count = 0;              // N
  double length = 0.0;                // L, m
  double diameter = 0.0;              // D, m
  double toe_unit_end_bearing = 0.0;  // q_max of the Q-W curve, kPa (0 in tension)
  double toe_area = 0.0;              // A_t, m2
  double perimeter = 0.0;             // P, m
  double axial_stiffness = 0.0;       // EA, kN
  model::NodeArray<std::int32_t> model_code{};
  model::NodeArray<CurveConstants> constants{};
  model::NodeArray<double> unit_shaft_resistance{};  // f_j, kPa
};

// Copies the node codes, constants and unit shaft resistances of the first N+1 nodes; N is
// limited to 1..300.
LoadTransferPile make_load_transfer_pile(const NodeResistances& nodes, int element_count,
                                         double length, double diameter, double q_max,
                                         double toe_area, double perimeter,
                                         double axial_stiffness);

struct PileIntegration {
  double head_displacement = 0.0;           // m
  double head_force = 0.0;                  // kN
  model::NodeArray<double> node_force{};    // axial force at node j (index j-1), kN
  model::NodeArray<double> shaft_force{};   // shaft force of node j's segment, kN
  double toe_force = 0.0;                   // q A_t, kN
};

// Integrates the pile from the toe, displaced by toe_displacement (m), up to the head. Each node
// owns a segment (half an element at the head and the toe, a whole element elsewhere); the segment's
// mid displacement is iterated (at most 24 passes, until the relative change is below 1e-6) with the
// shaft force t P l of its T-Z curve and a force that runs linearly along the segment. The force
// reported at a node is the bottom force at the toe, the top force at the head and the force at the
// segment middle elsewhere.
PileIntegration integrate_pile_from_toe(const LoadTransferPile& pile, double toe_displacement);

// Toe displacements of the 50 head-curve points (m): w_1 = 0, w_2 = Delta1 =
// (2.25e-5 - min(D, 1.2) 7.5e-6 / 0.6) D / 49, then each increment 1.25 times the one before.
std::array<double, model::kHeadCurvePoints> load_transfer_toe_displacements(double diameter);

}  // namespace borvane::engine
