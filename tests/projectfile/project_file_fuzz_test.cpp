// Damaged and hostile files against the readers: every truncation, every count at and beyond its
// limits, fields of letters and asterisks, and random byte changes, with a fixed seed. Each case
// must read or fail with a status; after a failure the live project and results are unchanged, and
// a changed file that still reads must save and read back (the round-trip property).
// Run under the sanitizer build to catch any read past a buffer or a block.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
#include <sstream>
#include <tuple>
#include <vector>

#include "model/codes.h"
#include "projectfile/project_file.h"
#include "projectfile/project_text_file.h"
#include "test_support.h"

namespace borvane::projectfile::test {
namespace {

using model::Project;
using model::Results;

struct Sample {
  const char* name;
  std::string bvn;
  std::string dat;
  Project project;
  std::size_t input_size = 0;  // bytes up to and including the stored ResultsState
};

// The valid files the damage starts from: the default project, a Kulhawy and Carter project with a
// user-defined section and 50 layers, and a project with the results of a run.
std::vector<Sample> samples() {
  std::vector<Sample> out;
  const auto no_results = std::make_unique<Results>();
  auto add = [&](const char* name, const Project& p, std::int32_t rs, const Results& r) {
    Sample s{name, {}, {}, p, 0};
    EXPECT_TRUE(encode_project_file(p, rs, r, s.bvn).ok());
    std::string input;
    EXPECT_TRUE(encode_project_file(p, -1, r, input).ok());
    s.input_size = input.size();
    EXPECT_TRUE(format_project_text(p, s.dat).ok());
    out.push_back(std::move(s));
  };
  add("default", new_project(), -1, *no_results);

  Project big = new_project();
  big.options.socket_method = 2;
  big.pile.section_type = 6;
  big.layers.layer_count = 50;
  for (int i = 2; i < 50; ++i) {
    big.layers.name[i] = "Layer " + std::to_string(i + 1);
    big.layers.thickness[i] = 1.0 + i;
    big.layers.params[i] = big.layers.params[0];
    big.layers.colour[i] = i * 1000;
  }
  big.selected_tz_nodes.node_count = 3;
  big.selected_tz_nodes.nodes = {2, 50, 101};
  add("method 2, type 6, 50 layers", big, 0, *no_results);

  Project run = new_project();
  run.options.element_count = 6;
  run.options.socket_method = 3;
  add("with results", run, 1, *make_results(6, 50, 21));
  return out;
}

// The live model every case reads into, and a byte snapshot to prove it unchanged after a failure.
class Live {
 public:
  Live() : results_(make_results(300, 500, 8)) {
    fill_stored_fields(project_, 1, 4, 50, 301, 7);
    saved_ = project_;
    project_fingerprint_ = project_fingerprint(project_);
    results_bytes_.resize(sizeof(Results));
    std::memcpy(results_bytes_.data(), results_.get(), sizeof(Results));
  }

  // Reads bytes into the live model; a failure must carry a message and leave everything as it was.
  // After a success the live model is put back for the next case.
  void read_binary(std::span<const unsigned char> bytes, const char* name, std::size_t variant) {
    std::int32_t rs = 42;
    const FileStatus st = decode_project_file(bytes, project_, rs, *results_);
    if (st.ok()) {
      ++reads_;
      EXPECT_GE(project_.layers.layer_count, 0) << name << " " << variant;
      EXPECT_LE(project_.layers.layer_count, model::kMaxLayers) << name << " " << variant;
      EXPECT_GE(project_.options.element_count, 1) << name << " " << variant;
      EXPECT_LE(project_.options.element_count, model::kMaxElements) << name << " " << variant;
      EXPECT_LE(project_.selected_tz_nodes.node_count, model::kMaxNodes) << name << " " << variant;
      restore();
      return;
    }
    ++failures_;
    EXPECT_FALSE(st.message.empty()) << name << " " << variant;
    EXPECT_EQ(rs, 42) << name << " " << variant;
    expect_unchanged(name, variant);
  }

  void compare(std::span<const unsigned char> bytes, const char* name) {
    // The model is passed as const; the code is 1 or an item code.
    EXPECT_GE(compare_with_project_bytes(bytes, project_), 0) << name;
  }

  void read_text(std::string_view text, const char* name, std::size_t variant) {
    const FileStatus st = parse_project_text(text, project_);
    if (st.ok()) {
      ++reads_;
      EXPECT_LE(project_.layers.layer_count, model::kMaxLayers) << name << " " << variant;
      EXPECT_LE(project_.selected_tz_nodes.node_count, model::kMaxNodes) << name << " " << variant;
      restore();
      return;
    }
    ++failures_;
    EXPECT_FALSE(st.message.empty()) << name << " " << variant;
    EXPECT_GE(st.line, 1) << name << " " << variant;
    expect_project_unchanged(name, variant);
  }

  void read_binary(const std::string& bytes, const std::string& label) {
    read_binary(as_bytes(bytes), label.c_str(), 0);
  }
  void compare(const std::string& bytes, const std::string& label) {
    compare(as_bytes(bytes), label.c_str());
  }
  void read_text(const std::string& text, const std::string& label) {
    read_text(std::string_view(text), label.c_str(), 0);
  }

