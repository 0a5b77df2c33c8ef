// The kit's graphics on Qt. Lines, fills and markers go through a small pixel rasteriser of our own
// (Bresenham lines with pixel dash patterns, scanline polygon fills with hatch patterns anchored to the
// target's pixel grid) so that every picture is exact and repeatable; texts are drawn by QPainter with
// antialiasing off.

#include "kit/graphics.h"

#include <algorithm>
#include <vector>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include <QClipboard>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

#include "format/edit_descriptor.h"
#include "format/field_output.h"
#include "kit/graphics_raster.h"
#include "kit/kit_internal.h"

namespace borvane::kit {

using graphics_testing::Kind;
using graphics_testing::Primitive;
using raster::Canvas;
using raster::FillPattern;
using raster::LinePattern;
using raster::PointD;

namespace {

// Per target (kind, id, field): the drawing area as fractions, the plot units at its edges, and
// the primitives recorded in test mode. A new entry covers the whole target with units 0..1.
struct TargetInfo {
  // Area as fractions of the target, y upwards.
  double ax1 = 0.0, ay1 = 0.0, ax2 = 1.0, ay2 = 1.0;
  // Plot units at the area's edges.
  double ux1 = 0.0, uy1 = 0.0, ux2 = 1.0, uy2 = 1.0;
  // Set only by set_units. publish_mapping skips targets without it, so clicks are mapped only
  // after units are set.
  bool has_units = false;
  std::vector<Primitive> list;
};

// The current pen, shared by all targets: selecting another target keeps the colour, line, fill,
// font, justification and current point.
struct DrawingState {
  Colour colour = Rgb{0, 0, 0};
  std::array<Rgb, 256> palette{};
  int line_width = 1;
  int line_type = 0;
  int fill_style = 0;
  // Density 2 and angle 3 match the defaults set_fill_style takes when these are omitted.
  int fill_density = 2;
  int fill_angle = 3;
  int font_family = 100;
  int font_style = 0;
  // Fractions of the area's width and height. font_pixels uses the smaller of the height and 1.8 x
  // the width.
  float font_w = 0.01f;
  float font_h = 0.025f;
  std::string face = "Arial";
  int justify = 0;
  float angle = 0.0f;
  // Moved by move_to, draw_line and draw_polyline. line_to and line_to_relative start from it.
  double cx = 0.0, cy = 0.0;  // current point, plot units
};

using TargetKey = std::tuple<int, int, int>;

// Keyed by target, so each window, field and bitmap keeps its own area, units and recorded list
// while another target is selected.
struct GraphicsState {
  Target current;
  std::map<TargetKey, TargetInfo> infos;
  std::map<int, QImage> bitmaps;
  // Handles start at 1 and are not reused before reset, so create_bitmap can return 0 for failure.
  int next_bitmap = 1;
  DrawingState draw;
};

// Allocated on first use and never deleted. The palette holds the default colours before the first
// caller sees it.
GraphicsState& gs() {
  static GraphicsState* state = [] {
    auto* s = new GraphicsState;
    for (int n = 0; n < 256; ++n) s->draw.palette[n] = default_palette_colour(n);
    return s;
  }();
  return *state;
}

TargetKey key_of(const Target& t) { return {static_cast<int>(t.kind()), t.id(), t.field_id()}; }

// operator[] creates a default entry for a target seen first, so its area is the whole target and
// its units 0..1.
TargetInfo& info_of(const Target& t) { return gs().infos[key_of(t)]; }

void fault(const std::string& text) { internal::fault("graphics: " + text); }

// Windows and fields take their images from the kit, and bitmaps from this file's map. Kind none
// and unknown handles give nullptr.
QImage* image_of(const Target& t) {
  switch (t.kind()) {
    case Target::Kind::window: return internal::surface_image(t.id());
    case Target::Kind::field: return internal::field_image(t.id(), t.field_id());
    case Target::Kind::bitmap: {
      auto it = gs().bitmaps.find(t.id());
      return it == gs().bitmaps.end() ? nullptr : &it->second;
    }
    case Target::Kind::none: break;
  }
  return nullptr;
}

// Bitmaps have no view on screen, so only windows and fields are told to repaint.
void notify_changed(const Target& t) {
  if (t.kind() == Target::Kind::window) internal::surface_changed(t.id());
  if (t.kind() == Target::Kind::field) internal::field_image_changed(t.id(), t.field_id());
}

// Pixel rectangle of an area given as fractions.
graphics_testing::PixelRect area_rect(const TargetInfo& info, int w, int h) {
  graphics_testing::PixelRect r;
  r.left = static_cast<int>(std::lround(info.ax1 * w));
  r.right = static_cast<int>(std::lround(info.ax2 * w));
  r.top = static_cast<int>(std::lround((1.0 - info.ay2) * h));
  r.bottom = static_cast<int>(std::lround((1.0 - info.ay1) * h));
  r.left = std::clamp(r.left, 0, w);
  r.right = std::clamp(r.right, 0, w);
  r.top = std::clamp(r.top, 0, h);
  r.bottom = std::clamp(r.bottom, 0, h);
  return r;
}

// Everything one drawing call needs about the current target.
struct Context {
  Target target;
  QImage* image = nullptr;
  TargetInfo* info = nullptr;
  graphics_testing::PixelRect area;
  double sx = 0.0;  // pixels per x unit
  double sy = 0.0;  // pixels per y unit (downwards)

