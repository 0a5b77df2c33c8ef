#pragma once

// Kit-internal interface between the kit core and the kit graphics (graphics.cpp). Not for GUI code.

#include <string>

#include <QImage>
#include <QPrinter>
#include <QString>

#include <QFileDialog>

namespace borvane::kit::internal {

// The open dialog as open_file_dialog shows it outside test mode: `filter` ("Name|*.EXT|") chooses the
// files it lists, and a typed name of an existing file is taken whatever it matches. A name of no
// existing file keeps the dialog open with Qt's usual "File not found" warning.
class OpenFileDialog final : public QFileDialog {
 public:
  OpenFileDialog(QWidget* parent, const QString& caption, const QString& folder, const std::string& filter);

 protected:
  void accept() override;
};

// The user manual's figures: after every picture alone on its line, "![CAPTION](picture:NAME)", a
// paragraph "*Figure n. CAPTION*" (n counting on from figures, which it advances; Markdown markup in
// the caption escaped). Other text, inline pictures included, is left as it is.
QString caption_pictures(const QString& markdown, int& figures);

// The backing image of a window surface: 2 the profile pane, 0 the main window's central area while it is
// not split. nullptr when that surface does not exist. The image is re-created on a size change (old content
// top-left, the rest white); do not keep the pointer across events.
QImage* surface_image(int window_id);

// The backing image of a dialog picture field (the dialog must be loaded), nullptr when there is none.
QImage* field_image(int dialog, int field);

// After drawing into a backing image: request an on-screen update (and mark the surface as drawn, so that
// it raises no expose event of its own).
void surface_changed(int window_id);
void field_image_changed(int dialog, int field);

// The plot-unit mapping of the last drawing on a target: the graphics area as fractions of the target
// (y measured upwards from the bottom edge, (0,0)-(1,1) the whole target) and the plot units at the area's
// edges (x_left, y_bottom, x_right, y_top). A press at pixel (px, py) of a W x H image maps to
//   fx = (px + 0.5) / W,  fy = 1 - (py + 0.5) / H,
//   x = x_left + (fx - area_x0) / (area_x1 - area_x0) * (x_right - x_left),  likewise y.
// Without a mapping, graphics_x/y are the pixel position.
struct PlotMapping {
  double area_x0 = 0.0;
  double area_y0 = 0.0;
  double area_x1 = 1.0;
  double area_y1 = 1.0;
  double x_left = 0.0;
  double y_bottom = 0.0;
  double x_right = 1.0;
  double y_top = 1.0;
};
void set_surface_mapping(int window_id, const PlotMapping& mapping);
void set_field_mapping(int dialog, int field, const PlotMapping& mapping);
// Pixel to plot units for an image of width x height (identity when the area or units are degenerate).
void map_to_plot(const PlotMapping& mapping, int width, int height, double px, double py, float& x, float& y);

bool in_test_mode();

// The run's printer (one per run), set up by ask_print_options. printer_for_job names the job and, in test
// mode, routes it to a new PDF file recorded in testing::print_jobs(). nullptr when the printer is unusable.
QPrinter* current_printer();
QPrinter* printer_for_job(const std::string& title);

// A "kit:" debug line for a failed or meaningless call (recorded in test mode).
void fault(const std::string& text);

// Latin-1 <-> QString for field, grid and editor texts.
QString from_latin1(const std::string& text);
std::string to_latin1(const QString& text);

}  // namespace borvane::kit::internal
