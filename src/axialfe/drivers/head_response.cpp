/*
 * Reads the pile-head response at one load off a sampled head curve. find_curve_bracket picks the
 * segment of q that holds the load. The first segment is scaled linearly from the origin, while a
 * later segment interpolates the toe displacement and integrates the pile up from the toe. A load
 * outside the curve, or any result that is not finite, gives status 401 with both values zero.
 */
#include "axialfe/drivers/head_response.h"

#include <cmath>

#include "engine/head_curve_search.h"
#include "model/codes.h"

namespace borvane::axialfe {

std::optional<HeadResponse> compute_head_response_at_load(const engine::LoadTransferPile& pile,
                                                          double load,
                                                          std::span<const double> w,
                                                          std::span<const double> q,
                                                          std::span<const double> s) {
  if (q.size() < 2 || w.size() != q.size() || s.size() != q.size()) return std::nullopt;
  HeadResponse out;
  out.status = model::RunStatus::kLoadTransferFailed;
  const engine::CurveBracket bracket = engine::find_curve_bracket(q, load);
  if (!bracket.found()) return out;

  out.status = model::RunStatus::kLoadTransferDone;
  if (bracket.k == 0) {
    // Scaled from the origin through point 2; the toe displacement of point 2 as it stands.
    out.toe_displacement = w[1];
    // The expression equals s1·load/q1; for example q1 = 200, s1 = 0.004 and a load of 150 give
    // 0.004 − 50/200·0.004 = 0.003.
    out.head_settlement = q[1] != 0.0 ? s[1] - (q[1] - load) / q[1] * s[1] : 0.0;
    if (!std::isfinite(out.toe_displacement) || !std::isfinite(out.head_settlement)) {
      return HeadResponse{0.0, 0.0, model::RunStatus::kLoadTransferFailed};
    }
    return out;
  }
  out.toe_displacement = engine::interpolate_in_bracket(bracket, w);
  out.head_settlement =
      engine::integrate_pile_from_toe(pile, out.toe_displacement).head_displacement;
  if (!std::isfinite(out.toe_displacement) || !std::isfinite(out.head_settlement)) {
    return HeadResponse{0.0, 0.0, model::RunStatus::kLoadTransferFailed};
  }
  return out;
}

}  // namespace borvane::axialfe
