#pragma once

#include <cstdint>

#include "engine/settlement.h"
#include "model/project.h"
#include "model/results.h"

// The computing core of the Run Analysis command: input precondition, layer-profile check,
// capacity profile, pile weight, settlement method and load-transfer tables, written into the
// result blocks. The command itself (ResultsState, message, command states, save, redraw) belongs
// to the application shell, which decides from the outcome.
namespace borvane::engine {

struct RunOutcome {
  std::int32_t check_code = 0;     // model::ProfileCheckCode; 0 also when the precondition failed
  std::int32_t run_status = 0;     // model::RunStatus
  bool capacity_computed = false;  // the precondition, the check and the capacity stage passed
  // Capacities computed but no settlement method run, because the design load is not above 0.
  bool without_design_load = false;
  int check_layer = 0;  // the layer a failed check names (1-based), else 0
};

// True when every value the run reads is inside what it can compute with: LayerNo 0..50, N 1..300,
// SectionType 1..6, LayerType 1..3, positive d1, D and E, positive section dimensions as the
// section type reads them (pipe 0 <= d2 < d1, H t <= B and 2T <= H), every real finite, no negative
// thickness, strength, strength increment, fs-max or fb-max, and an ICP clay layer with St > 0 and
// YSR >= 0. LayerNo 0 passes (the profile check then answers 21).
bool run_inputs_are_valid(const model::Project& project);

// The section and layer part of that check, for every routine that computes on a pile's section and
// layers: LayerNo 0..50, the section rules and the layer rules above.
bool section_and_layers_are_valid(const Section& section, const model::LayerTable& layers);

// Sets every entry of every result block to zero (tables included), then analysed_pile_length to L
// (0 when not finite) and point_count to 50.
void clear_result_blocks(const model::Project& project, model::Results& results);

// Runs the whole axial analysis of the project and writes the result blocks:
// - precondition failed: check code 0, status 101, blocks cleared;
// - profile check failed: its code, status 101, blocks cleared;
// - a layer below the water table no heavier than water (model::first_layer_lighter_than_water):
//   check code 26 with that layer in check_layer, status 101, blocks cleared;
// - a capacity or weight value not finite: status 101, blocks cleared;
// - otherwise nodes 1..N+1 of the six per-node arrays (all 301 entries of the total shaft and end
//   bearing arrays cleared first; other entries beyond N+1 keep their values), the summary, the 50
//   head-curve points, the load distribution and the T-Z and Q-W tables. The settlement method
//   named by SocketMethod runs when the design load is above 0; else (or for an unknown method) the
//   status is 101, 201 or 401 by method (101 for an unknown one) and its outputs are zero, and a
//   design load not above 0 sets without_design_load. A method result that is not finite is
//   treated the same way.
// progress is called synchronously with each load step of the method; it may be empty.
RunOutcome compute_axial_analysis(const model::Project& project, model::Results& results,
                                  const LoadStepProgress& progress);

// What a caller of the run core may choose; the defaults are the Run Analysis command's.
struct RunPolicy {
  std::int32_t forced_method = 0;      // a SocketMethod to run whatever the project holds; 0: the project's
  bool inner_wall_from_model = false;  // lambda of the capacity profile: AnalysisOptions.inner_wall_factor, else 1.0
  bool own_section = false;            // settlement on the pile's own section, else on a circle of d1
};

// The run core under a policy: the same precondition, check, copies, cleared slots, summary,
// curves, levels and tables as above.
RunOutcome compute_axial_analysis(const model::Project& project, model::Results& results,
                                  const LoadStepProgress& progress, const RunPolicy& policy);

}  // namespace borvane::engine
