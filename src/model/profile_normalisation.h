#pragma once

// The two write-backs the ground-profile picture has always made to the model, as a model step of their
// own: the application runs it before each profile drawing, so that every view reads a const model.

#include <algorithm>
#include <cstdint>

#include "model/codes.h"
#include "model/lateral_input_edit.h"
#include "model/limits.h"
#include "model/program_state.h"
#include "model/project.h"

namespace borvane::model {

// White, packed r + 256 g + 65536 b.
inline constexpr std::int32_t kNullLayerColour = 0xFFFFFF;

// Every null layer among the layers drawn (1..LayerNo, clamped to the table) stores white as its colour;
// with PileSectionInfo on, the pile's diameter takes the first section dimension. Reads flags; writes
// LayerTable.colour and PileData.diameter only.
inline void normalise_for_profile(Project& project, const DisplayFlags& flags) {
  whiten_null_layers(project.layers);
  if (flags.pile_section_info == 1) project.pile.diameter = project.pile.section_dim[0];
}

}  // namespace borvane::model