  // Plot x ux1 falls on area.left and ux2 on the last column. y is flipped, so uy2 falls on
  // area.top.
  PointD map(double x, double y) const {
    return {area.left + (x - info->ux1) * sx, area.top + (info->uy2 - y) * sy};
  }
  Canvas canvas() const { return Canvas(*image, area.left, area.top, area.right, area.bottom); }
  // Primitives are recorded only when the kit runs in test mode. Drawing itself does not depend on
  // it.
  bool recording() const { return internal::in_test_mode(); }
};

// The span is right - 1 - left pixels, so the far unit lands on the last pixel. Area 0..101 with
// units 0..10: sx = 100 / 10 = 10, and x = 10 maps to pixel 100.
void fill_scales(Context& c) {
  const TargetInfo& i = *c.info;
  c.sx = (c.area.right - 1 - c.area.left) / (i.ux2 - i.ux1);
  c.sy = (c.area.bottom - 1 - c.area.top) / (i.uy2 - i.uy1);
}

// quiet is for queries that return a neutral value instead of reporting through fault.
std::optional<Context> context_of(const Target& t, bool quiet = false) {
  QImage* img = image_of(t);
  if (img == nullptr || img->isNull()) {
    if (!quiet) fault("no usable target");
    return std::nullopt;
  }
  // Any other pixel format is replaced by RGB32 in the target's own image, so the conversion
  // happens once and later calls find a 32-bit image.
  if (img->format() != QImage::Format_RGB32 && img->format() != QImage::Format_ARGB32 &&
      img->format() != QImage::Format_ARGB32_Premultiplied) {
    *img = img->convertToFormat(QImage::Format_RGB32);
  }
  Context c;
  c.target = t;
  c.image = img;
  c.info = &info_of(t);
  c.area = area_rect(*c.info, img->width(), img->height());
  fill_scales(c);
  return c;
}

// Every drawing call goes through here. With no usable target it reports and draws nothing.
std::optional<Context> context() { return context_of(gs().current); }

// A palette colour is looked up at each drawing. Changing an entry after set_colour therefore
// changes later drawings, not earlier ones. The index is clamped to 0..255.
Rgb resolve(const Colour& colour) {
  if (const auto* p = std::get_if<Palette>(&colour)) return gs().draw.palette[std::clamp(p->n, 0, 255)];
  return std::get<Rgb>(colour);
}

QRgb to_qrgb(Rgb c) { return qRgb(c.r, c.g, c.b); }

// Types 1 to 4 as pixel pattern lengths. 0 and any other type give an empty pattern.
LinePattern line_pattern(int type) {
  switch (type) {
    case 1: return LinePattern({1, 3});
    case 2: return LinePattern({8, 6});
    case 3: return LinePattern({8, 4, 1, 4});
    case 4: return LinePattern({1, 4, 1, 4, 8, 4});
    default: return LinePattern({});
  }
}

// Density 1..5 gives hatch spacings of 16 down to 4 pixels; out-of-range densities are clamped.
// For example, density 3 gives 8.
int density_spacing(int density) {
  static constexpr int kSpacing[] = {16, 12, 8, 6, 4};
  return kSpacing[std::clamp(density, 1, 5) - 1];
}

// Only windows and fields convert clicks, so bitmaps are skipped, as are targets whose image is
// missing or that have no units yet.
void publish_mapping(const Target& t) {
  if (t.kind() != Target::Kind::window && t.kind() != Target::Kind::field) return;
  QImage* img = image_of(t);
  if (img == nullptr || img->isNull()) return;
  const TargetInfo& i = info_of(t);
  if (!i.has_units) return;
  const int w = img->width(), h = img->height();
  const auto r = area_rect(i, w, h);
  // Expressed so that the kit's click conversion, which maps a pixel's centre through the area fractions,
  // is the exact inverse of our mapping onto the first and last pixel of the area.
  internal::PlotMapping m;
  // Pixel centres of the first and last column. For w 200 and area 0..200: area_x0 = 0.5 / 200 =
  // 0.0025 and area_x1 = 199.5 / 200 = 0.9975.
  m.area_x0 = (r.left + 0.5) / w;
  m.area_x1 = (r.right - 1 + 0.5) / w;
  // y fractions count upwards, so the top pixel row gives the upper fraction area_y1.
  m.area_y1 = 1.0 - (r.top + 0.5) / h;
  m.area_y0 = 1.0 - (r.bottom - 1 + 0.5) / h;
  m.x_left = i.ux1;
  m.x_right = i.ux2;
  m.y_bottom = i.uy1;
  m.y_top = i.uy2;
  if (t.kind() == Target::Kind::window) {
    internal::set_surface_mapping(t.id(), m);
  } else {
    internal::set_field_mapping(t.id(), t.field_id(), m);
  }
}

// A snapshot of the pen at drawing time, with the colour already resolved from the palette.
Primitive base_record(Kind kind) {
  const DrawingState& d = gs().draw;
  Primitive p;
  p.kind = kind;
  p.colour = resolve(d.colour);
  p.line_type = d.line_type;
  p.line_width = d.line_width;
  p.fill_style = d.fill_style;
  p.fill_density = d.fill_density;
  p.fill_angle = d.fill_angle;
  return p;
}

// Each plot point is stored with its unsnapped pixel position, including points that were not
// finite and so were not drawn.
void record(const Context& c, Primitive p, std::initializer_list<PlotPoint> pts) {
  if (!c.recording()) return;
  for (const auto& q : pts) {
    p.points.push_back(q);
    const PointD m = c.map(q.x, q.y);
    p.pixels.push_back({m.x, m.y});
  }
  c.info->list.push_back(std::move(p));
}

void record_span(const Context& c, Primitive p, std::span<const float> x, std::span<const float> y) {
  if (!c.recording()) return;
  for (std::size_t k = 0; k < x.size(); ++k) {
    p.points.push_back({x[k], y[k]});
    const PointD m = c.map(x[k], y[k]);
    p.pixels.push_back({m.x, m.y});
  }
  c.info->list.push_back(std::move(p));
}

// Draws an open or closed polyline in pixel coordinates with the current line settings.
void stroke(const Context& c, const std::vector<PointD>& pts, bool closed, Rgb colour, int type, int width) {
  Canvas canvas = c.canvas();
  raster::stroke_polyline(canvas, pts, closed, to_qrgb(colour), line_pattern(type), width);
}

// The fill pattern of the current fill style (1 hatch, 2 cross-hatch, 3 mixed, else solid) in colour.
FillPattern current_fill_pattern(Rgb colour) {
  // The angle is taken as given: set_fill_style keeps it within 1..4.
  const DrawingState& d = gs().draw;
  FillPattern pattern;
  pattern.colour = to_qrgb(colour);
  pattern.spacing = density_spacing(d.fill_density);
  pattern.angle = d.fill_angle;
  // The sign of the style picks the outline. Only its magnitude picks the pattern, so 4 and -4
  // both fill solid.
  switch (std::abs(d.fill_style)) {
    case 1: pattern.kind = FillPattern::Kind::hatch; break;
    case 2: pattern.kind = FillPattern::Kind::cross_hatch; break;
    case 3: pattern.kind = FillPattern::Kind::mixed; break;
    default: pattern.kind = FillPattern::Kind::solid; break;
  }
  return pattern;
}

// A shape in pixel coordinates in the current fill style. Vertices rounded to pixels when `snap`.
void fill_shape(const Context& c, std::vector<PointD> pts) {
  // Fewer than three points enclose nothing, so nothing is drawn.
  if (pts.size() < 3) return;
  const DrawingState& d = gs().draw;
  const Rgb colour = resolve(d.colour);
  const int style = std::abs(d.fill_style);
  // Style 0 draws only the outline. Positive styles 1 to 3 fill and outline. Negative styles and 4
  // fill without an outline. For example, 2 gives a cross-hatch with a border, and -2 gives the
  // cross-hatch alone.
  const bool outline = d.fill_style >= 0 && style != 4;
  Canvas canvas = c.canvas();
  if (style != 0) raster::fill_polygon(canvas, pts, current_fill_pattern(colour));
  if (outline) raster::stroke_polyline(canvas, pts, true, to_qrgb(colour), line_pattern(d.line_type), d.line_width);
}

std::vector<PointD> snapped(std::vector<PointD> pts) {
  for (auto& p : pts) p = raster::snap(p);
  return pts;
}

// Ellipse outline in pixels around a centre.
std::vector<PointD> ellipse_points(PointD centre, double rx, double ry) {
  const double r = std::max(rx, ry);
  // A multiple of 8 so that the extreme points are vertices.
  const int n = 8 * std::clamp(static_cast<int>(std::ceil(r * 0.5)), 4, 500);
  std::vector<PointD> pts;
  pts.reserve(n);
  for (int k = 0; k < n; ++k) {
    const double a = 2.0 * std::numbers::pi * k / n;
    // Pixel y runs downwards, so subtracting the sine makes the angle turn anticlockwise on
    // screen.
    pts.push_back({centre.x + rx * std::cos(a), centre.y - ry * std::sin(a)});
  }
  return pts;
}

void draw_ellipse_px(const Context& c, PointD centre, double rx, double ry) {
  // Radii that are not finite or are above 1e7 pixels draw nothing. The caller still records the
  // primitive.
  if (!std::isfinite(rx) || !std::isfinite(ry) || rx > 1e7 || ry > 1e7) return;
  const DrawingState& d = gs().draw;
  const std::vector<PointD> exact = ellipse_points(centre, rx, ry);
  const int style = std::abs(d.fill_style);
  const Rgb colour = resolve(d.colour);
  Canvas canvas = c.canvas();
  // The fill uses the exact vertices. Only the outline is snapped to pixels.
  if (style != 0) raster::fill_polygon(canvas, exact, current_fill_pattern(colour));
  if (d.fill_style >= 0 && style != 4) {
    raster::stroke_polyline(canvas, snapped(exact), true, to_qrgb(colour), line_pattern(d.line_type), d.line_width);
  }
}

bool finite(float v) { return std::isfinite(v); }

// --- Texts --------------------------------------------------------------------------------------------

int font_pixels(const Context& c) {
  const DrawingState& d = gs().draw;
  const double area_w = c.area.right - c.area.left;
  const double area_h = c.area.bottom - c.area.top;
  double h = std::min(static_cast<double>(d.font_h) * area_h, 1.8 * d.font_w * area_w);
  if (!std::isfinite(h)) h = 1.0;
  return std::max(1, static_cast<int>(std::lround(std::min(h, 4000.0))));
}

// A marker's half-size: 0.375 x the character width in force, at least a pixel.
double marker_half_size(const Context& c) { return std::max(1.0, 0.375 * font_pixels(c) / 1.8); }

QFont make_font(int pixels) {
  const DrawingState& d = gs().draw;
  QFont f(QString::fromStdString(d.face));
  f.setPixelSize(pixels);
  f.setStyleStrategy(QFont::NoAntialias);
  // Without antialiasing, unhinted glyphs of 10 px and less lose strokes ("r" vanishes, "Water" reads
  // "Watei"), while full hinting from 11 px up squeezes the zeros of numbers out of shape. A profile pane
  // of about 600 px height or less gives such small label fonts.
  f.setHintingPreference(pixels <= 10 ? QFont::PreferFullHinting : QFont::PreferNoHinting);
  // Style 1 is bold and 8 is italic. Any other style gives a plain face.
  f.setBold(d.font_style == 1);
  f.setItalic(d.font_style == 8);
  f.setKerning(false);
  return f;
}

// Where one line of text lies about its point, for h justification and an angle anticlockwise: the offset
// of its left end and its baseline, and the corners in pixels (left-top, right-top, right-bottom,
// left-bottom before rotation) of its box (its advance by the font's line height) and of its ink (the
// glyphs' own outline).
struct TextPlace {
  double x0 = 0.0;
  double baseline = 0.0;
  std::array<PixelPoint, 4> box;
  std::array<PixelPoint, 4> ink;
};

// Justify 0 is left, 1 centre and 2 right. The baseline puts the middle of the ascent-plus-descent
// band on p. With ascent 9 and descent 3, the baseline lies 3 px below p and the box runs from -6
// to +6.
TextPlace place_text(const QFontMetricsF& fm, PointD p, const QString& text, int justify, double angle) {
  TextPlace t;
  const double w = fm.horizontalAdvance(text);
  const double a = fm.ascent(), de = fm.descent();
  t.x0 = justify == 1 ? -w / 2.0 : justify == 2 ? -w : 0.0;
  t.baseline = (a - de) / 2.0;
  const double rad = angle * std::numbers::pi / 180.0;
  const double cs = std::cos(rad), sn = std::sin(rad);
  const auto corners = [&](double left, double top, double right, double bottom) {
    std::array<PixelPoint, 4> out;
    std::size_t k = 0;
    for (auto [lx, ly] : {std::pair{left, top}, {right, top}, {right, bottom}, {left, bottom}}) {
      // Rotation anticlockwise on the screen (y downwards).
      out[k++] = {p.x + lx * cs + ly * sn, p.y - lx * sn + ly * cs};
    }
    return out;
  };
  t.box = corners(t.x0, -(a + de) / 2.0, t.x0 + w, (a + de) / 2.0);
  const QRectF ink = fm.tightBoundingRect(text);
  // The ink rectangle is relative to the baseline and the left end, so it is shifted by both
  // before rotation.
  t.ink = corners(t.x0 + ink.left(), t.baseline + ink.top(), t.x0 + ink.right(), t.baseline + ink.bottom());
  return t;
}

// Draws one line of text with its point at pixel position p; h justification, angle anticlockwise.
void text_px(const Context& c, PointD p, const QString& text, int justify, double angle, PlotPoint plot,
             const std::string& latin1) {
  const int px = font_pixels(c);
  const QFont font = make_font(px);
  const QFontMetricsF fm(font);
  const TextPlace place = place_text(fm, p, text, justify, angle);
  const double x0 = place.x0;
  const double baseline = place.baseline;
  const Rgb colour = resolve(gs().draw.colour);
  // Points beyond 1e7 pixels are not painted, but the text is still recorded below.
  if (std::abs(p.x) < 1e7 && std::abs(p.y) < 1e7) {
    QPainter painter(c.image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // Text is clipped to the area like the rasterised primitives, so labels never spill onto the
    // rest of the target.
    painter.setClipRect(QRect(c.area.left, c.area.top, c.area.right - c.area.left, c.area.bottom - c.area.top));
    painter.translate(p.x, p.y);
    // QPainter turns clockwise on a y-down screen, so the angle is negated to turn anticlockwise,
    // as place_text does.
    painter.rotate(-angle);
    painter.setFont(font);
    painter.setPen(QColor(colour.r, colour.g, colour.b));
    painter.drawText(QPointF(x0, baseline), text);
  }
  if (c.recording()) {
    Primitive r = base_record(Kind::text);
    r.points.push_back(plot);
    r.pixels.push_back({p.x, p.y});
    r.text = latin1;
    r.justify = justify;
    r.angle = static_cast<float>(angle);
    r.font_px = px;
    r.box.assign(place.box.begin(), place.box.end());
    c.info->list.push_back(std::move(r));
  }
}

std::string trim_blanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Targets, area, units

void select_target(const Target& target) {
  // Selecting no target reports and keeps the current one.
  if (target.kind() == Target::Kind::none) {
    fault("select of no target");
    return;
  }
  gs().current = target;
}

Target selected_target() { return gs().current; }

// Gives {} for a target with no image.
Size target_size(const Target& target) {
  QImage* img = image_of(target);
  if (img == nullptr) return {};
  return {img->width(), img->height()};
}

// Fractions must lie in 0..1 with x1 < x2 and y1 < y2. Otherwise the area stays as it was. Only
// the current target's area changes.
void set_area(float x1, float y1, float x2, float y2) {
  if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2) || x1 < 0 || y1 < 0 || x2 > 1 || y2 > 1 ||
      x1 >= x2 || y1 >= y2) {
    fault("area refused");
    return;
  }
  TargetInfo& i = info_of(gs().current);
  i.ax1 = x1;
  i.ay1 = y1;
  i.ax2 = x2;
  i.ay2 = y2;
  // The click mapping of a window or field changes only with set_units: Copy and Print narrow the area
  // of a picture without redrawing it, and later clicks must still map through the picture on screen.
}

// The area is filled with palette entry 0, and the target's recorded list is emptied. Pixels
// outside the area are kept.
void clear_area() {
  auto c = context();
  if (!c) return;
  Canvas canvas = c->canvas();
  canvas.fill_rect(to_qrgb(gs().draw.palette[0]));
  c->info->list.clear();
  notify_changed(c->target);
}

// Ends may be reversed, which flips the axis. They must be finite and unequal, so sx and sy never
// divide by zero.
bool set_units(float x1, float y1, float x2, float y2) {
  if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2) || x1 == x2 || y1 == y2) {
    fault("units refused");
    return false;
  }
  TargetInfo& i = info_of(gs().current);
  i.ux1 = x1;
  i.uy1 = y1;
  i.ux2 = x2;
  i.uy2 = y2;
  i.has_units = true;
  publish_mapping(gs().current);
  return true;
}

