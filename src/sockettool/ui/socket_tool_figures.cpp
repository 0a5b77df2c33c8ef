/*
 * Draws the socket tool's pictures into one picture field. A shared frame step clears the field
 * and sets plot units, then region, polygon and line helpers paint filled shapes outlined in grey.
 * The lateral picture is built from a layout's step sizes w and h, so the same drawing serves the
 * fixed sketch and the length-scaled result figure; the result figure then adds reaction blocks,
 * resultants and text. The planar picture uses fixed coordinates whatever the inputs, and only the
 * text block drawn after it differs between sketch and result. Each entry point draws its picture
 * first and its texts after, so the text lies on top.
 */
#include "sockettool/ui/socket_tool_figures.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "kit/graphics.h"
#include "sockettool/socket_tool_analysis.h"

namespace borvane::sockettool::ui {
namespace {

using kit::Palette;
using kit::Rgb;

// The twelve colours every picture of the tool fills on entry; the first ten are the grid windows'
// and new layers' palette.
constexpr std::array<Rgb, 12> kToolFigureColours = {
    Rgb{224, 244, 246}, Rgb{236, 232, 156}, Rgb{97, 245, 139}, Rgb{30, 228, 246},
    Rgb{242, 187, 100}, Rgb{170, 170, 255}, Rgb{244, 112, 72},  Rgb{203, 203, 152},
    Rgb{141, 90, 237},  Rgb{252, 90, 241},  Rgb{248, 238, 48},  Rgb{212, 212, 212}};
// Taken by index from the table, so the ground, rock and pile fills follow the table's entries;
// reordering the table recolours these.
constexpr Rgb kGround = kToolFigureColours[1];
constexpr Rgb kRock = kToolFigureColours[2];
constexpr Rgb kPile = kToolFigureColours[5];

// Palette values are indices into the kit's palette, unlike the Rgb values below, and set_colour
// is called with both kinds in this file.
constexpr Palette kOutlineGrey{208};  // RGB 60, 60, 60 in the kit's default palette
constexpr Palette kDarkRed{32};       // RGB 131, 0, 0
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kNearBlack{32, 0, 0};
constexpr Rgb kDimensionRed{208, 0, 0};
constexpr Rgb kForcePurple{191, 0, 191};
constexpr Rgb kDiscontinuityRed{255, 81, 81};
constexpr Rgb kLightBlue{85, 85, 255};
constexpr Rgb kNoticeRed{128, 0, 0};

// The smaller height is for the method sketches; the larger is for the result figures and the
// planar labels.
constexpr float kSketchTextHeight = 0.0850125f;
constexpr float kFigureTextHeight = 0.0925125f;

constexpr const char* kPlanarCaption =
    "Rock Socket against Planar Discontinuity-controlled failure - Figure 54 from Hong Kong Geoguide";
constexpr const char* kNotice = "Fennick\rA design aid: check every result before it is used.";

// Only the height varies between calls, so sketch and figure text differ in size alone.
void font(float height) { kit::set_font(100, 0, 0.0136f, height, "Arial"); }

// The target is selected before the area is cleared, and the units are set last. After that, every
// coordinate maps (x1, y1)-(x2, y2) onto the whole field. The result of set_units is ignored.
void frame(float x1, float y1, float x2, float y2) {
  kit::select_target(kit::Target::field(kToolDialog, kPictureField));
  kit::set_area(0.0f, 0.0f, 1.0f, 1.0f);
  kit::clear_area();
  (void)kit::set_units(x1, y1, x2, y2);
}

// The caller gives xs and ys one entry per vertex, so both spans have the same length.
void polygon(std::initializer_list<float> xs, std::initializer_list<float> ys) {
  kit::fill_polygon(std::span<const float>(xs.begin(), xs.size()), std::span<const float>(ys.begin(), ys.size()));
}

// Lines through the points in order (closed when the caller repeats the first point).
void lines(std::initializer_list<float> xs, std::initializer_list<float> ys) {
  // x[0] and y[0] are read without a check, so both lists need at least one point, and ys needs at
  // least as many points as xs, because the loop runs on xs's size.
  const float* x = xs.begin();
  const float* y = ys.begin();
  kit::move_to(x[0], y[0]);
  for (std::size_t i = 1; i < xs.size(); ++i) kit::line_to(x[i], y[i]);
}

// Justify and angle are set on every call, and they stay in force for later kit::draw_text calls
// that set nothing themselves.
void text(float x, float y, const std::string& t, int justify, float angle) {
  kit::set_text_justify(justify, angle);
  kit::draw_text(x, y, t);
}

// A region filled in its colour, then outlined in outline grey.
void region(Rgb colour, std::initializer_list<float> xs, std::initializer_list<float> ys) {
  // Fill style 4 paints the interior, and style 0 then strokes only the edge of the same vertices,
  // so the grey outline lies over the fill.
  kit::set_colour(colour);
  kit::set_fill_style(4);
  polygon(xs, ys);
  kit::set_colour(kOutlineGrey);
  kit::set_line_width(1);
  kit::set_line_type(0);
  kit::set_fill_style(0);
  polygon(xs, ys);
}

// Five points with the first one repeated close the rectangle.
void border(float left, float bottom, float right, float top) {
  lines({left, left, right, right, left}, {bottom, top, top, bottom, bottom});
}

// ---------------------------------------------------------------------------------------------------------
// The lateral-bearing picture: ground, pile, the actions at its head and the length dimension, in steps
// w across and h down the pile (the sketch with u = 10, the figure scaled to the length).

void lateral_picture(const LateralFigureLayout& f, bool below, float text_height) {
  // Every coordinate is a multiple of w or h, so the layout's steps alone scale the drawing. The
  // ground spans x -35w..35w and y -32h..30h, and the pile spans -w..w across and -25h..30h down.
  const float w = f.w, h = f.h;
  frame(f.x_left, f.y_bottom, f.x_right, f.y_top);
  kit::set_colour(kGround);
  kit::set_fill_style(4);
  polygon({-35 * w, -35 * w, 35 * w, 35 * w}, {-32 * h, 30 * h, 30 * h, -32 * h});
  kit::set_colour(kOutlineGrey);
  kit::set_line_width(1);
  kit::set_line_type(0);
  kit::set_fill_style(0);
  polygon({-35 * w, -35 * w, 35 * w, 35 * w}, {-32 * h, 30 * h, 30 * h, -32 * h});
  // The border follows the layout's frame edges, not the ground's, and is drawn with the outline
  // settings just set.
  border(f.x_left, f.y_bottom, f.x_right, f.y_top);
  // Pile: filled, outlined, its axis dot-dash.
  kit::set_colour(kPile);
  kit::set_fill_style(4);
  polygon({-w, -w, w, w}, {-25 * h, 30 * h, 30 * h, -25 * h});
  kit::set_colour(kOutlineGrey);
  kit::set_line_width(1);
  kit::set_line_type(0);
  lines({-w, -w, w, w, -w}, {-25 * h, 30 * h, 30 * h, -25 * h, -25 * h});
  kit::set_line_type(3);
  // Line type 3 gives the dot-dash axis, and type 0 is restored so the arrows drawn next are
  // solid.
  kit::draw_line(0, 30 * h, 0, -25 * h);
  kit::set_line_type(0);
  // Lateral force just above the head: to +x above the point of zero shear, to -x below it.
  if (!below) {
    kit::draw_line(-5 * w, 31 * h, 4 * w, 31 * h);
    kit::set_colour(kDarkRed);
    kit::draw_triangle(4 * w, 30.5f * h, 4 * w, 31.5f * h, 6 * w, 31 * h);
  } else {
    kit::draw_line(-2 * w, 31 * h, 8 * w, 31 * h);
    kit::set_colour(kDarkRed);
    kit::draw_triangle(-2 * w, 30.5f * h, -2 * w, 31.5f * h, -4 * w, 31 * h);
  }
  font(text_height);
  // The label's x follows the case: 8w when below, -18w otherwise, at the arrow's height of 31h.
  text(below ? 8 * w : -18 * w, 31 * h, "Lateral Force, H(+)", 0, 0.0f);
  // Axial force onto the head.
  kit::set_colour(kOutlineGrey);
  kit::set_line_type(0);
  // The shaft stops at 33h and the triangle's tip reaches 31h, just above the pile head at 30h.
  kit::draw_line(0, 42 * h, 0, 33 * h);
  kit::set_colour(kDarkRed);
  kit::draw_triangle(0.5f * w, 33 * h, 0, 31 * h, -0.5f * w, 33 * h);
  font(text_height);
  text(w, 42 * h, "Axial Force(+)", 0, 0.0f);
  // Bending moment: the upper half circle, its head at the right end pointing down (clockwise).
  kit::set_line_type(0);
  // The arc is drawn unfilled, then fill style 4 is restored so the arrowhead triangle is solid.
  kit::set_fill_style(0, 3);
  kit::draw_arc(0, 34 * h, 4 * h, 0.0f, 180.0f);
  kit::set_fill_style(4);
  kit::draw_triangle(4 * h - 0.5f * w, 34 * h, 4 * h + 0.5f * w, 34 * h, 4 * h, 32 * h);
  font(text_height);
  text(6 * h, 33.5f * h, "Bending Moment, BM(+)", 0, 0.0f);
  // Length dimension left of the pile.
  kit::set_colour(kOutlineGrey);
  kit::set_line_type(0);
  // Ticks at the head (30h) and the toe (-25h), with dots at both ends, mark the pile length at x
  // = -22w. Each caller writes its own length label beside it, at -24w.
  kit::draw_line(-20 * w, 30 * h, -24 * w, 30 * h);
  kit::draw_line(-22 * w, 30 * h, -22 * w, -25 * h);
  kit::draw_line(-20 * w, -25 * h, -24 * w, -25 * h);
  kit::set_fill_style(4);
  kit::draw_circle(-22 * w, 30 * h, 0.2f * w);
  kit::draw_circle(-22 * w, -25 * h, 0.2f * w);
}

// ---------------------------------------------------------------------------------------------------------
// The planar-failure picture: the same 24 elements for every value.

void tick(float x1, float x2, float y) { kit::draw_line(x1, y, x2, y); }
void dot(float x, float y) { kit::draw_circle(x, y, 0.125f); }

// A vertical dimension at x from y_top to y_bottom, ticks at the levels given, dots at the others.
void dimension(float x, float y_top, float y_bottom, std::initializer_list<float> ticks,
               std::initializer_list<float> dots) {
  kit::set_line_width(1);
  kit::set_line_type(0);
  kit::draw_line(x, y_top, x, y_bottom);
  for (float y : ticks) tick(x - 1, x + 1, y);
  kit::set_fill_style(4);
  for (float y : dots) dot(x, y);
}

void labels(Rgb colour, int justify, float angle, std::initializer_list<std::pair<std::pair<float, float>, const char*>> ls) {
  kit::set_colour(colour);
  font(kFigureTextHeight);
  for (const auto& [at, t] : ls) text(at.first, at.second, t, justify, angle);
}

void hollow_head(float x1, float y1, float x2, float y2, float x3, float y3) {
  kit::set_fill_style(0);
  kit::draw_triangle(x1, y1, x2, y2, x3, y3);
}

void planar_picture() {
  // The trailing numbers count the 24 elements. The overburden strip lies on the rock, whose top
  // slopes from 16.875 at the left edge to 14.0625 at the right.
  frame(-20.0f, -20.0f, 20.0f, 25.0f);
  region(kGround, {-17.5f, -17.5f, 17.5f, 17.5f}, {16.875f, 19.6875f, 19.6875f, 14.0625f});            // 1
  region(kRock, {-17.5f, -17.5f, 17.5f, 17.5f}, {0.0f, 16.875f, 14.0625f, 0.0f});                      // 2
  region(kGround, {-17.5f, -17.5f, -5.375f, -5.375f}, {23.90625f, 19.6875f, 19.6875f, 23.90625f});     // 3
  kit::set_colour(kOutlineGrey);                                                                        // 4
  kit::set_line_width(1);
  kit::set_line_type(0);
  border(-20.0f, -20.0f, 20.0f, 25.0f);
  kit::set_colour(kPile);                                                                               // 5
  kit::set_fill_style(4);
  polygon({-5.375f, -5.375f, -4.625f, -4.625f}, {0.28125f, 23.90625f, 23.90625f, 0.28125f});
  kit::set_colour(kOutlineGrey);
  kit::set_line_width(1);
  kit::set_line_type(0);
  lines({-5.375f, -5.375f, -4.625f, -4.625f, -5.375f}, {0.28125f, 23.90625f, 23.90625f, 0.28125f, 0.28125f});
  kit::set_line_type(3);                                                                                // 6
  kit::draw_line(-5.0f, 23.90625f, -5.0f, 0.28125f);
  // From here on every colour is an RGB value.
  kit::set_colour(kDiscontinuityRed);                                                                   // 7
  kit::set_line_width(2);
  kit::set_line_type(0);
  // The discontinuity is a two-segment line from the pile axis at y 4.5, through (14.125,
  // 14.34375), to the ground surface's right end at 19.6875.
  lines({-5.0f, 14.125f, 17.5f}, {4.5f, 14.34375f, 19.6875f});
  kit::set_colour(kLightBlue);                                                                          // 8
  kit::set_line_type(2);
  kit::draw_line(14.125f, 14.34375f, 14.125f, 19.6875f);
  kit::set_colour(kBlack);                                                                              // 9
  // The tick levels split the pile into ds, d1 and d2. Each rotated label sits between two levels;
  // for example, ds at 18.0 lies between 19.6875 and 15.80625.
  dimension(-7.5f, 19.6875f, 0.28125f, {15.80625f, 4.5f, 0.28125f}, {19.6875f, 15.80625f, 4.5f, 0.28125f});
  labels(kBlue, 1, 90.0f, {{{-8.25f, 18.0f}, "ds"}, {{-8.25f, 10.125f}, "d1"}, {{-8.25f, 2.390625f}, "d2"}});  // 10
  kit::set_colour(kBlack);                                                                              // 11
  dimension(-15.0f, 19.6875f, 0.28125f, {19.6875f, 0.28125f}, {19.6875f, 0.28125f});
  labels(kBlue, 1, 90.0f, {{{-16.0f, 9.984375f}, "L"}});
  labels(kBlue, 0, 0.0f, {{{0.0f, 18.0f}, "Overburden Soils"}, {{0.0f, 11.25f}, "Rocks"}});           // 12
  kit::set_colour(kNearBlack);                                                                          // 13
  kit::set_line_width(1);
  kit::set_line_type(3);
  kit::draw_line(-4.625f, 15.80625f, 12.5f, 15.80625f);
  kit::set_line_type(0);
  kit::set_fill_style(0);
  kit::draw_arc(-4.625f, 15.80625f, 7.5f, -4.5f, 4.5f);
  kit::set_line_type(3);                                                                                // 14
  kit::draw_line(-4.625f, 4.5f, 12.5f, 4.5f);
  kit::set_line_type(0);
  kit::draw_arc(-5.0f, 4.5f, 5.0f, 0.0f, 29.0f);
  labels(kBlue, 0, 0.0f, {{{3.5f, 15.46875f}, "Beta"}, {{1.0f, 5.625f}, "Theta"}});                   // 15
  kit::set_colour(kBlack);                                                                              // 16
  kit::set_line_width(2);
  kit::set_line_type(0);
  // The lower half is a separate detail of the socket: a thick pile segment from -3.375 down to
  // -18.0, with the force, moment, curve and reactions drawn about it.
  kit::draw_line(-5.0f, -3.375f, -5.0f, -18.0f);
  kit::set_line_width(1);                                                                               // 17
  kit::draw_line(-9.0f, -3.375f, -1.5f, -3.375f);
  kit::set_colour(kNearBlack);
  hollow_head(-1.5f, -3.65625f, -1.5f, -3.09375f, -0.5f, -3.375f);
  labels(kNearBlack, 0, 0.0f, {{{-2.0f, -2.25f}, "Lateral Force, H(+)"}});
  kit::draw_arc(-5.0f, -3.9375f, 2.25f, 0.0f, 180.0f);                                                  // 18
  hollow_head(-3.0f, -3.9375f, -2.5f, -3.9375f, -2.75f, -5.0625f);
  labels(kNearBlack, 0, 0.0f, {{{-12.5f, -1.125f}, "Bending Moment, BM(+)"}});
  kit::set_line_width(1);                                                                               // 19
  kit::set_line_type(0);
  const float cx[] = {-5.0f, -1.25f, 0.0f};
  const float cy[] = {-3.375f, -9.28125f, -15.1875f};
  // The curve passes through three points from the pile at -3.375 down to (0, -15.1875), and the
  // lines then run back to the pile at -18.0.
  kit::draw_curve(cx, cy);
  lines({0.0f, -12.0f, -12.0f, -5.0f}, {-15.1875f, -15.1875f, -18.0f, -18.0f});
  kit::set_colour(kDimensionRed);                                                                       // 20
  // The labels sit at the midpoints of the spans: d1 at (-3.375 + -15.1875) / 2 = -9.28125, and d2
  // at (-15.1875 + -18.0) / 2 = -16.59375.
  dimension(-15.0f, -3.375f, -18.0f, {-3.375f, -15.1875f, -18.0f}, {-3.375f, -15.1875f, -18.0f});
  labels(kDimensionRed, 1, 90.0f, {{{-16.5f, -9.28125f}, "d1"}, {{-16.5f, -16.59375f}, "d2"}});
  kit::set_colour(kForcePurple);                                                                        // 21
  kit::set_line_width(1);
  hollow_head(-3.0f, -11.53125f, -3.0f, -10.96875f, -4.5f, -11.25f);
  kit::draw_line(-3.0f, -11.25f, 1.0f, -11.25f);
  labels(kForcePurple, 1, 0.0f, {{{-3.0f, -10.125f}, "F1"}});
  hollow_head(-7.0f, -16.875f, -7.0f, -16.3125f, -5.5f, -16.59375f);                                   // 22
  kit::draw_line(-7.0f, -16.59375f, -12.5f, -16.59375f);
  labels(kForcePurple, 1, 0.0f, {{{-13.5f, -16.59375f}, "F2"}});
  kit::set_colour(kDimensionRed);                                                                       // 23
  dimension(-12.0f, -3.375f, -11.25f, {-3.375f, -11.25f}, {-3.375f, -11.25f});
  labels(kDimensionRed, 1, 90.0f, {{{-12.5f, -7.3125f}, "z"}});
  kit::set_colour(kDimensionRed);                                                                       // 24
  dimension(3.0f, -3.375f, -18.0f, {-3.375f, -18.0f}, {-3.375f, -18.0f});
  labels(kDimensionRed, 1, 90.0f, {{{2.5f, -10.6875f}, "dr"}});
}

// The block at the lower right (inputs, or inputs and results) and the caption at the top, in blue.
void planar_texts(const std::string& block) {
  // The block goes into the box at the lower right, from (7.5, -22.5) to (22.5, -0.28125), and the
  // caption into a box across the top, above the ground.
  kit::set_colour(kBlue);
  font(kFigureTextHeight);
  kit::set_text_justify(0, 0.0f);
  kit::draw_text_in_box(7.5f, -22.5f, 22.5f, -0.28125f, block, std::nullopt, 8);
  kit::set_colour(kBlue);
  kit::set_text_justify(0);
  kit::draw_text_in_box(-2.5f, 22.5f, 17.5f, 24.75f, kPlanarCaption, std::nullopt, 8);
}

}  // namespace

// The fixed sketch layout makes the picture depend only on below. The length label is drawn
// rotated 90 degrees at -24w, beside the dimension at -22w.
void draw_lateral_bearing_sketch(bool below) {
  const LateralFigureLayout f = lateral_sketch_layout();
  lateral_picture(f, below, kSketchTextHeight);
  kit::set_colour(kOutlineGrey);
  font(kSketchTextHeight);
  kit::set_text_justify(std::nullopt, 90.0f);
  kit::draw_text(-24 * f.w, 0.0f, "Pile Length, L");
}

// The picture comes first and the input list after, so the list is printed over the fixed picture.
void draw_planar_failure_sketch(const SocketToolInputs& in, bool with_theta) {
  planar_picture();
  planar_texts(planar_input_list(in, with_theta));
}

void draw_lateral_bearing_result(bool below, double diameter, double qu, double horizontal_force, double moment,
                                 double length, double z, double qu_d) {
  // The layout is derived from length, z, diameter and qu, and y_z, y1, y2, f1 and f2 all come
  // from it, so every position below follows it.
  const LateralFigureLayout f = lateral_result_layout(length, z, diameter, qu);
  const float w = f.w, h = f.h;
  lateral_picture(f, below, kFigureTextHeight);
  kit::set_colour(kOutlineGrey);
  font(kFigureTextHeight);
  text(-24 * w, 0.0f, "Calculated Pile Length, L = " + tool_number_text(length) + " m", 1, 90.0f);
  // The rock's bearing reaction: right of the pile above the reversal, left of it below.
  kit::set_colour(kBlue);
  kit::set_fill_style(1, 2, 3);
  // The reversal level y_z splits the reaction. One rectangle spans w to 15w between the head
  // (30h) and y_z, and the other spans -w to -15w between y_z and the toe (-25h).
  kit::draw_rectangle(15 * w, 30 * h, w, f.y_z);
  kit::draw_rectangle(-15 * w, f.y_z, -w, -25 * h);
  // The same text labels both blocks: once at the upper right, and once below the toe at -27h.
  const std::string block = "Qu x D = " + tool_number_text(qu_d) + " kN/m";
  font(kFigureTextHeight);
  text(16 * w, 29 * h, block, 0, 0.0f);
  kit::draw_text(-15 * w, -27 * h, block);
  // Resultants of the two blocks.
  kit::set_colour(kForcePurple);
  kit::set_line_type(0);
  kit::set_fill_style(0);
  // The hollow heads at y1 and y2 have their tips at w and -w, against the pile, with shafts
  // running outward to 20w and -20w.
  kit::draw_triangle(4 * w, f.y1 - 0.5f * h, 4 * w, f.y1 + 0.5f * h, w, f.y1);
  kit::set_line_width(1);
  kit::draw_line(4 * w, f.y1, 20 * w, f.y1);
  kit::draw_text(20 * w, f.y1, "F1 = " + tool_number_text(f.f1) + " kN");
  kit::set_line_type(0);
  kit::set_fill_style(0);
  kit::draw_triangle(-4 * w, f.y2 - 0.5f * h, -4 * w, f.y2 + 0.5f * h, -w, f.y2);
  kit::set_line_width(1);
  kit::draw_line(-4 * w, f.y2, -20 * w, f.y2);
  kit::draw_text(4 * w, f.y2, "F2 = " + tool_number_text(f.f2) + " kN");
  kit::set_colour(kBlue);
  // The input summary goes in the box at the upper left, the caption is chosen by below, and the
  // notice is drawn in red at the lower left.
  kit::draw_text_in_box(-35 * w, 31 * h, -w, 43 * h,
                        lateral_input_summary(diameter, qu, horizontal_force, moment), std::nullopt, 8);
  kit::set_text_justify(1);
  kit::draw_text(0.0f, -34 * h,
                 below ? "Hong Kong Geoguide Method for Rock - Figure 53" : "Hong Kong Geoguide Method for Rock - Figure 52");
  kit::set_colour(kNoticeRed);
  kit::set_text_justify(0);
  kit::draw_text_in_box(-35 * w, -32 * h, 15 * w, -28 * h, kNotice, std::nullopt, 8);
}

// The picture is the same as the sketch; only the block differs, since it is built from the
// inputs, the results and specified_dip.
void draw_planar_failure_result(const SocketToolInputs& in, const PlanarFigureValues& r, bool specified_dip) {
  planar_picture();
  kit::log_double("D1 = ", r.d1);
  planar_texts(planar_result_block(in, r, specified_dip));
}

}  // namespace borvane::sockettool::ui
