#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/codes.h"
#include "projectfile/byte_codec.h"
#include "projectfile/file_io.h"
#include "projectfile/project_file.h"
#include "projectfile/project_file_layout.h"

namespace borvane::projectfile {

namespace {

namespace Check = model::ProjectFileCheck;

// Non-finite values: two NaNs are equal, a NaN against a number differs, an infinity equals only
// the same infinity.
bool non_finite_differs(double stored, double memory) {
  if (std::isnan(stored) || std::isnan(memory)) return !(std::isnan(stored) && std::isnan(memory));
  return stored != memory;
}

// Reals differ when they differ by more than a millionth of the value in memory; a 0 in memory
// equals only a stored 0.
bool real_differs(double stored, double memory) {
  if (!std::isfinite(stored) || !std::isfinite(memory)) return non_finite_differs(stored, memory);
  if (memory == 0.0) return stored != 0.0;
  return std::fabs(stored - memory) / std::fabs(memory) > 1e-6;
}

// Layer parameters: the relative rule above 1e-5 (signed, so a negative value takes the absolute
// rule), otherwise an absolute tolerance of 1e-6.
bool parameter_differs(double stored, double memory) {
  if (!std::isfinite(stored) || !std::isfinite(memory)) return non_finite_differs(stored, memory);
  if (memory > 1e-5) return std::fabs(stored - memory) / std::fabs(memory) > 1e-6;
  return std::fabs(stored - memory) > 1e-6;
}

// The compared fields of one side, in file order, with their item codes.
class Flatten {
 public:
  static constexpr bool kStores = false;
  enum class Rule { kExact, kReal, kParameter, kText };
  struct Entry {
    std::int32_t check;
    Rule rule;
    std::int32_t integer = 0;
    double real = 0.0;
    std::string_view text{};
  };

  void marker(const walk::Item&, std::string_view, std::size_t) {}
  void field(const walk::Item& item, std::int32_t v) {
    if (item.check != 0) entries.push_back({item.check, Rule::kExact, v});
  }
  void field(const walk::Item& item, double v) {
    if (item.check != 0)
      entries.push_back({item.check, item.parameter ? Rule::kParameter : Rule::kReal, 0, v});
  }
  // A text as a save writes it (cut to its width), trailing blanks not counting.
  void text(const walk::Item& item, const std::string& v, std::size_t width) {
    if (item.check != 0)
      entries.push_back({item.check, Rule::kText, 0, 0.0,
                         trim_trailing_blanks(std::string_view(v).substr(0, width))});
  }
  // A count outside its limits walks nothing: the stored count lies within them, so the two
  // already differ there.
  int count(const walk::Item& item, std::int32_t v, walk::Limits limits) {
    field(item, v);
    return limits.holds(v) ? v : 0;
  }
  void compared(const walk::Item& item, double v) { field(item, v); }

  std::vector<Entry> entries;
};

bool differs(const Flatten::Entry& stored, const Flatten::Entry& memory) {
  switch (stored.rule) {
    case Flatten::Rule::kExact:
      return stored.integer != memory.integer;
    case Flatten::Rule::kReal:
      return real_differs(stored.real, memory.real);
    case Flatten::Rule::kParameter:
      return parameter_differs(stored.real, memory.real);
    case Flatten::Rule::kText:
      return stored.text != memory.text;
  }
  return false;
}

// Walks the stored input and the model side by side: the code of the first item that differs.
// Up to it both walks take the same path, since the counts and codes that choose the path are
// items themselves.
std::int32_t compare(const layout::StoredInput& stored, const model::Project& m) {
  Flatten s;
  Flatten mem;
  const std::size_t expected = 64 + 24 * static_cast<std::size_t>(std::max(0, m.layers.layer_count));
  s.entries.reserve(expected);
  mem.entries.reserve(expected);
  const std::int32_t no_state = 0;
  layout::walk_input(s, stored.project, stored.results_state);
  layout::walk_input(mem, m, no_state);
  const std::size_t n = std::min(s.entries.size(), mem.entries.size());
  for (std::size_t k = 0; k < n; ++k)
    if (differs(s.entries[k], mem.entries[k])) return s.entries[k].check;
  return Check::kEqual;
}

}  // namespace

std::int32_t compare_with_project_bytes(std::span<const unsigned char> bytes,
                                        const model::Project& project) {
  ByteReader r(bytes);
  auto stored = std::make_unique<layout::StoredInput>();
  stored->project = project;
  if (!layout::read_input(r, *stored).ok()) return Check::kUnreadable;
  return compare(*stored, project);
}

std::int32_t compare_with_project_file(const std::string& path, const model::Project& project) {
  std::string bytes;
  if (!read_file_bytes(path, max_project_file_size(), bytes).ok()) return Check::kUnreadable;
  return compare_with_project_bytes(
      std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), project);
}

}  // namespace borvane::projectfile