// Inverse of map: a pixel of the first column gives ux1, and one of the last gives ux2. A target
// without info returns the pixels unchanged. An area one pixel wide or high gives ux1 or uy2.
PlotPoint to_plot_units(const Target& target, double px, double py) {
  QImage* img = image_of(target);
  auto it = gs().infos.find(key_of(target));
  if (img == nullptr || it == gs().infos.end()) return {static_cast<float>(px), static_cast<float>(py)};
  const TargetInfo& i = it->second;
  const auto r = area_rect(i, img->width(), img->height());
  const double nx = r.right - 1 - r.left, ny = r.bottom - 1 - r.top;
  const double x = nx > 0 ? i.ux1 + (px - r.left) / nx * (i.ux2 - i.ux1) : i.ux1;
  const double y = ny > 0 ? i.uy2 - (py - r.top) / ny * (i.uy2 - i.uy1) : i.uy2;
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Quiet, giving {} when there is no usable target.
PixelPoint to_pixels(float x, float y) {
  auto c = context_of(gs().current, true);
  if (!c) return {};
  const PointD p = c->map(x, y);
  return {p.x, p.y};
}

// ---------------------------------------------------------------------------------------------------------
// Colours

Rgb default_palette_colour(int n) {
  // Sixteen blocks of sixteen shades each. Block 0 runs from white (entry 0, used by clear_area)
  // down in steps of 4. For example, n 20 is block 1, k 4: {211, 0, 0}.
  if (n < 0 || n > 255) return {0, 0, 0};
  const int block = n / 16, k = n % 16;
  const int hi = 195 + 4 * k, lo = 131 + 4 * k;
  switch (block) {
    case 0: return {255 - 4 * k, 255 - 4 * k, 255 - 4 * k};
    case 1: return {hi, 0, 0};
    case 2: return {lo, 0, 0};
    case 3: return {hi, hi, 0};
    case 4: return {lo, lo, 0};
    case 5: return {0, hi, 0};
    case 6: return {0, lo, 0};
    case 7: return {0, hi, hi};
    case 8: return {0, lo, lo};
    case 9: return {0, 0, hi};
    case 10: return {0, 0, lo};
    case 11: return {hi, 0, hi};
    case 12: return {lo, 0, lo};
    case 13: return {60 - 4 * k, 60 - 4 * k, 60 - 4 * k};
    case 14: return {124 - 4 * k, 124 - 4 * k, 124 - 4 * k};
    default: return {191 - 4 * k, 191 - 4 * k, 191 - 4 * k};
  }
}

Rgb palette_colour(int n) {
  if (n < 0 || n > 255) {
    fault("palette entry out of range");
    return {0, 0, 0};
  }
  return gs().draw.palette[n];
}

namespace {
Rgb clamp_rgb(Rgb c) { return {std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255)}; }
}  // namespace

