/*
 * Maps the dialog's radio choices to a method case, names the statuses and checks the inputs a
 * case uses. The check walks one ordered rule table in which each row holds a display name, a
 * pointer to a SocketToolInputs member and a domain. Each case checks a prefix of that table,
 * which is why the lateral inputs come first and Theta comes last. The first failing row's message
 * is returned, and only the lateral cases then also require a load that is not zero.
 */
#include "sockettool/socket_tool_inputs.h"

#include <cmath>
#include <string_view>

namespace borvane::sockettool {

int socket_tool_case(int aa, int bb, int cc) {
  // The socket-top index bb counts only when aa is 1, and the dip index cc only when aa is 2; for
  // example, (2, 1, 2) gives case 4.
  if (aa == 1 && bb == 1) return kCaseAboveZeroShear;
  if (aa == 1 && bb == 2) return kCaseBelowZeroShear;
  if (aa == 2 && cc == 1) return kCaseGivenDip;
  if (aa == 2 && cc == 2) return kCaseCriticalDip;
  return 0;
}

const char* socket_tool_status_name(SocketToolStatus status) {
  switch (status) {
    case SocketToolStatus::ok: return "ok";
    case SocketToolStatus::no_case: return "no_case";
    case SocketToolStatus::invalid_input: return "invalid_input";
    case SocketToolStatus::no_load: return "no_load";
    case SocketToolStatus::not_finite: return "not_finite";
    case SocketToolStatus::no_sliding_wedge: return "no_sliding_wedge";
    case SocketToolStatus::not_converged: return "not_converged";
    case SocketToolStatus::wedge_below_load: return "wedge_below_load";
    case SocketToolStatus::not_positive: return "not_positive";
  }
  // Reached only for a value outside the enumerators, such as one cast from an integer.
  return "unknown";
}

namespace {

// The domain of one input. Angles stop short of 90 degrees, where the tangents of the wedge formula
// change sign and its results stop meaning anything.
enum class Domain { positive, not_negative, angle, surface_angle };

struct Rule {
  const char* name;
  // A pointer to member, so inputs.*field reads that row's input and one loop covers every row.
  double SocketToolInputs::*field;
  Domain domain;
};

// In checking order.
constexpr Rule kRules[] = {
    {"D", &SocketToolInputs::diameter, Domain::positive},
    {"qu", &SocketToolInputs::qu, Domain::positive},
    {"H", &SocketToolInputs::horizontal_force, Domain::not_negative},
    {"BM", &SocketToolInputs::moment, Domain::not_negative},
    {"RF", &SocketToolInputs::resistance_factor, Domain::positive},
    {"GammaS", &SocketToolInputs::gamma_s, Domain::positive},
    {"PhiS", &SocketToolInputs::phi_s, Domain::angle},
    {"ds", &SocketToolInputs::ds, Domain::not_negative},
    {"GammaR", &SocketToolInputs::gamma_r, Domain::positive},
    {"PhiR", &SocketToolInputs::phi_r, Domain::angle},
    {"Beta", &SocketToolInputs::beta, Domain::surface_angle},
    {"Theta", &SocketToolInputs::theta, Domain::angle},
};
// Both counts are prefixes of kRules: 5 stops before GammaS and 11 stops before Theta, the last
// row. Reordering the table changes which inputs each case checks.
constexpr int kLateralRuleCount = 5;        // D, qu, H, BM, RF
constexpr int kCriticalDipRuleCount = 11;   // all but Theta

// The reason a value is outside its domain, or empty when it is inside.
std::string violation(const Rule& rule, double v) {
  const std::string name = rule.name;
  // Checked first because a NaN would pass the not_negative test, where v < 0.0 is false for NaN.
  if (!std::isfinite(v)) return name + " is not a finite number.";
  switch (rule.domain) {
    case Domain::positive:
      if (!(v > 0.0)) return name + " must be greater than 0.";
      break;
    case Domain::not_negative:
      if (v < 0.0) return name + " must not be negative.";
      break;
    case Domain::angle:
      if (!(v > 0.0 && v < 90.0)) return name + " must be greater than 0 and less than 90 degrees.";
      break;
    case Domain::surface_angle:
      // Beta alone may be 0; every angle excludes 90.
      if (!(v >= 0.0 && v < 90.0)) return name + " must be at least 0 and less than 90 degrees.";
      break;
  }
  return {};
}

}  // namespace

SocketToolCheck check_socket_tool_inputs(const SocketToolInputs& inputs, int iset) {
  int rule_count = 0;
  switch (iset) {
    case kCaseAboveZeroShear:
    case kCaseBelowZeroShear: rule_count = kLateralRuleCount; break;
    case kCaseGivenDip: rule_count = static_cast<int>(std::size(kRules)); break;
    case kCaseCriticalDip: rule_count = kCriticalDipRuleCount; break;
    // Returns before any rule runs, so no input is read for an unknown case.
    default: return {SocketToolStatus::no_case, "no method case is selected."};
  }
  for (int i = 0; i < rule_count; ++i) {
    std::string reason = violation(kRules[i], inputs.*(kRules[i].field));
    if (!reason.empty()) return {SocketToolStatus::invalid_input, std::move(reason)};
  }
  // rule_count is 5 only in cases 1 and 2, so the planar cases accept H and BM both 0; zero
  // already passed the not_negative rules above.
  if (rule_count == kLateralRuleCount && inputs.horizontal_force == 0.0 && inputs.moment == 0.0) {
    return {SocketToolStatus::no_load, "H and BM are both 0."};
  }
  // A default SocketToolCheck: ok with an empty message.
  return {};
}

}  // namespace borvane::sockettool
