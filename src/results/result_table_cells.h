#pragma once

// Cell values and placement of the result grid windows. Plain C++ (no Qt, no kit): the GUI routines of
// result_views.h and input_summaries.h put these into the kit's grids.
//
// Counts outside their room read no data: element count 1..300, head-curve points 0..500, lateral steps
// 0..500; such a table gets no rows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"
#include "model/results.h"

namespace borvane::results {

// One row of "Summary of Analysis Results - Borvane" for node r (1..N+1):
//   1 length (r - 1) L / N (L the analysed pile length of the last run), 2 PileData.diameter,
//   3 unit shaft resistance fs, 4 Fs, 5 Fb, 6 Fs + Fb, 7 phi_s Fs, 8 phi_b Fb, 9 phi_s Fs + phi_b Fb
// with the compression factors whatever the load direction. colour: LayerTable.colour of the layer at the
// node's depth (r - 1) PileData.length / N (the current length; a node on a boundary belongs to the lower
// layer, below the layers to the last one); nullopt when there are no layers. Reads project and
// results.capacity; all zero for N outside 1..300 or r outside 1..N+1.
struct SummaryRow {
  std::array<double, 9> values{};
  std::optional<std::int32_t> colour;  // packed RGB
};
SummaryRow capacity_summary_row(const model::Project& project, const model::Results& results, int r);
// Node rows of the summary: N + 1, or 0 for N outside 1..300.
int capacity_summary_row_count(const model::Project& project);

// "Q-W Curve Results Table": 51 rows, settlement in mm (1000 x QwTable.displacement) and the mobilised
// unit end bearing in kPa.
struct QwColumns {
  std::vector<double> settlement_mm;
  std::vector<double> end_bearing;
};
QwColumns qw_table_columns(const model::Results& results);

// "Axial Load Settlement Results": HeadCurve.point_count rows (none outside 0..500), settlement in mm
// with "(F7.3)" when the largest finite value is at most 9999, else "(ES11.3)"; the load in kN.
struct HeadCurveColumns {
  std::vector<double> settlement_mm;
  std::vector<double> load;
  std::string settlement_descriptor;
};
HeadCurveColumns head_curve_table_columns(const model::Results& results);

// "Pile Top Load Deflection Curve Results Table": step_count + 1 rows (none outside 0..500). Row 1 is the
// unloaded head (zeros); row k + 1 step k: load factor, load factor x top lateral load (kN), load factor x
// top moment (kN.m), top deflection (mm), top rotation (rad), maximum bending moment (kN.m).
std::vector<std::array<double, 6>> pile_top_response_rows(const model::Results& results);

// Placement of a grid window, in pixels.
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const WindowRect&, const WindowRect&) = default;
};

enum class ResultWindowKind {
  input_summary,     // 720 x 800, centred on the main window's width less 640, at its top
  beside_anchor,     // 640 x 800, left edge at the anchor's right edge, top at its top (Q-W, head curve, pile top)
  capacity_summary,  // 640 x 800, centred on the anchor (left + width / 2 - 320), top at its top
  tz_table,          // 640 x 600, at the anchor's top-left corner
};

// The window's rectangle from its anchor dialog's geometry (nullopt: an anchor the kit cannot load, the
// window goes to the main window's top-left corner) and the main window's geometry. Clamping to the
// screen is the kit's.
WindowRect result_window_rect(ResultWindowKind kind, const std::optional<WindowRect>& anchor,
                              const WindowRect& main_window);

}  // namespace borvane::results
