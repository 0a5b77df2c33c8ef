#pragma once

// The kit's graphics: targets, a graphics area with plot units, colours, lines, fills, primitives, markers,
// fonts and texts, bitmaps, copy and print. Qt-free header; the implementation draws with its own pixel
// rasteriser (no antialiasing anywhere, texts included) so that colours are exact and renders repeatable.
//
// Conventions
// - The graphics area is a fraction of the target, y measured upwards from the bottom edge. For a W x H
//   target the area covers the pixel columns round(x1 W) .. round(x2 W) - 1 and the rows
//   round((1 - y2) H) .. round((1 - y1) H) - 1. Drawing is clipped to the area.
// - Plot units: x1 maps to the area's first pixel column, x2 to its last; y2 to its first row, y1 to its
//   last; a point lands on the nearest pixel. The two scales are independent.
// - Colour, line, fill, font, justification, current point and palette form one drawing state that carries
//   over between calls and between targets. Each target remembers its own area and units; the clicks
//   in a window or picture field convert through its last set_units with the area then in force.
// - An operation without a usable target does nothing and records a kit fault (never a crash).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kit/graphics_geometry.h"
#include "kit/kit.h"

namespace borvane::kit {

// ---------------------------------------------------------------------------------------------------------
// Targets

class Target {
 public:
  enum class Kind { none, window, bitmap, field };

  Target() = default;
  // A window surface: 2 the profile pane; 0 the main window while it is not split.
  static Target window(int id) { return Target(Kind::window, id, 0); }
  // An off-screen bitmap made by create_bitmap.
  static Target bitmap(int handle) { return Target(Kind::bitmap, handle, 0); }
  // A picture field of a loaded dialog.
  static Target field(int dialog, int field_id) { return Target(Kind::field, dialog, field_id); }

  Kind kind() const { return kind_; }
  int id() const { return a_; }        // window id, bitmap handle, or dialog
  int field_id() const { return b_; }  // picture field (field targets)
  friend bool operator==(const Target&, const Target&) = default;

