#pragma once

// Cell texts of the two input summary windows ("Pile Input Parameter Summary", "Rock Layer Input
// Parameter Summary"). Plain C++ (no Qt, no kit): numbers go through the kit's conversion of format/
// (ten asterisks when a value does not fit, is NaN or infinite).
//
// Pile summary: 13 rows. A value is the number written by its descriptor, left-adjusted and without
// trailing blanks; "-" where the pile's section type gives the row no value.
// Layer summary: 31 rows per layer. A value keeps the leading blanks of its descriptor and loses its
// trailing blanks, at most kLayerSummaryWidth characters (the layer's name whole); "-" where the layer's
// model has no value.

#include <array>
#include <cstddef>
#include <string>

#include "model/project.h"

namespace borvane::results {

inline constexpr int kPileSummaryRows = 13;
inline constexpr int kLayerSummaryRows = 31;
inline constexpr std::size_t kLayerSummaryWidth = 100;

using PileSummaryTexts = std::array<std::string, kPileSummaryRows>;
using LayerSummaryTexts = std::array<std::string, kLayerSummaryRows>;

// Captions of the value rows (column 2) of the pile summary.
void fill_pile_summary_captions(PileSummaryTexts& captions);
// Values of the pile summary (column 3): reads project.pile only.
void fill_pile_summary_values(const model::Project& project, PileSummaryTexts& values);

// Captions of the value rows (column 2) of the layer summary.
void fill_layer_summary_captions(LayerSummaryTexts& captions);
// The 31 values of layer `layer` (1-based); 31 "-" for a layer outside 1..min(layer_count, 50).
// Reads project.layers and the pile's installation type (which names LayerType 2).
void fill_layer_summary_column(const model::Project& project, LayerSummaryTexts& values, int layer);
// The same, with the buffer and the layer number the other way round.
void fill_layer_summary_column(const model::Project& project, int layer, LayerSummaryTexts& values);

// Caption of a layer's column: "Layer No" and the number in two characters ("Layer No 3").
std::string layer_summary_header(int layer);

}  // namespace borvane::results
