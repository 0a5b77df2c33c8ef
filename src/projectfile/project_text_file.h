#pragma once

#include <string>
#include <string_view>

#include "model/project.h"
#include "projectfile/file_status.h"

// The text twin of the project file (extension DAT): the input model in readable fixed-format lines,
// one record per line, LF line ends. It holds the rock-mass default switch (Kulhawy and Carter
// method only), which the binary file lacks, and lacks the unit system, the results state and all
// results; its reals carry 15 significant digits.
namespace borvane::projectfile {

inline constexpr const char* kProjectTextHeader = "Borvane 2015.03.08";

// The lines of the twin. Refuses, with out untouched, a model whose counts the file could not hold
// (kLimit, as the binary writer does) and a model with a value the twin cannot hold so that it
// reads back (kFormat, naming the item): a non-finite real, a real whose 15 rounded digits lie
// beyond the largest double, a code too wide for its field. Control characters in titles and layer
// names are written as blanks so that one record stays one line.
FileStatus format_project_text(const model::Project& project, std::string& out);

// Formats as above and writes the text atomically to path.
FileStatus write_project_text_file(const std::string& path, const model::Project& project);

// Reads a twin into project. Fields the twin does not hold keep their values (the unit system, the
// plugged-toe switch, the net area, the p-multipliers, the lateral inputs); the pile width is set
// to the first section dimension. Nothing is changed unless the whole twin reads: a number that does
// not convert, an early end or a count outside its limit (elements 1..300, layers 0..50, selected
// nodes 0..301, node numbers 1..301) gives a status with the line number. Short lines read as if
// padded with blanks; whatever follows the last field of a line is ignored; CRLF line ends are
// accepted.
FileStatus parse_project_text(std::string_view text, model::Project& project);
FileStatus read_project_text_file(const std::string& path, model::Project& project);

}  // namespace borvane::projectfile
