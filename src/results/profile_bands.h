#pragma once

// Geometry of the profile picture: the plot range and the layer bands in plot units (x from -50 to 50,
// y the level in m, or ft in English units). One geometry for the picture with and without resistance
// curves and for the hit test of a click. Plain C++: no Qt, no kit.
//
// Coordinates are single precision, as the picture computes them; sums of thicknesses are accumulated in
// double precision and converted before use.

#include <vector>

#include "model/project.h"

namespace borvane::results {

inline constexpr float kProfileXMin = -50.0f;
inline constexpr float kProfileXMax = 50.0f;
inline constexpr float kBandLeft = kProfileXMin + 7.5f;   // -42.5
inline constexpr float kBandRight = kProfileXMax - 5.0f;  // 45

struct ProfileBand {
  int layer = 0;       // 1-based layer number
  float upper = 0.0f;  // level of the band's upper edge
  float lower = 0.0f;  // level of its lower edge (the profile bottom for the last layer)
  float thickness = 0.0f;   // ti
  float depth_sum = 0.0f;   // Ti, thicknesses of layers 1..i
};

struct ProfileGeometry {
  int layer_count = 0;  // layers drawn: LayerNo limited to 0..50
  float t0 = 0.0f;      // pile head level
  float length = 0.0f;  // L
  float depth = 0.0f;   // D, sum of the thicknesses
  float bottom = 0.0f;  // B
  float height = 0.0f;  // H = T0 - B; 1 when the profile has no usable height
  float y_top = 0.0f;     // Y1 = T0 + 0.16 H / 0.8
  float y_bottom = 0.0f;  // Y0 = B - 0.04 H / 0.8
  float range = 0.0f;     // R = Y1 - Y0
  float toe = 0.0f;       // T0 - L
  std::vector<ProfileBand> bands;
};

// The profile's plot range and bands. Damaged values never give a NaN or an empty range: a non-finite
// level or length counts as 0, a layer count above 50 as 50 and below 1 as no layers, and a height that
// is not positive and finite as 1 (the bottom then lies 1 below the head); band edges that are not finite
// fall back to the bottom.
ProfileGeometry profile_bands(const model::Project& project);

// The layer whose band contains (x, y) (plot units of the profile), the upper layer on a shared edge;
// 0 when the point lies in no band.
int find_layer_at_point(const model::Project& project, float x, float y);

}  // namespace borvane::results
