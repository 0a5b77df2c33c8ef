#pragma once

// The pile-and-load panel (dialog 124, pane 1 of the workspace) and its section page.
//
// The panel keeps the pile a circular rock socket: the filler sets the installation type to rock socket
// and the section page sets the section type to circular; other section types reach the model only from a
// stored project, and the engine still computes them.

#include <vector>

#include "input/field_reading.h"
#include "kit/kit.h"
#include "model/program_state.h"
#include "model/project.h"

namespace borvane::input {

// Model to panel. Writes the model: installation type 2 and, unless the section is user defined, the
// perimeter, gross area and second moment of the stored section's dimensions.
void fill_pile_page(model::Project& project);
// Lays out the circular section page: section type 1 into the model, captions by the unit system, d1 into
// the diameter field, and the circular sketch.
void setup_section_page(model::Project& project);
// A section radio was clicked: the same type sets the diameter from d1; another type puts in that type's
// default dimensions and lays out its fields.
void change_section_type(model::Project& project);
// The installation-type list changed (the panel keeps it disabled): stores the type, resets the section
// radios to circular and the layer methods for the new type. The load, length and level fields keep
// their values.
void change_pile_type(model::Project& project, model::ProgramState& state);

// Panel to model on Apply, in this order. read_pile_page reads installation and section type, Young's
// modulus, length, top level, load direction and design load; under StoreMode::refuse it also checks the
// section fields that read_pile_section_dimensions will store, so that Apply stores all or nothing.
// read_pile_section_dimensions stores d1..d4 by the model's section type (pipe wall rule included) and
// the diameter d1. Each returns whether it stored (see field_reading.h).
[[nodiscard]] bool read_pile_page(model::Project& project, StoreMode mode);
[[nodiscard]] bool read_pile_section_dimensions(model::Project& project, StoreMode mode);

// True when the panel shows an input the model does not hold yet: a number typed and not applied, or a
// Loading Type chosen and not applied. Leaving the project (New, Open, a recent file, Exit) asks about it
// as about the model's own changes, and a run applies it first. False while the panel is not loaded.
bool pile_page_has_unapplied_edits(const model::Project& project);

// The fields and labels of dialog 124 this module uses, for the resource check.
const std::vector<kit::FieldUse>& pile_page_field_uses();

}  // namespace borvane::input
