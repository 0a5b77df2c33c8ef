/*
 * Builds the lateral program's title file in memory and writes it to disk. title_file_bytes lays
 * five texts of the project title end to end, each cut to model::kTitleWidth and blank-filled to
 * its record width. write_title_file trims the path, writes those bytes atomically and then logs
 * every text with the outcome.
 */
#include "lateralfe/tools/title_file.h"

#include <array>

#include "model/limits.h"
#include "projectfile/file_io.h"

namespace borvane::lateralfe {

namespace {
std::string blank_filled(const std::string& text, std::size_t width) {
  // The text is cut first and then blank-filled, so a text longer than kTitleWidth loses its tail
  // even when the record is wider.
  std::string out = text.substr(0, std::min(text.size(), model::kTitleWidth));
  out.resize(width, ' ');
  return out;
}

// The pointers refer into title and must not outlive it; their order matches kTitleRecordWidths.
std::array<const std::string*, 5> written_texts(const model::ProjectTitle& title) {
  return {&title.project_title, &title.job_number, &title.date, &title.design_engineer,
          &title.description};
}

std::string trim_blanks(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // An all-blank string gives the empty string; for example "  a b " gives "a b".
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}
}  // namespace

std::string title_file_bytes(const model::ProjectTitle& title) {
  std::string bytes;
  bytes.reserve(kTitleFileSize);
  const auto texts = written_texts(title);
  for (std::size_t i = 0; i < texts.size(); ++i) bytes += blank_filled(*texts[i], kTitleRecordWidths[i]);
  return bytes;
}

projectfile::FileStatus write_title_file(const model::ProjectTitle& title, const std::string& path,
                                         const model::DebugSink& debug) {
  const std::string name = trim_blanks(path);
  projectfile::FileStatus status =
      name.empty() ? projectfile::FileStatus::failure(projectfile::FileStatus::Code::kOpen,
                                                      "No file name was given for the title file.")
                   : projectfile::write_file_atomically(name, title_file_bytes(title));
  // This one value is logged after each of the five texts: 512, the last record's width, on
  // success and -1 on failure.
  const int last_record = status.ok() ? static_cast<int>(kTitleRecordWidths[4]) : -1;
  for (const std::string* text : written_texts(title)) {
    debug.text(blank_filled(*text, model::kTitleWidth));
    debug.integer("NWRITTEN", last_record);
  }
  return status;
}

}  // namespace borvane::lateralfe