 private:
  Target(Kind k, int a, int b) : kind_(k), a_(a), b_(b) {}
  Kind kind_ = Kind::none;
  int a_ = 0;
  int b_ = 0;
};

void select_target(const Target& target);
Target selected_target();
// Pixel size of a target; {0, 0} when it does not exist.
Size target_size(const Target& target);

// ---------------------------------------------------------------------------------------------------------
// Area and units

// Fractions of the target (0..1), y from the bottom. A range that is empty or not finite is refused.
void set_area(float x1, float y1, float x2, float y2);
// Fills the area with palette entry 0 and clears the target's recorded display list.
void clear_area();
// Plot units: x1 left, x2 right, y1 bottom, y2 top. x1 = x2, y1 = y2 or a value that is not finite is
// refused: the previous mapping stays and a kit fault is recorded. Returns false when refused.
bool set_units(float x1, float y1, float x2, float y2);

struct PlotPoint {
  float x = 0.0f;
  float y = 0.0f;
};
struct PixelPoint {
  double x = 0.0;
  double y = 0.0;
};
// Pixel position (column, row; fractions allowed) to plot units of the target's last mapping; the exact
// inverse of to_pixels. The pixel position itself when the target has no mapping.
PlotPoint to_plot_units(const Target& target, double px, double py);
// Plot units to the (unrounded) pixel position on the current target.
PixelPoint to_pixels(float x, float y);

// ---------------------------------------------------------------------------------------------------------
// Colours

struct Palette {
  int n = 0;  // 0..255
  friend constexpr bool operator==(const Palette&, const Palette&) = default;
};
using Colour = std::variant<Palette, Rgb>;

// The kit's default 256-colour palette: sixteen blocks of sixteen shades (entry 0 white).
Rgb default_palette_colour(int n);
// Entry n of the palette in force (n outside 0..255: black, and a fault).
Rgb palette_colour(int n);
void set_palette_rgb(int n, Rgb colour);
// Components are clamped to 0..255; a palette number outside 0..255 is refused.
void set_colour(Colour colour);
Rgb current_colour();

// ---------------------------------------------------------------------------------------------------------
// Lines and fills

// Width in pixels (at least 1).
void set_line_width(int pixels);
// 0 solid, 1 dotted (1 on, 3 off), 2 dashed (8, 6), 3 dot-dash (8, 4, 1, 4), 4 dot-dot-dash
// (1, 4, 1, 4, 8, 4); lengths in pixels whatever the width, the pattern restarting at each primitive.
void set_line_type(int type);
// 4 solid (no border), 0 outline only, 1 hatch, 2 cross-hatch, 3 mixed; negative: that fill without its
// outline. Density 1..5 = spacing 16, 12, 8, 6, 4 px (absent: 2); angle 1 = 45 degrees rising, 2 = 135,
// 3 horizontal, 4 vertical (absent: 3). The style persists until changed.
void set_fill_style(int style, std::optional<int> density = std::nullopt, std::optional<int> angle = std::nullopt);

// ---------------------------------------------------------------------------------------------------------
// Primitives (plot units of the current target)

void move_to(float x, float y);
void line_to(float x, float y);
void line_to_relative(float dx, float dy);
void draw_line(float x1, float y1, float x2, float y2);
// Fewer than 2 points draw nothing.
void draw_polyline(std::span<const float> x, std::span<const float> y);
// A polygon in the current fill style; fewer than 3 points draw nothing.
void fill_polygon(std::span<const float> x, std::span<const float> y);
// Two opposite corners, in the current fill style.
void draw_rectangle(float x1, float y1, float x2, float y2);
// The same with the corners given in pixels of the current target (a box such as text_box_px gives),
// as a ground laid under texts.
void draw_rectangle_px(const PixelBox& box);
void draw_triangle(float x1, float y1, float x2, float y2, float x3, float y3);
// Radii in x plot units, drawn round in pixels, in the current fill style.
void draw_circle(float x, float y, float r);
void draw_ellipse(float x, float y, float rx, float ry);  // rx in x units, ry in y units
// An open arc: start and sweep in degrees, anticlockwise from +x.
void draw_arc(float x, float y, float r, float start_degrees, float sweep_degrees);
// A smooth curve through every point, drawn as `steps` points (2..10000) at equal parameter steps: for
// three points the quadratic Bezier curve from the first to the third that passes through the middle one
// at parameter 0.5; for more a uniform Catmull-Rom spline (parameter i at point i + 1). Two points: the
// line; fewer: nothing.
inline constexpr int kMaxCurveSteps = 10000;
void draw_curve(std::span<const float> x, std::span<const float> y, int steps = 30);
// Marker n (1..40) centred on the point in the current colour, half-size 0.375 x the character width in
// force; other numbers draw nothing.
void draw_marker(float x, float y, int n);
// The half-size in pixels of a marker drawn now on the current target (at least 1; 0 without a usable
// target); its ink reaches about a pixel further, where the outline is drawn.
double marker_half_size_px();

// point_in_polygon(x, y, xs, ys): in kit/graphics_geometry.h (Qt-free).

// ---------------------------------------------------------------------------------------------------------
// Fonts and texts (texts are Latin-1)

// Character height in pixels = min(h x area height, 1.8 x w x area width), at least 1; character width =
// height / 1.8. Families 100 and 102 use the face named; style 0 plain, 1 bold, 8 italic, others plain.
void set_font(int family, int style, float width, float height, std::string_view face = "Arial");
void set_font_size(float width, float height);
// Accepted and ignored (the character output has no options that change the result here).
void set_char_option(int option, int value);
// Character height and width in pixels on the current target.
double char_height_px();
double char_width_px();
// Width in pixels of the text set in the font in force on the current target, as draw_text sets it.
double text_width_px(std::string_view text);

// h: 0 the text starts at its point, 1 centred on it, 2 ends at it; angle in degrees anticlockwise;
// absent values keep the setting. Every text is vertically centred on its point; v is accepted and ignored.
void set_text_justify(std::optional<int> h = std::nullopt, std::optional<float> angle_degrees = std::nullopt,
                      std::optional<int> v = std::nullopt);
void draw_text(float x, float y, std::string_view text);
// The value with the kit's number conversion ("**********" when it does not fit), without leading and
// trailing blanks.
void draw_real(float x, float y, double value, std::string_view descriptor);
// The text draw_real draws for the value.
std::string real_text(double value, std::string_view descriptor);
// The box in pixels the text would take on the current target if drawn now at (x, y) with the font,
// justification and angle in force (for a turned text, the box round it): by its advance and the font's
// line height (the box draw_text records), or round the ink of its glyphs. None without a usable target or
// for a point that is not finite.
enum class TextExtent { advance, ink };
std::optional<PixelBox> text_box_px(float x, float y, std::string_view text,
                                    TextExtent extent = TextExtent::advance);
// The current target's graphics area in pixels (right and bottom exclusive); empty without a target.
PixelBox area_box_px();

// A text and the point it is to be drawn at (plot units).
struct PlacedText {
  float x = 0.0f;
  float y = 0.0f;
  std::string text;
};
// Which of the texts (in drawing order), each to be drawn at its point in the font, justification and
// angle in force, to draw so that each is whole and none runs into another or into the `taken` boxes:
// legible_labels of their boxes in the current graphics area, with the width of a blank in that font as
// the least gap. A text at a point that is not finite is not drawn.
std::vector<bool> legible_texts(std::span<const PlacedText> texts, LabelLayout layout = LabelLayout::row,
                                std::span<const PixelBox> taken = {});
// The boxes of the texts that `drawn` marks, as text_box_px gives them now (for the `taken` of another row).
std::vector<PixelBox> text_boxes(std::span<const PlacedText> texts, const std::vector<bool>& drawn);
// Box: left, bottom, right, top. Lines split at CR and wrapped at blanks where wider than the box (a longer
// word stands alone), left-aligned at x1, the first line's top at the box top, each next line one line
// spacing lower, never clipped to the box. Option 8 sets the lines one character height (the font's pixel
// size) apart instead of the font's line spacing. The angle is ignored.
void draw_text_in_box(float x1, float y1, float x2, float y2, std::string_view text,
                      std::optional<float> angle_degrees = std::nullopt, int option = 0);

// ---------------------------------------------------------------------------------------------------------
// Bitmaps

// A white bitmap; a handle of 1 or more, 0 when the size is unusable.
int create_bitmap(int width, int height);
// -1 and unknown handles are ignored.
void destroy_bitmap(int handle);
// Copies the bitmap into the picture field's image (scaled when the sizes differ).
void put_bitmap(int dialog, int field, int handle);
Size bitmap_size(int handle);

// ---------------------------------------------------------------------------------------------------------
// Copy and print

// The current target's area as an image: an empty path puts it on the clipboard, otherwise a PNG file
// (written to a temporary file and renamed). False on failure.
bool save_area_image(const std::string& path);
// Prints the current target's area on the run's printer (set up by ask_print_options), scaled to fit the
// printable page with its aspect kept, centred; the document name is the job title. False on failure.
bool print_area(const std::string& job_title);

// ---------------------------------------------------------------------------------------------------------
// Read-backs for tests and tools

namespace graphics_testing {

enum class Kind { line, polyline, polygon, rectangle, triangle, circle, ellipse, arc, curve, marker, text };

// One recorded primitive (kept in test mode only; cleared by clear_area).
struct Primitive {
  Kind kind = Kind::line;
  std::vector<PlotPoint> points;    // plot units as passed (circle: centre; rectangle: the two corners)
  std::vector<PixelPoint> pixels;   // the same points in pixels
  float radius_x = 0.0f;            // circle, ellipse, arc (plot units)
  float radius_y = 0.0f;
  int marker = 0;
  double marker_px = 0.0;           // marker: its half-size in pixels
  Rgb colour;
  int line_type = 0;
  int line_width = 1;
  int fill_style = 0;
  int fill_density = 0;
  int fill_angle = 0;
  // Texts
  std::string text;
  int justify = 0;
  float angle = 0.0f;
  int font_px = 0;
  std::vector<PixelPoint> box;  // the text's box corners in pixels (left-top, right-top, right-bottom, left-bottom
                                // before rotation)
};

std::vector<Primitive> recorded(const Target& target);
std::vector<Primitive> recorded_texts(const Target& target);
// Pixel colour of a target; nullopt outside it.
std::optional<Rgb> pixel(const Target& target, int x, int y);
// Area of a target in pixels: left, top, right (exclusive), bottom (exclusive).
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
PixelRect area_pixels(const Target& target);
// Writes the whole target as a PNG (tools and reviews).
bool save_target_png(const Target& target, const std::string& path);
// Forgets every bitmap and recorded list and resets the drawing state (tests).
void reset();

}  // namespace graphics_testing

}  // namespace borvane::kit
