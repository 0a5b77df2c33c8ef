/*
 * Validates a layer table against the pile length by running five rules in a fixed order and
 * returning the code of the first one that fails, or kOk when all pass.
 */
#include "engine/profile_check.h"

#include <algorithm>

#include "model/codes.h"
#include "model/limits.h"

namespace borvane::engine {

std::int32_t validate_layer_profile(const model::LayerTable& layers, double pile_length) {
  namespace pc = model::ProfileCheckCode;
  // Clamping keeps every loop inside the arrays. A count of 0 gives type_sum 0 == n, so an empty
  // table is reported as all null.
  const int n = std::clamp(layers.layer_count, 0, model::kMaxLayers);
  const auto is_null = [&](int i) { return layers.layer_type[i] == model::LayerType::kNull; };

  // Layer types of 1 and above sum to the count only when every layer is null.
  std::int64_t type_sum = 0;
  for (int i = 0; i < n; ++i) type_sum += layers.layer_type[i];
  if (type_sum == n) return pc::kAllNull;

  double null_thickness = 0.0;
  for (int i = 0; i < n; ++i) {
    if (is_null(i)) null_thickness = null_thickness + layers.thickness[i];
  }
  // Equality fails as well: null layers of 3 m and 2 m under a 5 m pile return
  // kNullThicknessTooLarge.
  if (null_thickness >= pile_length) return pc::kNullThicknessTooLarge;

  for (int i = 1; i < n; ++i) {
    // Null layers may therefore only form an unbroken run at the top of the profile.
    if (is_null(i) && !is_null(i - 1)) return pc::kNullBelowMaterial;
  }

  double total = 0.0;
  for (int i = 0; i < n; ++i) total = total + layers.thickness[i];
  // A pile exactly as long as the total thickness passes.
  if (pile_length > total) return pc::kPileLongerThanProfile;

  // Scanning downwards, a submerged layer must never be followed by a dry one.
  for (int i = 1; i < n; ++i) {
    if (layers.water_state[i] == model::WaterState::kDry &&
        layers.water_state[i - 1] == model::WaterState::kSubmerged) {
      return pc::kDryBelowSubmerged;
    }
  }
  return pc::kOk;
}

}  // namespace borvane::engine
