#pragma once

#include <array>
#include <cstdint>

// The ten colours of the grid windows (column and row backgrounds) and of new layers, numbered 1 to 10:
// colour n is kGridPalette[n - 1], packed r + 256 g + 65536 b.
namespace borvane::model {

constexpr std::int32_t pack_rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

inline constexpr std::array<std::int32_t, 10> kGridPalette = {
    pack_rgb(224, 244, 246), pack_rgb(236, 232, 156), pack_rgb(97, 245, 139),  pack_rgb(30, 228, 246),
    pack_rgb(242, 187, 100), pack_rgb(170, 170, 255), pack_rgb(244, 112, 72),  pack_rgb(203, 203, 152),
    pack_rgb(141, 90, 237),  pack_rgb(252, 90, 241)};

// Colour n (1..10) of the palette.
constexpr std::int32_t grid_palette(int n) { return kGridPalette[static_cast<std::size_t>(n - 1)]; }

}  // namespace borvane::model
