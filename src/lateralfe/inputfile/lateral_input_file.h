#pragma once

#include <cstdint>
#include <string>

#include "model/debug_sink.h"
#include "model/project.h"
#include "model/results.h"
#include "projectfile/file_status.h"

// The lateral input text file: the input of a lateral pile analysis as fixed-format text lines, and
// the comparison of such a file with the project in memory.
//
// Layout, one record per line, every field at the start of its line (the rest of a line is not
// read). Iw: an integer right-aligned in w columns; R: a real in a 24-column field ("(ES24.14)"; a
// field without a point has 14 implied decimals); several R on one line follow each other; A64 and
// A256: a text of 64 or 256 columns, padded with blanks. Header and marker lines are not read.
//   header; marker; A64 project title, job number, design engineer, client, date, description;
//   marker; I3 maximum load steps; I3 maximum iterations per step; R maximum head displacement (m);
//   R convergence tolerance; R initial load step; I3 element count; I1 unit system;
//   marker; I1 installation type; I1 section type; the section line by section type (1, 3: d1;
//   2, 5: d1 d2; 4: d1 d2 d3 d4; 6: d1, perimeter, gross area, second moment; other types no line);
//   one R per line: Young's modulus, second moment, length, surface angle, batter angle, top level;
//   I1 plastic-section flag; I2 segment count; per segment one line R length, R stiffness or
//   plastic moment; I1 head connection; for a partially restrained head (2) R rotational spring;
//   marker; I2 layer count; per layer A256 name, I2 water state, R thickness, I2 layer type, one
//   line of eight R parameters;
//   marker; I1 load type; when it is not 1 (cyclic) I5 cycle count; one line of three R head loads;
//   I2 no-distributed-loads flag; when it is not 1: I3 row count and per row one line I4 node,
//   R shear, R moment; I2 no-group-effects flag; when it is not 1 one R p-multiplier per layer;
//   marker; per layer I10 colour and one line of three I3 (default stiffness, strength, p-y
//   parameters); I3 selected node count; one I3 node number per line.
namespace borvane::lateralfe {

struct LateralFileComparison {
  // LateralInputFileCheck code of the first item that differs, 0 when every item agrees, -1 when
  // the file could not be read to the end of its compared items (status says where).
  std::int32_t code = 0;
  projectfile::FileStatus status;
};

// Reads the file at path (read-only, once, at most 16 MiB; LF or CR LF line ends) item by item in
// the layout's order and compares each with the project: texts padded to their width, integers
// exactly, reals as differing when |f - m| > 0.001 |m| (a model value that is not finite always
// differs), the layer parameters by the parameter measure (relative above 1e-5, absolute below).
// The first difference ends the comparison with its code and nothing changed. Conditional lines
// follow the file's own values, which equal the project's by then. Only after a full match are the
// selected nodes read; when they all read (count 0..301, numbers 1..301) they replace
// project.selected_tz_nodes. head_curve.point_count is the maximum number of load steps.
// Writes debug lines to sink: the file's and the project's title texts; per layer parameter
// "PyParaB", "PyPara" and "DLT" ("(ES24.14)"); per layer the file's and the project's default
// flags ("DefaultStiffnessB", "DefaultStrengthB", "DefaultPYParaB", "DefaultStiffness",
// "DefaultStrength", "DefaultPYPara").
// Failures (code -1, project unchanged): a missing or unreadable file or a folder (kOpen), a file
// that ends early (kEndOfFile), a field that does not convert (kFormat), a count or node number
// outside its limit (kLimit), each naming its line.
[[nodiscard]] LateralFileComparison compare_with_lateral_input_file(const std::string& path,
                                                                    model::Project& project,
                                                                    const model::HeadCurve& head_curve,
                                                                    const model::DebugSink& sink = {});

}  // namespace borvane::lateralfe
