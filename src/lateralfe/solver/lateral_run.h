#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "lateralfe/lateral_model.h"
#include "lateralfe/status.h"
#include "model/debug_sink.h"
#include "model/limits.h"
#include "model/project.h"

// The lateral pile analysis: a beam of n equal elements on nonlinear p-y springs, loaded at the head
// and at listed nodes and pushed by soil movement, solved by arc-length load steps (Crisfield
// (1981), spherical constraint on the displacement increment) with full Newton-Raphson iterations,
// and an outer iteration on the forces of the moving soil. Units: m, kN, kN.m, kPa, soil movement
// in mm. Node j (1 the pile head) is index j - 1; unknowns 2(j - 1) (deflection) and 2(j - 1) + 1
// (rotation).
namespace borvane::lateralfe {

// The most load steps (and outer iterations) a run may ask for.
inline constexpr std::int32_t kMaxLateralLoadSteps = 10000;

struct LateralRunInput {
  std::int32_t element_count = 0;            // n, 1..300
  std::int32_t max_iterations_per_step = 0;  // equilibrium iterations per load step
  std::int32_t max_load_steps = 0;           // load steps per outer iteration and outer iterations
  double convergence_tolerance = 0.0;        // full-load test and soil-movement test
  double max_head_displacement = 0.0;        // m (rotations in rad count against it alike)
  double initial_load_step = 0.0;            // load-factor increment of the first step
  double pile_length = 0.0;                  // m
  double pile_diameter = 0.0;                // m
  double youngs_modulus = 0.0;               // kPa
  double inertia = 0.0;                      // m4; E I is the elastic bending stiffness
  double batter_angle = 0.0;                 // degrees
  double surface_angle = 0.0;                // degrees
  // 1: segment values are plastic moments (kN.m) and the bending stiffness softens with curvature;
  // otherwise they are bending stiffnesses (kN.m2).
  std::int32_t stiffness_nonlinear = 0;
  std::int32_t segment_count = 0;     // 0..10; the vectors hold at least this many values
  std::vector<double> segment_length;  // m, from the head down
  std::vector<double> segment_ei;
  std::int32_t head_connection = 0;    // 0 free, 1 rigid, 2 rotational spring
  double rotational_spring = 0.0;      // kN.m/rad
  model::LayerTable layers;            // count, types, water states, thicknesses, params
  std::array<double, model::kMaxLayers> p_multiplier{};
  std::int32_t static_load = 0;  // 1 static, other values cyclic
  std::int32_t cycle_count = 0;
  double head_horizontal_force = 0.0;  // kN
  double head_moment = 0.0;            // kN.m
  std::vector<LateralLoadRow> rows;    // at most 301
};

// The run input of a project; max_load_steps is HeadCurve.point_count.
LateralRunInput make_lateral_run_input(const model::Project& project, std::int32_t max_load_steps);

struct LateralRunResult {
  PyNodeTable py_nodes;  // the p-y data of the last outer iteration
  // Per node (n + 1 values).
  std::vector<double> deflection;      // m
  std::vector<double> rotation;        // rad
  std::vector<double> bending_moment;  // kN.m
  std::vector<double> shear_force;     // kN
  std::vector<double> soil_reaction;   // kN/m
  std::vector<double> secant_spring;   // kPa, of the last spring evaluation
  std::vector<double> node_ei;         // kN.m2, of the last evaluation
  // Per load step of the last outer iteration (max_load_steps values; zero beyond last_step).
  std::vector<double> step_load_factor;
  std::vector<double> step_head_deflection;  // m
  std::vector<double> step_head_rotation;    // rad
  std::vector<double> step_max_moment;       // kN.m, largest |moment| along the pile
  std::int32_t last_step = 0;
  LateralRunStatus status = LateralRunStatus::started;
  // The load factor of the state the nodal results belong to (0 when no step was accepted).
  double accepted_load_factor = 0.0;
};

// Called once per load step with the outer iteration, the step, the load factor, the head deflection
// and the last residual ratio.
using StepHook = std::function<void(std::int32_t outer, std::int32_t step, double load_factor,
                                    double head_deflection, double ratio)>;
void ignore_hook(std::int32_t outer, std::int32_t step, double load_factor, double head_deflection,
                 double ratio);

// Runs the analysis. With max_load_steps < 1 it returns at once and writes nothing. Input that
// cannot describe a pile (n outside 1..300; length, diameter or E I not positive and finite; a
// segment count outside 0..10 or a segment value not positive and finite; a layer count outside
// 1..50; more than 301 rows; max_load_steps above kMaxLateralLoadSteps; a real that is not finite;
// p-y data the curve builder refuses) gives status refused and every output zero. Otherwise the
// status is settled (107), full_load (104: the outer iterations were used up), steps_used_up (105)
// or displacement_limit (106); the nodal results then belong to accepted_load_factor, never more
// than 1. A zero reference load ends with settled at once (results zero, last_step 0), a beam the
// solver cannot solve in its first set-up with steps_used_up (last_step 0, results zero). Debug
// lines per node and outer iteration: "i = ", "DLH = ", "DLM = ".
void run_lateral_load_steps(const LateralRunInput& input, LateralRunResult& result,
                            const model::DebugSink& debug = {}, const StepHook& hook = ignore_hook);

// Bending stiffness per node (n + 1 values) from the segments: a node takes the value of the last
// segment whose span (both ends included) holds its depth, E I where none does. With
// stiffness_nonlinear 1 the value is a plastic moment M_p and element e gets min(E I, M_p / kappa)
// for its curvature kappa from the displacements (2n + 2); otherwise the value itself. The toe takes
// the value of the node above it. Short spans or n < 1: nothing written.
void map_layer_values_to_nodes(std::int32_t n, double pile_length, double inertia,
                               double youngs_modulus, std::int32_t stiffness_nonlinear,
                               std::int32_t segment_count, std::span<const double> segment_length,
                               std::span<const double> segment_value,
                               std::span<const double> displacements, std::span<double> node_ei);

// Nodal forces of the soil movement (2n + 2 values, zero but for the deflection entries of the
// nodes the rows name): tributary length t (half an element at the head and toe) times
// min(0.001 s k, u k + p_u), the spring force of the movement s (mm) at most the force that brings
// the spring force relative to the pile's displacement u up to the ultimate resistance. k, p_u and s
// per node (n + 1); rows naming a node outside 1..n + 1 add nothing. Short spans: nothing written.
void compute_spring_limits(std::int32_t n, double pile_length, std::span<const double> spring,
                           std::span<const double> ultimate_resistance,
                           std::span<const double> soil_movement_mm,
                           std::span<const double> displacements, std::span<double> load,
                           std::span<const LateralLoadRow> rows);

}  // namespace borvane::lateralfe
