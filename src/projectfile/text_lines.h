#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "format/edit_descriptor.h"
#include "format/field_input.h"
#include "projectfile/file_status.h"

// Reading formatted text files line by line: the project's text twin and the lateral input file.
// Lines end in LF or CR LF; a last line without LF counts. Every read takes the next line, the
// first failure is kept with its 1-based line number, and after a failure nothing more is read.
namespace borvane::projectfile {

// No legitimate text file of the program comes near this size; only its first part is looked at.
inline constexpr std::size_t kMaxTextFileSize = 16u << 20;

// Reads the file at path read-only, at most kMaxTextFileSize bytes. A file cut by the limit loses
// its last partial line, so that no field is read half. A missing file, a folder or a file that
// cannot be read gives a kOpen status.
FileStatus read_text_file(const std::string& path, std::string& out);

// The lines of text, without their LF and a CR before it.
std::vector<std::string_view> split_text_lines(std::string_view text);

class TextLineReader {
 public:
  explicit TextLineReader(std::string_view text) : lines_(split_text_lines(text)) {}

  // The next line; at the end of the text a kEndOfFile status naming what the line should hold.
  bool next(std::string_view& line, std::string_view what);
  // The first width characters of the next line, padded with blanks.
  bool text(std::string_view what, std::size_t width, std::string& out);
  // out.size() consecutive fields of descriptor d from column 1 of the next line; out is written
  // only when every field reads (a kFormat status otherwise).
  bool values(std::string_view what, const format::EditDescriptor& d, std::span<double> out);
  bool values(std::string_view what, const format::EditDescriptor& d, std::span<std::int32_t> out);
  // One integer of descriptor d on the next line that must lie in low..high (a kLimit status).
  bool count(std::string_view what, const format::EditDescriptor& d, std::int32_t& out, int low,
             int high);

  // Failures found by the caller in the line last read.
  void fail_format(std::string_view what, format::ReadStatus status, int column);
  void fail_limit(std::string_view what, std::int64_t value, int low, int high);

  bool ok() const { return status_.ok(); }
  const FileStatus& status() const { return status_; }
  std::int32_t lines_read() const { return line_; }

 private:
  std::vector<std::string_view> lines_;
  std::int32_t line_ = 0;  // lines read so far
  FileStatus status_;
};

}  // namespace borvane::projectfile
