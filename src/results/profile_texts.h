#pragma once

// Texts of the profile picture: layer labels and numbers, pile length, load and the pile description.
// Plain C++ (no Qt, no kit): numbers go through the kit's number conversion of format/ (ten asterisks
// when a value does not fit), then lose their leading and trailing blanks. CR (character 13) separates
// the lines of a multi-line text. Unit captions: AnalysisOptions.units 1 the SI caption, anything else the
// English one; the numbers are never converted. Layer numbers i are 1-based.

#include <string>

#include "model/program_state.h"
#include "model/project.h"

namespace borvane::results {

inline constexpr char kCr = '\r';

// Up to three lines (name, strength, analysis model), each switched by its display flag; "" when all off.
std::string profile_layer_label(const model::Project& project, const model::DisplayFlags& flags, int i);
// "Analysis Model: ..." of a layer model code; "" for a code outside the table.
std::string profile_model_text(int code);
// "UCS = 2.500 (MPa)" and the like; the bare number for a layer or input type outside the table.
std::string profile_strength_text(const model::Project& project, int i);
// "Layer No " + i in three columns + " #".
std::string profile_layer_number_text(int i);
std::string profile_pile_length_text(const model::Project& project);
std::string profile_load_text(const model::Project& project);
// Pile type, section dimensions, section name and settlement method, joined with CR; an unknown section
// type or method contributes no line.
std::string profile_pile_description(const model::Project& project);

// The legend and axis captions of the resistance curves.
std::string profile_total_resistance_caption(const model::Project& project);
std::string profile_shaft_resistance_caption(const model::Project& project);
std::string profile_end_bearing_caption(const model::Project& project);
std::string profile_axial_resistance_caption(const model::Project& project);

// A number written with the descriptor by the kit's conversion, without leading and trailing blanks.
std::string profile_number(double value, const char* descriptor);

}  // namespace borvane::results
