#pragma once

#include <string>

#include "model/debug_sink.h"
#include "model/project.h"
#include "projectfile/file_status.h"

// The title file of the lateral program: five of the project's title texts in fixed-width records.
namespace borvane::lateralfe {

// Record widths (bytes) of the title file, in file order: project title, job number, date, design
// engineer, description. The client is not written.
inline constexpr std::size_t kTitleRecordWidths[5] = {128, 128, 128, 128, 512};
inline constexpr std::size_t kTitleFileSize = 1024;

// The 1024 bytes of the file: each text (cut to its 64 characters) filled with blanks to the width
// of its record; no header, separators or terminators.
std::string title_file_bytes(const model::ProjectTitle& title);

// Writes title_file_bytes to path (blanks around the path are ignored) through a temporary file that
// replaces any old file only when complete. A blank path or a failed write returns a failure status
// with the reason and leaves any old file whole. Debug lines: for each of the five texts, the text
// blank-filled to 64 characters and then "NWRITTEN" with the byte count of the last record, 512 after
// a successful write and -1 after a failure.
[[nodiscard]] projectfile::FileStatus write_title_file(const model::ProjectTitle& title,
                                                       const std::string& path,
                                                       const model::DebugSink& debug = {});

}  // namespace borvane::lateralfe
