#pragma once

#include <cstdint>

#include "model/project.h"

namespace borvane::engine {

// Checks the layer profile before a run and returns a model::ProfileCheckCode: 0 when the profile
// can be analysed, else the code of the first failing rule in the order 21 (only null layers, or
// none), 22 (null layers at least as thick as the pile is long), 23 (a null layer below one that
// is not null), 24 (pile longer than the profile), 25 (a dry layer below a submerged one).
// Comparisons are exact. Reads only layers 1..LayerNo (clamped to 0..50).
std::int32_t validate_layer_profile(const model::LayerTable& layers, double pile_length);

}  // namespace borvane::engine
