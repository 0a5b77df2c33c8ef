/*
 * Reads the text twin as lines and turns each line into values through a cursor that keeps the
 * current line number and the first failure. Callers load the file, split it into lines, then call
 * next, text, values or count in record order, and each call consumes one line. Once a failure is
 * stored, every later call returns false and the status keeps the first message, so a reader can
 * walk the whole record without checking each step.
 */
#include "projectfile/text_lines.h"

#include <type_traits>

#include "projectfile/file_io.h"

namespace borvane::projectfile {

FileStatus read_text_file(const std::string& path, std::string& out) {
  FileStatus status = read_file_bytes(path, kMaxTextFileSize, out);
  if (!status.ok()) return status;
  // A file that filled the size cap may end mid-line, so everything after the last LF is dropped
  // to keep only whole lines; a capped file with no LF at all reads as empty.
  if (out.size() == kMaxTextFileSize) {
    const auto last_lf = out.rfind('\n');
    out.resize(last_lf == std::string::npos ? 0 : last_lf + 1);
  }
  return status;
}

std::vector<std::string_view> split_text_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view l = text.substr(start, end - start);
    // Dropping one CR accepts CRLF ends; a final LF yields no empty trailing line, because the
    // loop stops once start reaches the end of the text.
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lines.push_back(l);
    start = end + 1;
  }
  return lines;
}

bool TextLineReader::next(std::string_view& line, std::string_view what) {
  if (!status_.ok()) return false;
  // line_ is the zero-based index of the next line, so the message names line_ + 1 as the missing
  // line.
  if (line_ >= static_cast<std::int32_t>(lines_.size())) {
    status_ = FileStatus::failure(FileStatus::Code::kEndOfFile,
                                  "The text file ends before line " + std::to_string(line_ + 1) +
                                      ", which should hold " + std::string(what),
                                  -1, line_ + 1);
    return false;
  }
  // After the increment, line_ is the one-based number of the line just read, which fail_format
  // and fail_limit report.
  line = lines_[static_cast<std::size_t>(line_++)];
  return true;
}

bool TextLineReader::text(std::string_view what, std::size_t width, std::string& out) {
  std::string_view l;
  if (!next(l, what)) return false;
  out = format::read_text(l, 1, static_cast<int>(width));
  return true;
}

namespace {

template <class T>
bool read_values(TextLineReader& r, std::string_view what, const format::EditDescriptor& d,
                 std::span<T> out) {
  std::string_view l;
  if (!r.next(l, what)) return false;
  format::ReadOutcome o;
  if constexpr (std::is_same_v<T, double>)
    o = format::read_reals(l, d, out);
  else
    o = format::read_integers(l, d, out);
  if (o.ok()) return true;
  r.fail_format(what, o.status, o.column);
  return false;
}

}  // namespace

bool TextLineReader::values(std::string_view what, const format::EditDescriptor& d,
                            std::span<double> out) {
  return read_values(*this, what, d, out);
}

bool TextLineReader::values(std::string_view what, const format::EditDescriptor& d,
                            std::span<std::int32_t> out) {
  return read_values(*this, what, d, out);
}

bool TextLineReader::count(std::string_view what, const format::EditDescriptor& d,
                           std::int32_t& out, int low, int high) {
  std::int32_t v = 0;
  if (!values(what, d, std::span<std::int32_t>(&v, 1))) return false;
  out = v;
  // out is stored even when it lies outside the limits: a count of 51 against 0..50 is kept, and
  // the walk still fails.
  if (v >= low && v <= high) return true;
  fail_limit(what, v, low, high);
  return false;
}

void TextLineReader::fail_format(std::string_view what, format::ReadStatus status, int column) {
  if (!status_.ok()) return;
  status_ = FileStatus::failure(FileStatus::Code::kFormat,
                                "Line " + std::to_string(line_) + " of the text file (" +
                                    std::string(what) + "), " +
                                    format::describe_read_error(status, column),
                                -1, line_);
}

void TextLineReader::fail_limit(std::string_view what, std::int64_t value, int low, int high) {
  if (!status_.ok()) return;
  status_ = FileStatus::failure(FileStatus::Code::kLimit,
                                "Line " + std::to_string(line_) + " of the text file holds " +
                                    std::string(what) + " of " + std::to_string(value) +
                                    "; it must lie between " + std::to_string(low) + " and " +
                                    std::to_string(high),
                                -1, line_);
}

}  // namespace borvane::projectfile
