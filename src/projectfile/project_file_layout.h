#pragma once

#include <cstdint>

#include "model/project.h"
#include "model/results.h"
#include "projectfile/byte_codec.h"
#include "projectfile/project_file.h"
#include "projectfile/file_status.h"

// The layout of the binary project file, shared by the writer, the reader and the comparison.
// Internal to this folder.
namespace borvane::projectfile::layout {

// Section markers; their bytes are written but never checked on reading.
inline constexpr std::string_view kTitleMarker = "Title";
inline constexpr std::string_view kOptionMarker = "Option";
inline constexpr std::string_view kPileMarker = "Pile";
inline constexpr std::string_view kSoilMarker = "Soil";
inline constexpr std::string_view kLoadMarker = "Load";
inline constexpr std::string_view kGuiMarker = "GUI";

// What the input part of a file holds, read over a copy of the model so that the fields the file
// does not hold keep their values.
struct StoredInput {
  model::Project project;
  // Second moment of area from the section values of a user-defined section (type 6); the value
  // after Young's modulus goes to project.pile.inertia.
  double section_inertia = 0.0;
  std::int32_t results_state = 0;
};

// Counts the file must respect, checked by the writer before it writes and by the reader as it reads.
FileStatus check_counts(const model::Project& project, std::int32_t results_state,
                        const model::Results& results);

void write_input(ByteWriter& w, const model::Project& project, std::int32_t results_state);
void write_results(ByteWriter& w, std::int32_t element_count, const model::Results& results);

// Reads the input part, up to and including the stored ResultsState, into stored. The section
// values of type 6 go to both the section dimensions 2 to 4 and the perimeter, gross area and second
// moment of PileData; the pile width is set to the stored first dimension.
FileStatus read_input(ByteReader& r, StoredInput& stored);

// Checks that a whole results block for nodes 1..element_count+1 follows, with its head-curve point
// count within 0..500, without storing anything; r is left where it was.
FileStatus check_results(ByteReader r, std::int32_t element_count);

// Reads the results block for nodes 1..element_count+1 into results.
FileStatus read_results(ByteReader& r, std::int32_t element_count, model::Results& results);

}  // namespace borvane::projectfile::layout
