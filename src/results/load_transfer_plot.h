#pragma once

// The "Axial Load Transfer Plot" (dialog 145, picture field 1187): the axial force of the five load levels
// of the load distribution against elevation, from the pile head down to the toe, over the layer colours.

#include <array>
#include <vector>

#include "kit/graphics.h"
#include "kit/kit.h"
#include "model/project.h"
#include "model/results.h"

namespace borvane::results {

// Colour and marker of load level e = 1..5 (e/5 of the design load).
struct LoadLevelStyle {
  kit::Rgb colour;
  int marker;
};
inline constexpr std::array<LoadLevelStyle, 5> kLoadLevelStyles = {{
    {{255, 0, 0}, 13},    // filled square
    {{0, 215, 0}, 3},     // open square
    {{255, 107, 36}, 15}, // filled triangle
    {{255, 0, 255}, 4},   // open triangle
    {{0, 0, 255}, 14},    // filled circle
}};

// Draws the plot into the target: bands from PileData.top_level down over PileData.length, frame, the
// elevation and force axes, the title, the outer border, the five polylines, then the markers of each
// level at every node. The force scale is 1.25 x the largest |force| of the fifth level (50 when that is
// zero or not finite). Reads Results.load_distribution, PileData.top_level and length,
// AnalysisOptions.element_count and LayerTable; writes nothing of the model. N outside 1..300: no curves.
void draw_load_transfer_plot(const model::Project& project, const model::Results& results, kit::Target target);

// The dialog and field ids this view uses, for the resource check.
const std::vector<kit::FieldUse>& load_transfer_field_uses();

}  // namespace borvane::results
