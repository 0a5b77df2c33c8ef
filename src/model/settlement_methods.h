#pragma once

#include <array>
#include <cstdint>

#include "model/codes.h"

// The settlement methods, one row per SocketMethod code: everything that differs between them
// outside their arithmetic. Code that needs a method's caption, run status, stored options or the
// result views it supports reads this table instead of switching on the code.
namespace borvane::model {

// The fields of AnalysisOptions that belong to a method: the project file stores them, and the
// unsaved-changes comparison tests them, only when the project's method is this one.
enum class MethodOptions {
  kNone,           // load transfer and a stored code outside the table
  kFleming,        // fleming_ms, fleming_ke
  kKulhawyCarter,  // interface_cohesion, friction, dilation (the text file: rock_mass_default first)
};

struct SettlementMethod {
  std::int32_t code = 0;  // SocketMethod; 0 in the row of a code outside the table
  bool known = false;     // false only in the row of a code outside the table
  const char* caption = "";  // as the profile's description names it after "Pile Settlement:"
  // As the head-curve plot's compression title names it after "... for Rock Socket - ".
  const char* plot_name = "";
  std::int32_t done_status = 0;    // RunStatus of a run that carried the design load
  std::int32_t failed_status = 0;  // RunStatus of a run that did not (or could not start)
  MethodOptions options = MethodOptions::kNone;
  // Result views a completed run (and results stored by one) supports beyond the capacity views:
  // the load-settlement curve, and the load-transfer views (T-Z and Q-W curves, load distribution).
  bool load_settlement_view = false;
  bool load_transfer_views = false;
};

inline constexpr std::array<SettlementMethod, 3> kSettlementMethods = {{
    {SocketMethod::kFleming, true, "Fleming (1992)'s Method", "Fleming (1992) Method", RunStatus::kFlemingDone,
     RunStatus::kFlemingFailed, MethodOptions::kFleming, true, false},
    {SocketMethod::kKulhawyCarter, true, "Kulhawy and Carter (1992)'s Method",
     "Kulhawy and Carter (1992) Method", RunStatus::kKulhawyCarterDone, RunStatus::kKulhawyCarterFailed, MethodOptions::kKulhawyCarter,
     true, false},
    {SocketMethod::kLoadTransfer, true, "Load Transfer Method", "Load Transfer Method", RunStatus::kLoadTransferDone,
     RunStatus::kLoadTransferFailed, MethodOptions::kNone, true, true},
}};

// The row of a stored code outside the table: no caption, no options, no result views; a run of it
// fails with status 101. Such a code still reads and writes unchanged (the record keeps the int).
inline constexpr SettlementMethod kUnknownSettlementMethod = {
    0, false, "", "", 0, RunStatus::kFlemingFailed, MethodOptions::kNone, false, false};

// The row of a SocketMethod code; kUnknownSettlementMethod for a code outside the table.
constexpr const SettlementMethod& settlement_method(std::int32_t code) {
  for (const auto& m : kSettlementMethods) {
    if (m.code == code) return m;
  }
  return kUnknownSettlementMethod;
}

// The row of the method whose done or failed status run_status is; kUnknownSettlementMethod for
// any other value (0, a run that never happened).
constexpr const SettlementMethod& settlement_method_of_status(std::int32_t run_status) {
  for (const auto& m : kSettlementMethods) {
    if (m.done_status == run_status || m.failed_status == run_status) return m;
  }
  return kUnknownSettlementMethod;
}

namespace RunStatus {
// A run that carried the design load: the done status of one of the methods.
constexpr bool is_success(std::int32_t v) {
  for (const auto& m : kSettlementMethods) {
    if (m.done_status == v) return true;
  }
  return false;
}
}  // namespace RunStatus

}  // namespace borvane::model
