#pragma once

// The input echo: a labelled, column-aligned text report of the project input ("New.DAT"), meant
// for reading in a fixed-pitch viewer and never read back.

#include <string>
#include <vector>

#include "model/project.h"

namespace borvane::axialfe::views {

// File name of the echo, written into the program's folder for generated files.
inline constexpr const char* kInputEchoFileName = "New.DAT";

// The echo's lines (without terminators) of the title, option, pile, layer and load inputs. Reads
// only the input records of `project`; both layer tables run over min(LayerNo, 50) layers (none for
// 0 or less). A layer whose pair of layer type and strength input, or whose model code, the tables
// do not hold gets no row; the rows keep their layer numbers. Control characters in titles and
// names are written as blanks, so a record stays one line. Numbers too wide for their fields show
// as asterisks.
std::vector<std::string> input_echo_lines(const model::Project& project);

// The lines joined, each ended by LF: the bytes of the file.
std::string input_echo_text(const model::Project& project);

}  // namespace borvane::axialfe::views
