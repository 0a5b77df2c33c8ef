/*
 * Draws the axial load transfer plot. It converts the node elevations and the axial forces of the
 * five load levels to single precision, builds a length-chart request for the shared layout and
 * draws the frame. It then draws all five polylines before any markers, so no later line covers a
 * marker. plot_axial_load_transfer loads dialog 145 and normalises the project for the length
 * chart before drawing into its picture field.
 */
#include "results/load_transfer_plot.h"

#include "gui/command_ids.h"
#include "model/limits.h"
#include "results/capacity_chart_texts.h"
#include "results/length_chart_drawing.h"
#include "results/length_chart_layout.h"
#include "results/result_views.h"

namespace borvane::results {

void draw_load_transfer_plot(const model::Project& project, const model::Results& results, kit::Target target) {
  const float top = static_cast<float>(project.pile.top_level);
  const float length = static_cast<float>(project.pile.length);
  const int n = project.options.element_count;
  // An invalid element count gives zero nodes, so every vector below stays empty, no curve is
  // drawn, and the division by n below is never reached.
  const std::size_t nodes = model::is_valid_element_count(n) ? static_cast<std::size_t>(model::node_count(n)) : 0;

  // Elevations and forces of the nodes, single precision.
  std::vector<float> y(nodes);
  for (std::size_t j = 0; j < nodes; ++j)
    y[j] = top - static_cast<float>(j) * length / static_cast<float>(n);
  std::array<std::vector<float>, 5> force;
  for (std::size_t e = 0; e < force.size(); ++e) {
    force[e].resize(nodes);
    for (std::size_t j = 0; j < nodes; ++j)
      force[e][j] = static_cast<float>(results.load_distribution.axial_force[e][j]);
  }

  LengthChartRequest request;
  request.kind = LengthChartKind::load_transfer;
  request.max_abs = max_abs_finite(force[4]);  // the design load alone sets the scale
  request.top = top;
  request.span = length;
  request.layers = &project.layers;
  request.length_caption = kElevationCaption;
  request.title = kLoadTransferTitle;
  const LengthChartLayout layout = length_chart_layout(request);
  draw_length_chart_frame(layout, target);

  // The marker font is set once, after the curves, and applies to every marker call that follows.
  for (std::size_t e = 0; e < force.size(); ++e) draw_chart_curve(force[e], y, kLoadLevelStyles[e].colour);
  kit::set_font_size(layout.marker_font.width, layout.marker_font.height);
  for (std::size_t e = 0; e < force.size(); ++e)
    draw_chart_markers(force[e], y, kLoadLevelStyles[e].colour, kLoadLevelStyles[e].marker);
}

void plot_axial_load_transfer(model::Project& project, const model::Results& results) {
  kit::dialog_load(gui::dlg::kLoadTransfer);
  // Normalisation has to come before drawing, since the plot reads the project it adjusts.
  normalise_for_length_chart(project, static_cast<float>(project.pile.top_level),
                             static_cast<float>(project.pile.length));
  draw_load_transfer_plot(project, results, kit::Target::field(gui::dlg::kLoadTransfer, gui::fld::kTransferPicture));
}

const std::vector<kit::FieldUse>& load_transfer_field_uses() {
  using K = kit::FieldKind;
  // Built once on the first call and returned by reference on later calls.
  static const std::vector<kit::FieldUse> uses = {
      {gui::dlg::kLoadTransfer, gui::fld::kTransferPicture, K::picture},
      {gui::dlg::kLoadTransfer, gui::fld::kTransferCopy, K::button},
      {gui::dlg::kLoadTransfer, gui::fld::kTransferPrint, K::button},
  };
  return uses;
}

}  // namespace borvane::results
