#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/load_transfer_method.h"

// The pile-head response at one load, read from a head curve of the load-transfer method.
namespace borvane::axialfe {

struct HeadResponse {
  double toe_displacement = 0.0;  // m
  double head_settlement = 0.0;   // m
  std::int32_t status = 0;        // model::RunStatus: 400 the load lies on the curve, 401 it does not
};

// Toe displacement and head settlement of `pile` under the head load `load` (kN), from the curve
// points (toe displacement w m, head load q kN rising, head settlement s m; equal lengths, at least
// two points). The first segment [q0, q1] holding the load is taken (ends included, so an interior
// point's load belongs to the segment below). In the first segment the settlement is scaled from the
// origin through point 2 (0 when q1 is 0) and the toe displacement is w1 as it stands. In a later
// segment the toe displacement is interpolated linearly (w of the lower point when the segment is
// flat) and the pile integrated from the toe up (engine::integrate_pile_from_toe) gives the head
// settlement. A load on no segment (or NaN): status 401 with both values 0. Fewer than two points
// or spans of unequal length: no value.
std::optional<HeadResponse> compute_head_response_at_load(const engine::LoadTransferPile& pile,
                                                          double load,
                                                          std::span<const double> w,
                                                          std::span<const double> q,
                                                          std::span<const double> s);

}  // namespace borvane::axialfe