// Components are clamped to 0..255 rather than refused.
void set_palette_rgb(int n, Rgb colour) {
  if (n < 0 || n > 255) {
    fault("palette entry out of range");
    return;
  }
  gs().draw.palette[n] = clamp_rgb(colour);
}

// A palette colour is kept as its index and resolved at each drawing. An Rgb colour is stored
// clamped.
void set_colour(Colour colour) {
  if (const auto* p = std::get_if<Palette>(&colour)) {
    if (p->n < 0 || p->n > 255) {
      fault("palette colour out of range");
      return;
    }
    gs().draw.colour = colour;
    return;
  }
  gs().draw.colour = clamp_rgb(std::get<Rgb>(colour));
}

Rgb current_colour() { return resolve(gs().draw.colour); }

// ---------------------------------------------------------------------------------------------------------
// Lines and fills

void set_line_width(int pixels) { gs().draw.line_width = std::clamp(pixels, 1, 100); }

void set_line_type(int type) {
  if (type < 0 || type > 4) {
    fault("line type out of range");
    return;
  }
  gs().draw.line_type = type;
}

// An omitted density or angle resets to 2 or 3, rather than keeping the earlier value.
void set_fill_style(int style, std::optional<int> density, std::optional<int> angle) {
  if (style < -4 || style > 4) {
    fault("fill style out of range");
    return;
  }
  DrawingState& d = gs().draw;
  d.fill_style = style;
  d.fill_density = std::clamp(density.value_or(2), 1, 5);
  d.fill_angle = std::clamp(angle.value_or(3), 1, 4);
}

