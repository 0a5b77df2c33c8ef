/*
 * Draws the Q-W curve at the pile toe and the pile-head response charts of the lateral results.
 * Both paths end in draw_into_toe_bitmap, which builds a single-curve chart request from the
 * chosen texts and variant, draws it into the one shared toe_plot_bitmap and puts that bitmap into
 * the Q-W dialog's picture field, so each chart replaces the previous one. pile_head_response_data
 * turns the lateral results into points, and replot_pile_head_response reads the dialog's radio to
 * choose the kind.
 */
#include "results/qw_curve_view.h"

#include <algorithm>

#include "gui/command_ids.h"
#include "kit/kit.h"
#include "results/curve_chart.h"
#include "results/result_views.h"

namespace borvane::results {

namespace {

namespace dlg = gui::dlg;
namespace fld = gui::fld;

// Largest step count pile_head_response_data accepts; above it the function returns no points.
constexpr int kMaxLateralSteps = 500;

constexpr CurveChartTexts kQwTexts{"Vertical Displacement (mm)", "Ultimate Unit End Bearing Resistance (kPa)",
                                   "Q-W Curve Plot at Pile Toe"};
constexpr CurveChartTexts kForceTexts{"Horizontal Displacement (mm)", "Horizontal Force at Pile Head (kN)",
                                      "Top Horizontal Force vs Top Deflection"};
constexpr CurveChartTexts kRotationTexts{"Rotation (Rad x 10^3)", "Bending Moment at Pile Head (kN.m)",
                                         "Top Bending Moment vs Top Rotation"};
constexpr CurveChartTexts kMomentTexts{"Horizontal Displacement (mm)", "Maximum Bending Moment in Pile (kN.m)",
                                       "Maximum Bending Moment Vs Top Deflection"};

void draw_into_toe_bitmap(std::span<const double> y, std::span<const double> x, const CurveChartTexts& texts,
                          CurveChartVariant variant, const model::PlotBitmaps& bitmaps) {
  CurveChartRequest request;
  // The parameters arrive as (y, x), but chart_curve takes x first.
  request.curves.push_back(chart_curve(x, y));
  request.x_descriptor = "(F6.1)";
  request.x_title = texts.x_title;
  request.y_title = texts.y_title;
  request.title = texts.title;
  request.variant = variant;
  // The dialog is loaded before the bitmap is put into its picture field.
  kit::dialog_load(dlg::kQwCurve);
  draw_curve_chart(curve_chart_layout(request), request.curves, single_curve_style(),
                   kit::Target::bitmap(bitmaps.toe_plot_bitmap));
  kit::put_bitmap(dlg::kQwCurve, fld::kQwPicture, bitmaps.toe_plot_bitmap);
}

}  // namespace

CurveChartTexts qw_chart_texts(int mode) {
  if (mode == 1) return kQwTexts;
  if (mode == 2) return kRotationTexts;
  // Mode 1 gives the Q-W texts and mode 2 the rotation texts; every other mode shares the moment
  // texts.
  return kMomentTexts;
}

CurveChartTexts pile_head_response_texts(int kind) {
  if (kind == 1) return kForceTexts;
  if (kind == 2) return kRotationTexts;
  return kMomentTexts;
}

void plot_toe_qw_curve(std::span<const double> y, std::span<const double> x, int mode,
                       const model::PlotBitmaps& bitmaps) {
  draw_into_toe_bitmap(y, x, qw_chart_texts(mode), CurveChartVariant::qw_curve, bitmaps);
}

void show_toe_qw_curve(const model::Project&, const model::Results& results, const model::PlotBitmaps& bitmaps) {
  kit::dialog_load(dlg::kQwCurve);
  // Hiding the rotation and moment radios leaves only the Q-W curve to choose in this view.
  kit::set_field_state(dlg::kQwCurve, fld::kQwRotationRadio, kit::kHidden);
  kit::set_field_state(dlg::kQwCurve, fld::kQwMomentRadio, kit::kHidden);
  // Mode 1, with the displacement as x and the unit end bearing as y.
  plot_toe_qw_curve(results.qw_table.unit_end_bearing, results.qw_table.displacement, 1, bitmaps);
}

PileHeadResponse pile_head_response_data(const model::LateralHeadResults& lateral, int kind) {
  PileHeadResponse r;
  const int m = lateral.step_count;
  // A negative or too-large count returns empty vectors.
  if (m < 0 || m > kMaxLateralSteps) return r;
  // There are m + 1 points. Point 0 stays at (0, 0) as the origin, and step k fills index k from
  // input index k - 1. For example, step_count 2 gives (0, 0), step 1 and step 2.
  r.x.assign(static_cast<std::size_t>(m) + 1, 0.0);
  r.y.assign(static_cast<std::size_t>(m) + 1, 0.0);
  for (int k = 1; k <= m; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    const double lambda = lateral.load_factor[i];
    auto& x = r.x[static_cast<std::size_t>(k)];
    auto& y = r.y[static_cast<std::size_t>(k)];
    if (kind == 1) {
      x = lateral.top_deflection[i];
      // The force is scaled by the step's load factor: a factor of 0.5 on a top load of 100 gives
      // 50.
      y = lambda * lateral.top_lateral_load;
    } else if (kind == 2) {
      x = lateral.top_rotation[i];
      y = lambda * lateral.top_moment;
    } else {
      x = lateral.top_deflection[i];
      // The largest moment is taken as stored, without the load factor.
      y = lateral.max_moment[i];
    }
  }
  return r;
}

void plot_pile_head_response(std::span<const double> y, std::span<const double> x, int kind,
                             const model::PlotBitmaps& bitmaps) {
  draw_into_toe_bitmap(y, x, pile_head_response_texts(kind), CurveChartVariant::head_response, bitmaps);
}

void replot_pile_head_response(const model::Results& results, const model::PlotBitmaps& bitmaps) {
  kit::dialog_load(dlg::kQwCurve);
  const int position = kit::get_radio(dlg::kQwCurve, fld::kQwCurveRadio);
  // Every position other than 1 or 2, including 0 or a negative value, is drawn as kind 3.
  const int kind = position == 1 || position == 2 ? position : 3;
  const PileHeadResponse data = pile_head_response_data(results.lateral_head, kind);
  plot_pile_head_response(data.y, data.x, kind, bitmaps);
}

}  // namespace borvane::results
