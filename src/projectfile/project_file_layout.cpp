#include "projectfile/project_file_layout.h"

#include <cstring>
#include <string>

namespace borvane::projectfile::layout {

namespace {

using walk::Item;
using walk::Limits;

FileStatus limit_failure(const std::string& what, std::int64_t value, Limits limits,
                         std::int64_t offset) {
  // offset < 0: the model is being written; otherwise the file is being read.
  std::string text = offset < 0 ? "The project has " + what + " of " + std::to_string(value)
                                : "The project file holds " + what + " of " + std::to_string(value) +
                                      " at byte " + std::to_string(offset);
  text += "; it must lie between " + std::to_string(limits.low) + " and " +
          std::to_string(limits.high);
  return FileStatus::failure(FileStatus::Code::kLimit, std::move(text), offset);
}

FileStatus cut_short(const char* what, const ByteReader& r) {
  const auto at = static_cast<std::int64_t>(r.offset());
  const auto end = at + static_cast<std::int64_t>(r.remaining());
  return FileStatus::failure(FileStatus::Code::kEndOfFile,
                             "The project file is cut short: " + std::string(what) + " at byte " +
                                 std::to_string(at) + " runs past its end at byte " +
                                 std::to_string(end),
                             at);
}

// Writes each field to a sink: a ByteWriter, or a ByteCounter that only adds up the sizes.
template <class Sink>
class Write {
 public:
  static constexpr bool kStores = false;
  explicit Write(Sink& out) : out_(out) {}

  void marker(const Item&, std::string_view text, std::size_t width) { out_.text(text, width); }
  void field(const Item&, std::int32_t v) { out_.int32(v); }
  void field(const Item&, double v) { out_.real(v); }
  void text(const Item&, const std::string& v, std::size_t width) { out_.text(v, width); }
  int count(const Item&, std::int32_t v, Limits) {
    out_.int32(v);
    return v;
  }
  void compared(const Item&, double) {}

 private:
  Sink& out_;
};

class ByteCounter {
 public:
  void int32(std::int32_t) { size_ += 4; }
  void real(double) { size_ += 8; }
  void text(std::string_view, std::size_t width) { size_ += width; }
  std::size_t size() const { return size_; }

 private:
  std::size_t size_ = 0;
};

// Checks every count against its limits, as the writer must before it writes a byte.
class CheckCounts {
 public:
  static constexpr bool kStores = false;

  void marker(const Item&, std::string_view, std::size_t) {}
  template <class T>
  void field(const Item&, const T&) {}
  void text(const Item&, const std::string&, std::size_t) {}
  int count(const Item& item, std::int32_t v, Limits limits) {
    if (!status_.ok()) return 0;
    if (limits.holds(v)) return v;
    status_ = limit_failure(item.what, v, limits, -1);
    return 0;
  }
  void compared(const Item&, double) {}

  const FileStatus& status() const { return status_; }

 private:
  FileStatus status_;
};

// Reads the fields in order and records the first failure with its byte offset; after a failure it
// reads nothing more.
class Read {
 public:
  static constexpr bool kStores = true;
  explicit Read(ByteReader& r) : r_(r) {}

  // The header and the markers are skipped by their widths; their letters are never checked.
  void marker(const Item& item, std::string_view, std::size_t width) {
    if (status_.ok()) check(r_.skip(width), item.what);
  }
  void field(const Item& item, std::int32_t& v) {
    if (status_.ok()) check(r_.int32(v), item.what);
  }
  void field(const Item& item, double& v) {
    if (status_.ok()) check(r_.real(v), item.what);
  }
  void text(const Item& item, std::string& v, std::size_t width) {
    if (status_.ok()) check(r_.text(width, v), item.what);
  }
  int count(const Item& item, std::int32_t& v, Limits limits) {
    if (!status_.ok()) return 0;
    const auto at = static_cast<std::int64_t>(r_.offset());
    if (!check(r_.int32(v), item.what)) return 0;
    if (limits.holds(v)) return v;
    status_ = limit_failure(item.what, v, limits, at);
    return 0;
  }
  void compared(const Item&, double) {}

  const FileStatus& status() const { return status_; }

 private:
  bool check(bool ok, const char* what) {
    if (!ok) status_ = cut_short(what, r_);
    return ok;
  }

  ByteReader& r_;
  FileStatus status_;
};

// Checks that a block follows without reading its values: consecutive fields of one label are one
// block, skipped by its size, so a block cut short is reported at its start. Counts are read and
// checked.
class SkipBlocks {
 public:
  static constexpr bool kStores = false;
  explicit SkipBlocks(ByteReader& r) : r_(r) {}

  template <class T>
  void field(const Item& item, const T&) {
    if (pending_what_ != nullptr && std::strcmp(pending_what_, item.what) != 0) flush();
    pending_what_ = item.what;
    pending_ += sizeof(T);
  }
  int count(const Item& item, std::int32_t, Limits limits) {
    flush();
    if (!status_.ok()) return 0;
    const auto at = static_cast<std::int64_t>(r_.offset());
    std::int32_t v = 0;
    if (!r_.int32(v)) {
      status_ = cut_short(item.what, r_);
      return 0;
    }
    if (limits.holds(v)) return v;
    status_ = limit_failure(item.what, v, limits, at);
    return 0;
  }
  void compared(const Item&, double) {}

  // Checks the last block; the status of the whole walk.
  const FileStatus& finish() {
    flush();
    return status_;
  }

 private:
  void flush() {
    if (pending_what_ != nullptr && status_.ok() && !r_.skip(pending_))
      status_ = cut_short(pending_what_, r_);
    pending_what_ = nullptr;
    pending_ = 0;
  }

  ByteReader& r_;
  const char* pending_what_ = nullptr;
  std::size_t pending_ = 0;
  FileStatus status_;
};

}  // namespace

FileStatus check_counts(const model::Project& project, std::int32_t results_state,
                        const model::Results& results) {
  CheckCounts check;
  walk_input(check, project, results_state);
  if (check.status().ok() && results_state == 1)
    walk_results(check, results, model::node_count(project.options.element_count));
  return check.status();
}

void write_input(ByteWriter& w, const model::Project& project, std::int32_t results_state) {
  Write<ByteWriter> write(w);
  walk_input(write, project, results_state);
}

void write_results(ByteWriter& w, std::int32_t element_count, const model::Results& results) {
  Write<ByteWriter> write(w);
  walk_results(write, results, model::node_count(element_count));
}

std::size_t file_size(const model::Project& project, std::int32_t results_state,
                      const model::Results& results) {
  ByteCounter counter;
  Write<ByteCounter> write(counter);
  walk_input(write, project, results_state);
  if (results_state == 1) {
    walk_results(write, results, model::node_count(project.options.element_count));
  }
  return counter.size();
}

FileStatus read_input(ByteReader& br, StoredInput& stored) {
  Read read(br);
  walk_input(read, stored.project, stored.results_state);
  return read.status();
}

FileStatus check_results(ByteReader br, std::int32_t element_count, const model::Results& results) {
  SkipBlocks skip(br);
  walk_results(skip, results, model::node_count(element_count));  // N checked against 1..300
  return skip.finish();
}

FileStatus read_results(ByteReader& br, std::int32_t element_count, model::Results& results) {
  Read read(br);
  walk_results(read, results, model::node_count(element_count));  // N checked against 1..300
  return read.status();
}

}  // namespace borvane::projectfile::layout