// ---------------------------------------------------------------------------------------------------------
// Primitives

void move_to(float x, float y) {
  gs().draw.cx = x;
  gs().draw.cy = y;
}

// The current point moves before any check, so it advances even with no target. Coordinates that
// are not finite skip the stroke but are still recorded.
void draw_line(float x1, float y1, float x2, float y2) {
  gs().draw.cx = x2;
  gs().draw.cy = y2;
  auto c = context();
  if (!c) return;
  const DrawingState& d = gs().draw;
  if (finite(x1) && finite(y1) && finite(x2) && finite(y2)) {
    stroke(*c, {raster::snap(c->map(x1, y1)), raster::snap(c->map(x2, y2))}, false, resolve(d.colour), d.line_type,
           d.line_width);
  }
  record(*c, base_record(Kind::line), {{x1, y1}, {x2, y2}});
  notify_changed(c->target);
}

void line_to(float x, float y) {
  const auto x0 = static_cast<float>(gs().draw.cx), y0 = static_cast<float>(gs().draw.cy);
  draw_line(x0, y0, x, y);
}

// The sum is formed in double from the stored current point, then narrowed for draw_line.
void line_to_relative(float dx, float dy) {
  const double x = gs().draw.cx + dx, y = gs().draw.cy + dy;
  draw_line(static_cast<float>(gs().draw.cx), static_cast<float>(gs().draw.cy), static_cast<float>(x),
            static_cast<float>(y));
}

// Only the first min(x, y) pairs are used. One point that is not finite drops the whole polyline:
// nothing is drawn, recorded or moved.
void draw_polyline(std::span<const float> x, std::span<const float> y) {
  const std::size_t n = std::min(x.size(), y.size());
  if (n < 2) return;
  auto c = context();
  if (!c) return;
  std::vector<PointD> pts;
  pts.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    if (!finite(x[k]) || !finite(y[k])) return;
    pts.push_back(raster::snap(c->map(x[k], y[k])));
  }
  const DrawingState& d = gs().draw;
  stroke(*c, pts, false, resolve(d.colour), d.line_type, d.line_width);
  record_span(*c, base_record(Kind::polyline), x.first(n), y.first(n));
  // The current point ends at the last vertex.
  gs().draw.cx = x[n - 1];
  gs().draw.cy = y[n - 1];
  notify_changed(c->target);
}

void fill_polygon(std::span<const float> x, std::span<const float> y) {
  const std::size_t n = std::min(x.size(), y.size());
  // Like draw_polyline, any point that is not finite cancels the polygon, and the recording with
  // it.
  if (n < 3) return;
  auto c = context();
  if (!c) return;
  std::vector<PointD> pts;
  for (std::size_t k = 0; k < n; ++k) {
    if (!finite(x[k]) || !finite(y[k])) return;
    pts.push_back(raster::snap(c->map(x[k], y[k])));
  }
  fill_shape(*c, pts);
  record_span(*c, base_record(Kind::polygon), x.first(n), y.first(n));
  notify_changed(c->target);
}

// Two opposite corners in any order. The snapped corners give the four vertices of an axis-aligned
// box.
void draw_rectangle(float x1, float y1, float x2, float y2) {
  auto c = context();
  if (!c) return;
  if (finite(x1) && finite(y1) && finite(x2) && finite(y2)) {
    const PointD a = raster::snap(c->map(x1, y1)), b = raster::snap(c->map(x2, y2));
    fill_shape(*c, {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}});
  }
  record(*c, base_record(Kind::rectangle), {{x1, y1}, {x2, y2}});
  notify_changed(c->target);
}

// The pixel box is taken back to plot units through the current units, then drawn like a plotted
// rectangle.
void draw_rectangle_px(const PixelBox& box) {
  const Target target = selected_target();
  const PlotPoint p1 = to_plot_units(target, box.left, box.top);
  const PlotPoint p2 = to_plot_units(target, box.right, box.bottom);
  draw_rectangle(p1.x, p1.y, p2.x, p2.y);
}

void draw_triangle(float x1, float y1, float x2, float y2, float x3, float y3) {
  auto c = context();
  if (!c) return;
  if (finite(x1) && finite(y1) && finite(x2) && finite(y2) && finite(x3) && finite(y3)) {
    fill_shape(*c, {raster::snap(c->map(x1, y1)), raster::snap(c->map(x2, y2)), raster::snap(c->map(x3, y3))});
  }
  record(*c, base_record(Kind::triangle), {{x1, y1}, {x2, y2}, {x3, y3}});
  notify_changed(c->target);
}

void draw_circle(float x, float y, float r) {
  auto c = context();
  if (!c) return;
  if (finite(x) && finite(y) && finite(r)) {
    // Only sx scales the radius, so a circle stays round in pixels even when x and y units differ.
    const double rp = std::abs(r * c->sx);
    draw_ellipse_px(*c, raster::snap(c->map(x, y)), rp, rp);
  }
  Primitive p = base_record(Kind::circle);
  p.radius_x = p.radius_y = r;
  record(*c, p, {{x, y}});
  notify_changed(c->target);
}

void draw_ellipse(float x, float y, float rx, float ry) {
  auto c = context();
  if (!c) return;
  if (finite(x) && finite(y) && finite(rx) && finite(ry)) {
    draw_ellipse_px(*c, raster::snap(c->map(x, y)), std::abs(rx * c->sx), std::abs(ry * c->sy));
  }
  Primitive p = base_record(Kind::ellipse);
  p.radius_x = rx;
  p.radius_y = ry;
  record(*c, p, {{x, y}});
  notify_changed(c->target);
}

