#pragma once

#include <cstddef>
#include <cstdint>

namespace borvane::model {

// Fixed capacities of the project and result records. Counts read from files or fields are checked
// against these before anything is indexed.
inline constexpr int kMaxLayers = 50;
inline constexpr int kMaxElements = 300;
inline constexpr int kMaxNodes = kMaxElements + 1;  // 301
inline constexpr int kCurvePoints = 51;             // entries of one T-Z curve and of the Q-W curve
inline constexpr int kHeadCurvePoints = 50;         // points of the head curve of a run
inline constexpr int kHeadCurveCapacity = 500;      // room in HeadCurve for a stored point count
inline constexpr int kLoadLevels = 5;               // load levels e/5 of the design load, e = 1..5
inline constexpr int kStiffnessSegments = 10;
inline constexpr int kRecentFiles = 4;
inline constexpr int kRunMessageLines = 502;
inline constexpr int kLayerParams = 8;
inline constexpr int kSectionDims = 4;

// An element count N the records can hold: 1..300.
constexpr bool is_valid_element_count(std::int64_t n) { return n >= 1 && n <= kMaxElements; }
// Nodes of N elements: N + 1 (the head and the bottom of every element).
constexpr int node_count(int element_count) { return element_count + 1; }

// Widths of the fixed texts of the file formats (bytes).
inline constexpr std::size_t kTitleWidth = 64;
inline constexpr std::size_t kNameWidth = 256;

}  // namespace borvane::model