  int reads() const { return reads_; }
  int failures() const { return failures_; }

 private:
  // Every failure compares the whole project and the whole results byte for byte with the snapshot.
  void expect_project_unchanged(const char* name, std::size_t variant) {
    EXPECT_TRUE(project_fingerprint(project_) == project_fingerprint_) << name << " " << variant;
  }
  void expect_unchanged(const char* name, std::size_t variant) {
    expect_project_unchanged(name, variant);
    EXPECT_EQ(std::memcmp(results_bytes_.data(), results_.get(), sizeof(Results)), 0)
        << name << " " << variant;
  }
  const Results& reference_results() const {
    return *reinterpret_cast<const Results*>(results_bytes_.data());
  }
  void restore() {
    project_ = saved_;
    std::memcpy(results_.get(), results_bytes_.data(), sizeof(Results));
  }

  Project project_;
  Project saved_;
  std::unique_ptr<Results> results_;
  std::string project_fingerprint_;
  std::vector<unsigned char> results_bytes_;
  int reads_ = 0;
  int failures_ = 0;
};

// True for a cut that falls inside the layer records 4 to 49 of the 50-layer file (the same
// 368-byte record repeats there) anywhere but at the start of a field or one byte into it.
bool inside_repeated_layer_record(const std::string& bvn, std::size_t n) {
  constexpr std::size_t kRecord = 368;
  // The 50-layer sample: method 2 and type 6, so the records start at byte 799.
  const std::size_t first = 799 + 3 * kRecord;
  const std::size_t last = 799 + 49 * kRecord;
  if (bvn.size() < 799 + 50 * kRecord || n <= first || n >= last) return false;
  static const std::vector<std::size_t> field_starts = [] {
    std::vector<std::size_t> v{0, 256, 260, 268, 272, 276};
    for (std::size_t k = 0; k < 8; ++k) v.push_back(280 + 8 * k);
    for (std::size_t f : {344, 348, 352, 360}) v.push_back(f);
    return v;
  }();
  const std::size_t within = (n - 799) % kRecord;
  for (std::size_t f : field_starts)
    if (within == f || within == f + 1) return false;
  return true;
}

// Every truncation length of each sample, both read and compared. Inside the repeated layer
// records 4 to 49 of the 50-layer file the cuts fall at every field start and one byte into it
// (reading every prefix costs quadratic time, too slow for the sanitizer build otherwise).
TEST(ProjectFileFuzz, EveryTruncationOfTheBinaryFile) {
  Live live;
  int cases = 0;
  for (const Sample& s : samples()) {
    for (std::size_t n = 0; n < s.bvn.size(); ++n) {
      if (inside_repeated_layer_record(s.bvn, n)) continue;
      const auto cut = as_bytes(s.bvn).first(n);
      live.read_binary(cut, s.name, n);
      live.compare(cut, s.name);
      // Against the project the file was written from: unreadable while the input part is cut,
      // equal once it is whole, whatever is missing of the results block.
      EXPECT_EQ(compare_with_project_bytes(cut, s.project),
                n < s.input_size ? model::ProjectFileCheck::kUnreadable : model::ProjectFileCheck::kEqual)
          << s.name << " " << n;
      ++cases;
    }
  }
  EXPECT_EQ(live.failures(), cases);  // every cut file is refused
}

// Lines of a twin (0-based) inside the records of layers 4 to 50 and their display records, where
// the same lines repeat.
std::vector<bool> repeated_twin_lines(const std::vector<std::string>& lines) {
  std::vector<bool> repeated(lines.size(), false);
  const auto soil = std::find(lines.begin(), lines.end(), "Soil") - lines.begin();
  const auto gui = std::find(lines.begin(), lines.end(), "GUI") - lines.begin();
  const auto layers = (gui - soil - 5) / 9;
  if (layers < 50) return repeated;
  for (auto i = soil + 2 + 9 * 3; i < soil + 2 + 9 * 50; ++i) repeated[i] = true;
  for (auto i = gui + 1 + 2 * 3; i < gui + 1 + 2 * 50; ++i) repeated[i] = true;
  return repeated;
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Every truncation length of the twins, except inside the repeated lines of the 50-layer twin, where
// the cuts fall at the start and in the middle of every line.
TEST(ProjectFileFuzz, EveryTruncationOfTheTwin) {
  Live live;
  for (const Sample& s : samples()) {
    const std::vector<std::string> lines = split(s.dat);
    const std::vector<bool> repeated = repeated_twin_lines(lines);
    std::size_t begin = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::size_t end = begin + lines[i].size();  // the LF
      for (std::size_t n = begin; n <= end; ++n) {
        if (repeated[i] && n != begin && n != (begin + end) / 2) continue;
        live.read_text(std::string_view(s.dat).substr(0, n), s.name, n);
      }
      begin = end + 1;
    }
  }
  EXPECT_GT(live.failures(), 0);
}

TEST(ProjectFileFuzz, CountsAtAndBeyondTheirLimits) {
  Live live;
  const std::vector<Sample> all = samples();
  struct Count {
    const char* name;
    std::size_t offset;
    std::int32_t limit;
  };
  // Offsets in the default file, and the point count of the file with results.
  const std::size_t results_at = all[2].bvn.size() - (904 * 7 + 860 + 16 * 50);
  const std::vector<std::pair<const Sample*, Count>> counts = {
      {&all[0], {"element count", 651, model::kMaxElements}},
      {&all[0], {"layer count", 759, model::kMaxLayers}},
      {&all[0], {"node count", 1558, model::kMaxNodes}},
      {&all[0], {"node number", 1562, model::kMaxNodes}},
      {&all[2], {"element count", 651, model::kMaxElements}},
      {&all[2], {"point count", results_at + 48 * 7 + 40, model::kHeadCurveCapacity}},
  };
  for (const auto& [sample, c] : counts) {
    for (std::int32_t v : {-1, 0, c.limit, c.limit + 1, INT32_MIN, INT32_MAX}) {
      std::string bytes = sample->bvn;
      std::memcpy(bytes.data() + c.offset, &v, 4);
      const std::string label = std::string(c.name) + " := " + std::to_string(v);
      live.read_binary(bytes, label);
      live.compare(bytes, label);
    }
  }
  // The twin's counts: element count (line 10), layer count (26), node count (53), node (54).
  const std::string& dat = all[0].dat;
  for (const auto& [line, width, limit] : std::vector<std::tuple<int, int, int>>{
           {10, 3, 300}, {26, 2, 50}, {53, 3, 301}, {54, 3, 301}}) {
    for (long long v : {-1LL, 0LL, 1LL * limit, limit + 1LL, 1LL * INT32_MIN, 1LL * INT32_MAX}) {
      std::string text;
      int n = 0;
      std::istringstream in(dat);
      for (std::string l; std::getline(in, l);) {
        if (++n == line) {
          l = std::to_string(v);
          if (static_cast<int>(l.size()) < width) l.insert(0, width - l.size(), ' ');
        }
        text += l + "\n";
      }
      live.read_text(text, "twin line " + std::to_string(line) + " := " + std::to_string(v));
    }
  }
}

// Each field of each line (a run of characters between blanks: a number in its columns, or a word of
// a text) replaced by letters or by asterisks, one field at a time.
TEST(ProjectFileFuzz, TwinFieldsOfLettersAndAsterisks) {
  Live live;
  int cases = 0;
  for (const Sample& s : samples()) {
    const std::vector<std::string> lines = split(s.dat);
    const std::vector<bool> repeated = repeated_twin_lines(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (repeated[i]) continue;  // the same fields as layers 1 to 3
      const bool numeric = lines[i].find_first_of("0123456789") != std::string::npos &&
                           lines[i].find_first_not_of(" 0123456789.E+-") == std::string::npos;
      for (std::size_t at = lines[i].find_first_not_of(' '); at != std::string::npos;) {
        const std::size_t end = std::min(lines[i].find(' ', at), lines[i].size());
        for (char fill : {'*', 'x'}) {
          std::string text;
          for (std::size_t j = 0; j < lines.size(); ++j) {
            std::string l = lines[j];
            if (j == i) std::fill(l.begin() + static_cast<std::ptrdiff_t>(at),
                                  l.begin() + static_cast<std::ptrdiff_t>(end), fill);
            text += l + "\n";
          }
          const std::string label = std::string(s.name) + " line " + std::to_string(i + 1) +
                                    " column " + std::to_string(at + 1) + " of " + fill;
          const int failures_before = live.failures();
          live.read_text(text, label);
          // A number made of letters or asterisks never reads.
          if (numeric) {
            EXPECT_EQ(live.failures(), failures_before + 1) << label;
          }
          ++cases;
        }
        at = lines[i].find_first_not_of(' ', end);
      }
    }
  }
  EXPECT_GT(live.failures(), cases / 2);
}

TEST(ProjectFileFuzz, RandomByteChanges) {
  Live live;
  int accepted = 0;
  std::mt19937 rng(20260305);  // fixed seed: the same cases on every run
  const std::vector<Sample> all = samples();
  for (int round = 0; round < 4000; ++round) {
    const Sample& s = all[rng() % all.size()];
    const bool text = round % 4 == 3;
    std::string bytes = text ? s.dat : s.bvn;
    const int changes = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < changes; ++k) bytes[rng() % bytes.size()] = static_cast<char>(rng() & 0xFF);
    const std::string label = std::string(s.name) + " round " + std::to_string(round);
    if (text) {
      live.read_text(bytes, label);
    } else {
      live.read_binary(bytes, label);
      live.compare(bytes, label);
      // Whatever the reader accepts must save and read back.
      if (expect_round_trip(bytes, label)) ++accepted;
    }
  }
  EXPECT_GT(live.reads(), 0);
  EXPECT_GT(live.failures(), 0);
  EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace borvane::projectfile::test