// Angles are in degrees, anticlockwise from +x. The sweep is clamped to ±360. The radius is in x
// units.
void draw_arc(float x, float y, float r, float start_degrees, float sweep_degrees) {
  auto c = context();
  if (!c) return;
  if (finite(x) && finite(y) && finite(r) && finite(start_degrees) && finite(sweep_degrees)) {
    const double rp = std::abs(r * c->sx);
    const PointD centre = raster::snap(c->map(x, y));
    const double sweep = std::clamp(static_cast<double>(sweep_degrees), -360.0, 360.0);
    if (rp < 1e7) {
      // About one segment per degree at 60 px radius, within 4..4000. A 60 px radius with a 90
      // degree sweep gives 90 segments.
      const int n = std::clamp(static_cast<int>(std::ceil(rp * std::abs(sweep) / 60.0)), 4, 4000);
      std::vector<PointD> pts;
      for (int k = 0; k <= n; ++k) {
        const double a = (start_degrees + sweep * k / n) * std::numbers::pi / 180.0;
        pts.push_back(raster::snap({centre.x + rp * std::cos(a), centre.y - rp * std::sin(a)}));
      }
      const DrawingState& d = gs().draw;
      stroke(*c, pts, false, resolve(d.colour), d.line_type, d.line_width);
    }
  }
  Primitive p = base_record(Kind::arc);
  p.radius_x = p.radius_y = r;
  // The second recorded point carries the start angle and sweep, not a position.
  record(*c, p, {{x, y}, {start_degrees, sweep_degrees}});
  notify_changed(c->target);
}

void draw_curve(std::span<const float> x, std::span<const float> y, int steps) {
  const std::size_t n = std::min(x.size(), y.size());
  // Two points or fewer are drawn as a plain polyline.
  if (n < 3) {
    draw_polyline(x.first(n), y.first(n));
    return;
  }
  // count is the number of polyline vertices sampled along the curve, clamped to
  // 2..kMaxCurveSteps.
  const int count = std::clamp(steps, 2, kMaxCurveSteps);
  std::vector<float> bx(static_cast<std::size_t>(count)), by(static_cast<std::size_t>(count));
  if (n == 3) {
    // The quadratic Bezier curve through the middle point at t = 0.5: its control point is twice the
    // middle point less half the sum of the ends.
    const float cx = 2.0f * x[1] - 0.5f * (x[0] + x[2]);
    // For (0,0), (1,1), (2,0) the control point is (1, 2), and the curve passes through (1, 1) at
    // t = 0.5.
    const float cy = 2.0f * y[1] - 0.5f * (y[0] + y[2]);
    for (int k = 0; k < count; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(count - 1), u = 1.0f - t;
      bx[static_cast<std::size_t>(k)] = u * u * x[0] + 2.0f * u * t * cx + t * t * x[2];
      by[static_cast<std::size_t>(k)] = u * u * y[0] + 2.0f * u * t * cy + t * t * y[2];
    }
  } else {
    // A uniform Catmull-Rom spline: each span from point i to i + 1 is the cubic whose tangents are half
    // the chords (i - 1 to i + 1, i to i + 2), the end points standing in for their missing neighbours.
    auto at = [&](std::span<const float> v, std::ptrdiff_t i) {
      return v[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(n) - 1))];
    };
    auto spline = [&](std::span<const float> v, std::ptrdiff_t i, float t) {
      const float p0 = at(v, i - 1), p1 = at(v, i), p2 = at(v, i + 1), p3 = at(v, i + 2);
      // At t 0 this gives p1 and at t 1 it gives p2, so every given point lies on the curve.
      return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                     (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t * t);
    };
    const double spans = static_cast<double>(n - 1);
    for (int k = 0; k < count; ++k) {
      // g runs over the spans 0..n - 1. With 4 points and count 7, k 3 gives g 1.5, so span 1 at t
      // 0.5. k 6 gives g 3, where i is limited to 2 and t is 1, giving the last point exactly.
      const double g = spans * k / (count - 1);
      const auto i = std::min(static_cast<std::ptrdiff_t>(g), static_cast<std::ptrdiff_t>(n) - 2);
      const auto t = static_cast<float>(g - static_cast<double>(i));
      bx[static_cast<std::size_t>(k)] = spline(x, i, t);
      by[static_cast<std::size_t>(k)] = spline(y, i, t);
    }
  }
  draw_polyline(bx, by);
}

void draw_marker(float x, float y, int n) {
  // Marker numbers outside 1..40 are ignored without a report, before the target is checked.
  if (n < 1 || n > 40) return;
  auto c = context();
  if (!c) return;
  const double s = marker_half_size(*c);
  if (finite(x) && finite(y)) {
    Canvas canvas = c->canvas();
    raster::draw_marker(canvas, raster::snap(c->map(x, y)), s, n, to_qrgb(resolve(gs().draw.colour)));
  }
  Primitive p = base_record(Kind::marker);
  p.marker = n;
  p.marker_px = s;
  record(*c, p, {{x, y}});
  notify_changed(c->target);
}

double marker_half_size_px() {
  auto c = context_of(gs().current, true);
  return c ? marker_half_size(*c) : 0.0;
}

// ---------------------------------------------------------------------------------------------------------
// Fonts and texts

void set_font(int family, int style, float width, float height, std::string_view face) {
  DrawingState& d = gs().draw;
  d.font_family = family;
  d.font_style = style;
  if (family == 100 || family == 102) d.face = face.empty() ? "Arial" : std::string(face);
  set_font_size(width, height);
}

void set_font_size(float width, float height) {
  if (!finite(width) || !finite(height) || width <= 0 || height <= 0) {
    fault("font size refused");
    return;
  }
  gs().draw.font_w = width;
  gs().draw.font_h = height;
}

// Both arguments are ignored.
void set_char_option(int, int) {}

double char_height_px() {
  auto c = context_of(gs().current, true);
  return c ? font_pixels(*c) : 0.0;
}

// Uses the same 1.8 ratio as font_pixels and marker_half_size.
double char_width_px() { return char_height_px() / 1.8; }

