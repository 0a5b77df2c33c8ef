#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/project.h"
#include "model/results.h"
#include "projectfile/file_status.h"

// The binary project file (extension BVN): a plain little-endian sequence of the input model in a
// fixed order, followed by the results of the last run when they are valid (results_state 1).
namespace borvane::projectfile {

// Header text at the start of every project file, padded with blanks to 256 bytes.
inline constexpr const char* kProjectFileHeader = "Borvane 2017.10.17";
inline constexpr std::size_t kHeaderWidth = 256;

// The largest file the layout allows (every count at its limit, with results); a reader never
// looks further.
std::size_t max_project_file_size();

// Encodes the project (and the results when results_state is 1) into bytes. Refuses, with a kLimit
// status and nothing written to out, a model whose counts the file could not hold: element count
// outside 1..300, layer count outside 0..50, selected node count outside 0..301 or a node number
// outside 1..301, head-curve point count outside 0..500.
FileStatus encode_project_file(const model::Project& project, std::int32_t results_state,
                               const model::Results& results, std::string& out);

// Encodes as above and writes the bytes atomically to path.
FileStatus write_project_file(const std::string& path, const model::Project& project,
                              std::int32_t results_state, const model::Results& results);

// Saves the project as a pair: the text twin at twin_path and the project file at path (with the
// results block when results_state is 1), written together by write_file_pair (twin renamed first,
// project file last). Both contents are encoded, and then both names checked, before a byte is
// written; a model either file cannot hold is refused. On failure failed_path names the file the failure
// concerns and both files hold what they held (the message says otherwise where a rollback failed).
FileStatus save_project_pair(const std::string& path, const std::string& twin_path,
                             const model::Project& project, std::int32_t results_state,
                             const model::Results& results, std::string& failed_path);

// Reads a project file into project, results_state and results, and sets the pile width to the
// stored first section dimension and the analysed pile length to the stored pile length. Fields
// the file does not hold keep their values; without a results block the result records keep theirs.
// Nothing is changed unless the whole file reads: a file that ends early or holds a count outside
// its limit is refused with a status naming the byte offset.
FileStatus read_project_file(const std::string& path, model::Project& project,
                             std::int32_t& results_state, model::Results& results);

// The same reader over bytes already in memory (bytes after the layout are ignored).
FileStatus decode_project_file(std::span<const unsigned char> bytes, model::Project& project,
                               std::int32_t& results_state, model::Results& results);

// Unsaved-changes comparison: 0 when the model equals the stored file, otherwise the
// ProjectFileCheck code of the first item that differs, and 1 when the file cannot be read (missing,
// unreadable, truncated, a count out of range). Reads only the input part, never the results, and
// changes nothing.
std::int32_t compare_with_project_file(const std::string& path, const model::Project& project);
std::int32_t compare_with_project_bytes(std::span<const unsigned char> bytes,
                                        const model::Project& project);

}  // namespace borvane::projectfile
