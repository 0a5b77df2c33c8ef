#pragma once

#include "engine/axial_run.h"
#include "model/project.h"
#include "model/results.h"

// The computing core of a Run Analysis that always uses the load-transfer method.
namespace borvane::axialfe {

// The axial run core (engine::compute_axial_analysis) with the load-transfer method whatever
// SocketMethod holds, on the pile's own section, with the inner-wall factor of the capacity profile
// taken from AnalysisOptions.inner_wall_factor. Reads the project; writes the result blocks exactly
// as the run core does (statuses 400/401, or 101 with the blocks cleared when the precondition or the
// profile check fails). progress is called with each load step; it may be empty. The end message,
// command states, ResultsState and the save belong to the caller.
engine::RunOutcome compute_load_transfer_analysis(const model::Project& project,
                                                  model::Results& results,
                                                  const engine::LoadStepProgress& progress);

}  // namespace borvane::axialfe
