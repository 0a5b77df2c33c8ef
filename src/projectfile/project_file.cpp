/*
 * Turns a project and its results into the bytes of the binary project file and back, and saves or
 * reads such files by path. Saving checks every count first and encodes into a buffer. Only then
 * are the bytes handed to an atomic write or, with the text twin, to a paired write. Reading loads
 * at most max_project_file_size bytes and decodes them over a copy of the model, checking a
 * results block before reading it. Only then is the copy moved into the caller's project.
 */
#include "projectfile/project_file.h"

#include <algorithm>
#include <memory>

#include "model/settlement_methods.h"
#include "projectfile/byte_codec.h"
#include "projectfile/file_io.h"
#include "projectfile/project_file_layout.h"
#include "projectfile/project_text_file.h"

namespace borvane::projectfile {

std::size_t max_project_file_size() {
  // Every count at its limit, the longest settlement-method block and section record, with results.
  static const std::size_t largest = [] {
    using namespace model;
    auto project = std::make_unique<Project>();
    project->options.element_count = kMaxElements;
    project->layers.layer_count = kMaxLayers;
    project->selected_tz_nodes.node_count = kMaxNodes;
    auto results = std::make_unique<Results>();
    results->head_curve.point_count = kHeadCurveCapacity;
    std::size_t size = 0;
    // Which option fields and section values the file holds depends on the settlement method and
    // the section type, so every pair is sized and the largest kept, with every count at its
    // limit.
    for (const SettlementMethod& method : kSettlementMethods)
      for (std::int32_t section = SectionType::kCircular; section <= SectionType::kUserDefined;
           ++section) {
        project->options.socket_method = method.code;
        project->pile.section_type = section;
        size = std::max(size, layout::file_size(*project, 1, *results));
      }
    return size;
  }();
  return largest;
}

FileStatus encode_project_file(const model::Project& project, std::int32_t results_state,
                               const model::Results& results, std::string& out) {
  FileStatus status = layout::check_counts(project, results_state, results);
  if (!status.ok()) return status;
  ByteWriter w;
  // With results the buffer is reserved for the largest possible file; 32768 is only a starting
  // reservation for the input part.
  w.reserve(results_state == 1 ? max_project_file_size() : 32768);
  layout::write_input(w, project, results_state);
  if (results_state == 1) layout::write_results(w, project.options.element_count, results);
  out = w.take();
  return status;
}

FileStatus write_project_file(const std::string& path, const model::Project& project,
                              std::int32_t results_state, const model::Results& results) {
  std::string bytes;
  FileStatus status = encode_project_file(project, results_state, results, bytes);
  if (!status.ok()) {
    status.message = "Cannot write \"" + path + "\": " + status.message;
    return status;
  }
  return write_file_atomically(path, bytes);
}

FileStatus save_project_pair(const std::string& path, const std::string& twin_path,
                             const model::Project& project, std::int32_t results_state,
                             const model::Results& results, std::string& failed_path) {
  std::string twin;
  std::string bytes;
  // failed_path is set before each encoding, so a refusal names the file whose contents could not
  // be made: the twin's text first, then the binary file.
  failed_path = twin_path;
  FileStatus status = format_project_text(project, twin);
  if (status.ok()) {
    failed_path = path;
    status = encode_project_file(project, results_state, results, bytes);
  }
  if (!status.ok()) {
    status.message = "Cannot write \"" + failed_path + "\": " + status.message;
    return status;
  }
  return write_file_pair(PairedFile{twin_path, twin}, PairedFile{path, bytes}, failed_path);
}

FileStatus decode_project_file(std::span<const unsigned char> bytes, model::Project& project,
                               std::int32_t& results_state, model::Results& results) {
  ByteReader r(bytes);
  auto stored = std::make_unique<layout::StoredInput>();
  // Decoding goes into a copy of the caller's project, so fields the file does not hold keep their
  // values and a failed read leaves the caller's model as it was.
  stored->project = project;
  FileStatus status = layout::read_input(r, *stored);
  if (!status.ok()) return status;

  const std::int32_t element_count = stored->project.options.element_count;
  if (stored->results_state == 1) {
    // Check the whole block first, so that reading it into the live results cannot fail halfway.
    // Only the nodes and points that the file holds are replaced; the rest keep their values.
    status = layout::check_results(r, element_count, results);
    if (!status.ok()) return status;
    status = layout::read_results(r, element_count, results);
    if (!status.ok()) return status;  // not reached: the block was checked
  }
  project = std::move(stored->project);
  results_state = stored->results_state;
  // The analysed length follows the pile length just read, whether or not the file held a results
  // block.
  results.capacity.analysed_pile_length = project.pile.length;
  return status;
}

FileStatus read_project_file(const std::string& path, model::Project& project,
                             std::int32_t& results_state, model::Results& results) {
  std::string bytes;
  FileStatus status = read_file_bytes(path, max_project_file_size(), bytes);
  if (!status.ok()) return status;
  status = decode_project_file(
      std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), project,
      results_state, results);
  // A decoding failure gains the quoted path before its message; a failure of read_file_bytes is
  // returned as it came.
  if (!status.ok()) status.message = "\"" + path + "\": " + status.message;
  return status;
}

}  // namespace borvane::projectfile
