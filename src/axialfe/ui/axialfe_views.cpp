/*
 * Writes the input echo and opens it in an editor window, draws the load-settlement head curve,
 * and reports bitmap and system-error diagnostics. The plot takes one layout from
 * head_curve_layout and draws the chart frame, summary box, curve and design marks onto the
 * settlement bitmap before putting that bitmap into the dialog's picture field. The diagnostics
 * log the size of each allocated bitmap and show the current system error.
 */
#include "axialfe/ui/axialfe_views.h"

#include <cerrno>
#include <cstdint>
#include <string>

#include "axialfe/views/diagnostics.h"
#include "axialfe/views/input_echo.h"
#include "format/text_util.h"
#include "gui/command_ids.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "projectfile/file_io.h"
#include "results/curve_chart.h"

namespace borvane::axialfe::ui {

// Returns 0 when the file cannot be written, else the editor window's handle, which gets the file
// only when positive.
int show_input_file_viewer(gui::Services& services) {
  const std::string folder = kit::generated_files_folder();
  // An empty folder gives an empty path, reported below as a write failure with its own message
  // and nothing written.
  const std::string path = folder.empty() ? std::string() : folder + "/" + views::kInputEchoFileName;
  const projectfile::FileStatus status =
      path.empty() ? projectfile::FileStatus::failure(projectfile::FileStatus::Code::kWrite,
                                                        "the folder for generated files cannot be created")
                   : projectfile::write_file_atomically(path, views::input_echo_text(services.project));
  if (!status.ok()) {
    // With no folder the message can name only the bare file name.
    services.show_write_failure(path.empty() ? views::kInputEchoFileName : path, status);
    return 0;
  }
  kit::EditorOptions options;
  options.font_code = 4;  // "Courier New": the columns line up only in a fixed-pitch font
  options.font_points = 8;
  options.wrap = true;
  options.semi_modeless = false;
  const int window = kit::open_editor_window("Borvane Input File Viewer", {980, 700}, kit::Rgb{255, 255, 255},
                                             options);
  if (window > 0) kit::editor_load_file(window, path);
  return window;
}

namespace {

constexpr kit::Rgb kWhite{255, 255, 255};
constexpr kit::Rgb kDataBoxFill{233, 237, 185};
constexpr kit::Rgb kDesignGreen{0, 132, 0};
constexpr kit::Palette kCurveGrey{208};     // RGB(60, 60, 60)
constexpr kit::Palette kMarkerMagenta{191};  // RGB(255, 0, 255)
constexpr kit::Palette kSummaryBlue{150};   // RGB(0, 0, 219)
constexpr int kFilledCircle = 14;

// The summary in its box, left-justified: three CR-separated lines, wrapped by the kit where wider.
void draw_summary(const HeadCurveLayout& g) {
  kit::set_colour(kSummaryBlue);
  kit::set_font(100, 8, 0.0167552f, 0.02792944f, "Arial");
  kit::set_text_justify(0, 0.0f);
  kit::draw_text_in_box(g.box_left, g.box_bottom, g.box_right, g.box_top, g.summary_text, 0.0f, 2);
}

void draw_design_marks(const HeadCurveDesignMarks& d) {
  // Nothing is drawn unless the layout marked the design point; the leader line is further skipped
  // unless it has exactly three points, while the labels and triangles are drawn in any case.
  if (!d.drawn) return;
  kit::set_colour(kDesignGreen);
  kit::set_line_width(1);
  kit::set_line_type(0);
  if (d.line_x.size() == 3) {
    kit::move_to(d.line_x[0], d.line_y[0]);
    kit::line_to(d.line_x[1], d.line_y[1]);
    kit::line_to(d.line_x[2], d.line_y[2]);
  }
  kit::set_font(100, 8, 0.01496f, 0.024937002f, "Arial");
  kit::set_text_justify(0, 0.0f);
  kit::draw_text(d.load_label.x, d.load_label.y, d.load_label.text);
  kit::draw_text(d.settlement_label.x, d.settlement_label.y, d.settlement_label.text);
  kit::set_fill_style(4);
  kit::draw_triangle(d.down_x[0], d.down_y[0], d.down_x[1], d.down_y[1], d.down_x[2], d.down_y[2]);
  kit::draw_triangle(d.left_x[0], d.left_y[0], d.left_x[1], d.left_y[1], d.left_x[2], d.left_y[2]);
}

}  // namespace

HeadCurveTexts plot_head_curve_with_summary(const model::Project& project, const model::ResultsSummary& summary,
                                            const model::PlotBitmaps& bitmaps, std::span<const double> loads,
                                            std::span<const double> settlements, int count) {
  const int handle = bitmaps.settlement_plot_bitmap;
  // A missing handle or a bitmap of zero width returns empty texts before any dialog is loaded or
  // anything drawn.
  if (handle < 1 || kit::bitmap_size(handle).width == 0) return {};
  kit::dialog_load(gui::dlg::kLoadSettlement);
  const kit::Target target = kit::Target::bitmap(handle);
  const HeadCurveLayout g = head_curve_layout(project, summary, loads, settlements, count);
  // With no curve points the bitmap is cleared to white and still put into the picture, so the
  // field shows the cleared bitmap.
  if (g.curve.x.empty()) {
    kit::select_target(target);
    kit::set_area(0.0f, 0.0f, 1.0f, 1.0f);
    kit::set_palette_rgb(0, kWhite);
    kit::clear_area();
    kit::put_bitmap(gui::dlg::kLoadSettlement, gui::fld::kSettlementPicture, handle);
    return {};
  }

  results::CurveChartStyle style;
  style.curves.push_back({kCurveGrey, kFilledCircle, "", kMarkerMagenta});
  style.marker_width = 0.011220001f;
  style.marker_height = 0.018702751f;
  style.data_fill = kDataBoxFill;
  style.fit_title = true;  // the titles run to 76 characters on a 270 dialog-unit wide picture
  // Frame first, then the summary box, the curve and the design marks, each drawn over what came
  // before.
  results::draw_curve_chart_frame(g.chart, style, target);
  draw_summary(g);
  results::draw_chart_curves(g.chart, {g.curve}, style);
  draw_design_marks(g.design);
  kit::put_bitmap(gui::dlg::kLoadSettlement, gui::fld::kSettlementPicture, handle);
  // The texts come from the layout, so they are returned only when a curve was drawn.
  return g.texts;
}

void dump_bitmap_usage() {
  constexpr int kLastHandle = 50;
  kit::log_text("*** Current bitmap dimensions");
  std::int64_t total = 0;
  // Handles 1..50 are probed; one with zero width or height is skipped.
  for (int handle = 1; handle <= kLastHandle; ++handle) {
    const kit::Size size = kit::bitmap_size(handle);
    if (size.width == 0 || size.height == 0) continue;
    kit::log_integer("Bitmap handle", handle);
    kit::log_integer("Bitmap width ", size.width);
    kit::log_integer("Bitmap height", size.height);
    // Four bytes per pixel, summed in 64-bit arithmetic: a 980 x 700 bitmap adds 2,744,000.
    total += std::int64_t{size.width} * 4 * std::int64_t{size.height};
  }
  kit::log_integer("Total bitmap memory usage", total);
  kit::log_text("*****************************");
}

void report_windows_error() {
  const int code = errno;  // first, before any call can change it
  const std::string text = views::system_error_text(code);
  // The code is shown in the message box, then logged with the trimmed message text.
  kit::message_box(views::system_error_message(code, text), "Windows Error", kit::Buttons::ok, kit::Icon::none, 1);
  kit::log_integer("IWINERROR", code);
  kit::log_text(format::trim_trailing_blanks(text));
}

}  // namespace borvane::axialfe::ui
