/*
 * Wraps the shared axial run with a fixed RunPolicy (load-transfer method forced, inner-wall
 * factor from the model, the pile's own section) and keeps the RunCore signature, so it can take
 * the default core's place.
 */
#include "axialfe/drivers/load_transfer_run.h"

#include "model/codes.h"

namespace borvane::axialfe {

engine::RunOutcome compute_load_transfer_analysis(const model::Project& project,
                                                  model::Results& results,
                                                  const engine::LoadStepProgress& progress) {
  engine::RunPolicy policy;
  policy.forced_method = model::SocketMethod::kLoadTransfer;
  policy.inner_wall_from_model = true;
  policy.own_section = true;
  return engine::compute_axial_analysis(project, results, progress, policy);
}

}  // namespace borvane::axialfe