double text_width_px(std::string_view text) {
  auto c = context_of(gs().current, true);
  if (!c) return 0.0;
  const QFontMetricsF fm(make_font(font_pixels(*c)));
  return fm.horizontalAdvance(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

// Justification is clamped to 0..2. An angle that is not finite leaves the old one. The third
// argument is ignored.
void set_text_justify(std::optional<int> h, std::optional<float> angle_degrees, std::optional<int>) {
  if (h) gs().draw.justify = std::clamp(*h, 0, 2);
  if (angle_degrees && finite(*angle_degrees)) gs().draw.angle = *angle_degrees;
}

void draw_text(float x, float y, std::string_view text) {
  auto c = context();
  if (!c) return;
  // A point that is not finite draws and records nothing.
  if (!finite(x) || !finite(y)) return;
  const std::string s(text);
  text_px(*c, c->map(x, y), QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())), gs().draw.justify,
          gs().draw.angle, {x, y}, s);
  notify_changed(c->target);
}

// A descriptor that does not parse gives the kit's overflow text. Blanks at both ends are trimmed,
// so justification places the number itself.
std::string real_text(double value, std::string_view descriptor) {
  const auto d = format::parse_edit_descriptor(descriptor);
  return trim_blanks(d ? format::double_to_string(value, *d) : std::string(format::kKitOverflowText));
}

void draw_real(float x, float y, double value, std::string_view descriptor) {
  draw_text(x, y, real_text(value, descriptor));
}

// The axis-aligned hull of the four rotated corners: the layout box, or the glyph outline for
// TextExtent::ink.
std::optional<PixelBox> text_box_px(float x, float y, std::string_view text, TextExtent extent) {
  auto c = context_of(gs().current, true);
  if (!c || !finite(x) || !finite(y)) return std::nullopt;
  const QFontMetricsF fm(make_font(font_pixels(*c)));
  const QString line = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  const TextPlace place = place_text(fm, c->map(x, y), line, gs().draw.justify, gs().draw.angle);
  const std::array<PixelPoint, 4>& corners = extent == TextExtent::ink ? place.ink : place.box;
  PixelBox b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const PixelPoint& corner : corners) {
    b.left = std::min(b.left, corner.x);
    b.right = std::max(b.right, corner.x);
    b.top = std::min(b.top, corner.y);
    b.bottom = std::max(b.bottom, corner.y);
  }
  return b;
}

std::vector<bool> legible_texts(std::span<const PlacedText> texts, LabelLayout layout,
                                std::span<const PixelBox> taken) {
  std::vector<PixelBox> boxes;
  boxes.reserve(texts.size());
  // A point that is not finite gets a box outside every area.
  const PixelBox nowhere{-1e300, -1e300, -1e300, -1e300};
  for (const PlacedText& t : texts) boxes.push_back(text_box_px(t.x, t.y, t.text).value_or(nowhere));
  // The width of one blank is passed as the spacing unit for the label layout.
  return legible_labels(boxes, area_box_px(), text_width_px(" "), layout, taken);
}

std::vector<PixelBox> text_boxes(std::span<const PlacedText> texts, const std::vector<bool>& drawn) {
  std::vector<PixelBox> out;
  // Texts pair with drawn flags up to the shorter of the two. Texts whose box cannot be found are
  // left out.
  for (std::size_t i = 0; i < texts.size() && i < drawn.size(); ++i) {
    if (!drawn[i]) continue;
    if (const auto b = text_box_px(texts[i].x, texts[i].y, texts[i].text)) out.push_back(*b);
  }
  return out;
}

PixelBox area_box_px() {
  auto c = context_of(gs().current, true);
  if (!c) return {};
  return {static_cast<double>(c->area.left), static_cast<double>(c->area.top), static_cast<double>(c->area.right),
          static_cast<double>(c->area.bottom)};
}

// Lines start at the box's left-top corner (x1, y2), and the box width sets the wrapping. y1
// places nothing. Lines are drawn left-justified at angle 0, whatever the justification in force.
// The optional argument is ignored.
void draw_text_in_box(float x1, float y1, float x2, float y2, std::string_view text, std::optional<float>,
                      int option) {
  auto c = context();
  if (!c) return;
  if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2)) return;
  const PointD left_top = c->map(x1, y2);
  const PointD right = c->map(x2, y2);
  const double box_w = std::abs(right.x - left_top.x);
  const QFont font = make_font(font_pixels(*c));
  const QFontMetricsF fm(font);
  // Option 8 packs the lines one character height apart, so a long block fits the box it is given.
  const double spacing = (option & 8) != 0 ? static_cast<double>(font_pixels(*c)) : fm.lineSpacing();
  const double half = (fm.ascent() + fm.descent()) / 2.0;
  auto width_of = [&](std::string_view s) {
    return fm.horizontalAdvance(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
  };

  std::vector<std::string> lines;
  std::size_t start = 0;
  const std::string all(text);
  // Using <= keeps a last empty line after a trailing break, and gives one empty line for empty
  // text.
  while (start <= all.size()) {
    std::size_t end = all.find_first_of("\r\n", start);
    if (end == std::string::npos) end = all.size();
    std::string rest = all.substr(start, end - start);
    // Wrap at blanks while the rest is wider than the box.
    while (width_of(rest) > box_w) {
      std::size_t cut = std::string::npos;
      // Cuts are tried at each blank after the first character that follows some text. The last
      // cut that still fits is kept.
      for (std::size_t p = rest.find(' ', 1); p != std::string::npos; p = rest.find(' ', p + 1)) {
        if (rest.find_first_not_of(' ') >= p) continue;  // only leading blanks before it
        if (width_of(std::string_view(rest).substr(0, p)) <= box_w) {
          cut = p;
        } else {
          if (cut == std::string::npos) cut = p;  // a longer word stands alone
          break;
        }
      }
      // With no blank to cut at, the rest stays one line, even when it is wider than the box.
      if (cut == std::string::npos) break;
      lines.push_back(rest.substr(0, cut));
      // Blanks after the cut are dropped, so the next line starts at a word.
      const std::size_t next = rest.find_first_not_of(' ', cut);
      rest = next == std::string::npos ? std::string() : rest.substr(next);
    }
    lines.push_back(rest);
    // CR LF counts as one break. A lone CR or LF is one break each.
    if (end < all.size() && all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n') ++end;
    start = end + 1;
  }
  const double angle_saved = gs().draw.angle;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The line's point is its vertical middle: half a line below the top, plus one spacing per
    // earlier line.
    const PointD p{left_top.x, left_top.y + half + spacing * static_cast<double>(i)};
    // Plot position of the line's point, for the record.
    const PlotPoint plot = to_plot_units(c->target, p.x, p.y);
    text_px(*c, p, QString::fromLatin1(lines[i].data(), static_cast<qsizetype>(lines[i].size())), 0, 0.0, plot,
            lines[i]);
  }
  gs().draw.angle = angle_saved;
  notify_changed(c->target);
}

