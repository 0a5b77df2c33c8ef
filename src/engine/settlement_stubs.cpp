// Placeholder bodies of the settlement methods and the load-transfer tables, until their real
// implementations land (they replace this file). Each method reports its failure status with zero
// outputs and calls no progress; the tables are cleared.
#include "engine/settlement.h"

#include "model/codes.h"

namespace borvane::engine {

SettlementResult run_load_transfer_method(const SettlementInput&, const LoadStepProgress&) {
  SettlementResult r;
  r.run_status = model::RunStatus::kLoadTransferFailed;
  return r;
}

void build_load_transfer_curves(const model::Project&, const model::NodeArray<double>&, double,
                                model::TzTables& tz, model::QwTable& qw) {
  for (auto& column : tz.displacement) column.fill(0.0);
  for (auto& column : tz.unit_resistance) column.fill(0.0);
  qw.displacement.fill(0.0);
  qw.unit_end_bearing.fill(0.0);
}

}  // namespace borvane::engine