// ---------------------------------------------------------------------------------------------------------
// Bitmaps

int create_bitmap(int width, int height) {
  // Sizes must lie in 1..16384 on each side. On refusal or failure the result is 0, which is never
  // a handle.
  if (width < 1 || height < 1 || width > 16384 || height > 16384) {
    fault("bitmap size refused");
    return 0;
  }
  QImage img(width, height, QImage::Format_RGB32);
  if (img.isNull()) {
    fault("bitmap could not be created");
    return 0;
  }
  // New bitmaps start white.
  img.fill(Qt::white);
  const int h = gs().next_bitmap++;
  gs().bitmaps[h] = std::move(img);
  return h;
}

// The bitmap's info goes with it. If it was selected, nothing stays selected.
void destroy_bitmap(int handle) {
  auto it = gs().bitmaps.find(handle);
  if (it == gs().bitmaps.end()) return;
  gs().bitmaps.erase(it);
  gs().infos.erase(key_of(Target::bitmap(handle)));
  if (gs().current == Target::bitmap(handle)) gs().current = Target();
}

void put_bitmap(int dialog, int field, int handle) {
  auto it = gs().bitmaps.find(handle);
  QImage* dst = internal::field_image(dialog, field);
  if (it == gs().bitmaps.end() || dst == nullptr) {
    fault("put_bitmap: unknown bitmap or picture field");
    return;
  }
  // An equal size is copied in the field's format. Any other size is scaled onto the whole field.
  if (dst->size() == it->second.size()) {
    *dst = it->second.convertToFormat(dst->format());
  } else {
    QPainter painter(dst);
    painter.drawImage(dst->rect(), it->second);
  }
  // The field shows the bitmap's picture: it takes over its mapping and recorded list.
  const Target field_target = Target::field(dialog, field);
  // The field takes the bitmap's area, units and list, so clicks on the field map through the
  // bitmap's units.
  info_of(field_target) = info_of(Target::bitmap(handle));
  publish_mapping(field_target);
  internal::field_image_changed(dialog, field);
}

Size bitmap_size(int handle) {
  auto it = gs().bitmaps.find(handle);
  if (it == gs().bitmaps.end()) return {};
  return {it->second.width(), it->second.height()};
}

// ---------------------------------------------------------------------------------------------------------
// Copy and print

namespace {
// A copy of the current target's area. An empty area gives nullopt.
std::optional<QImage> area_image() {
  auto c = context();
  if (!c) return std::nullopt;
  const auto& a = c->area;
  if (a.right <= a.left || a.bottom <= a.top) return std::nullopt;
  return c->image->copy(a.left, a.top, a.right - a.left, a.bottom - a.top);
}
}  // namespace

bool save_area_image(const std::string& path) {
  auto img = area_image();
  if (!img) {
    fault("save_area_image: nothing to save");
    return false;
  }
  // An empty path copies the area to the clipboard instead of a file.
  if (path.empty()) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return false;
    clipboard->setImage(*img);
    return true;
  }
  // QSaveFile writes aside and replaces the file only on commit, so a failed save leaves any old
  // file in place.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    fault("save_area_image: cannot write " + path);
    return false;
  }
  if (!img->save(&file, "PNG") || !file.commit()) {
    fault("save_area_image: cannot write " + path);
    return false;
  }
  return true;
}

bool print_area(const std::string& job_title) {
  auto img = area_image();
  if (!img) {
    fault("print_area: nothing to print");
    return false;
  }
  QPrinter* printer = internal::printer_for_job(job_title);
  if (printer == nullptr) {
    fault("print_area: no printer");
    return false;
  }
  printer->setDocName(QString::fromStdString(job_title));
  QPainter painter;
  if (!painter.begin(printer)) {
    fault("print_area: the printer cannot start");
    return false;
  }
  const QRect page = painter.viewport();
  // The image is scaled to fit the page, keeping its aspect, and centred. A 400 x 300 image on an
  // 800 x 900 page scales by min(2, 3) = 2, giving 800 x 600 with 150 px above.
  const double scale = std::min(static_cast<double>(page.width()) / img->width(),
                                static_cast<double>(page.height()) / img->height());
  const int w = static_cast<int>(img->width() * scale), h = static_cast<int>(img->height() * scale);
  const QRect dest(page.x() + (page.width() - w) / 2, page.y() + (page.height() - h) / 2, w, h);
  painter.drawImage(dest, *img);
  return painter.end();
}

// ---------------------------------------------------------------------------------------------------------
// Read-backs

namespace graphics_testing {

// Returns a copy. An unknown target gives an empty list, without creating an entry.
std::vector<Primitive> recorded(const Target& target) {
  auto it = gs().infos.find(key_of(target));
  return it == gs().infos.end() ? std::vector<Primitive>{} : it->second.list;
}

std::vector<Primitive> recorded_texts(const Target& target) {
  std::vector<Primitive> out;
  for (const auto& p : recorded(target))
    if (p.kind == Kind::text) out.push_back(p);
  return out;
}

std::optional<Rgb> pixel(const Target& target, int x, int y) {
  QImage* img = image_of(target);
  if (img == nullptr || x < 0 || y < 0 || x >= img->width() || y >= img->height()) return std::nullopt;
  const QRgb v = img->pixel(x, y);
  return Rgb{qRed(v), qGreen(v), qBlue(v)};
}

PixelRect area_pixels(const Target& target) {
  QImage* img = image_of(target);
  if (img == nullptr) return {};
  // Unlike recorded, this creates a default info entry for a target seen first.
  return area_rect(info_of(target), img->width(), img->height());
}

bool save_target_png(const Target& target, const std::string& path) {
  QImage* img = image_of(target);
  if (img == nullptr) return false;
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  return img->save(&file, "PNG") && file.commit();
}

// Brings the state back to its first-use condition: no target, no bitmaps, handles from 1, and the
// default pen and palette.
void reset() {
  GraphicsState& s = gs();
  s.current = Target();
  s.infos.clear();
  s.bitmaps.clear();
  s.next_bitmap = 1;
  s.draw = DrawingState{};
  for (int n = 0; n < 256; ++n) s.draw.palette[n] = default_palette_colour(n);
}

}  // namespace graphics_testing

}  // namespace borvane::kit
