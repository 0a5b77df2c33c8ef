// The cross-section sketches of the pile-and-load panel: fixed explanatory drawings (no input values) of
// each section type with its dimension lines and the names of the dimensions the panel asks for, drawn
// into picture 1140 of dialog 124.

#include <array>

#include "input/input_sketches.h"
#include "kit/graphics.h"

namespace borvane::input {

namespace {

constexpr int kDialog = 124;
constexpr int kPicture = 1140;

const kit::Colour kOutline = kit::Palette{208};  // RGB(60, 60, 60)
constexpr kit::Rgb kConcreteFill{162, 184, 213};
constexpr kit::Rgb kSteelFill{212, 212, 212};
constexpr kit::Rgb kWhite{255, 255, 255};
constexpr kit::Rgb kBlueText{0, 0, 255};

// Fonts as fractions of the field: the large one for the concrete sections, the small one for the steel
// sections and the octagon.
enum class Font { large, small };

// Selects the picture, clears it and draws the border of the 50 x 50 unit frame (section centred at 0, 0).
void begin_sketch() {
  kit::select_target(kit::Target::field(kDialog, kPicture));
  kit::set_area(0.0f, 0.0f, 1.0f, 1.0f);
  kit::set_palette_rgb(0, kWhite);
  kit::clear_area();
  kit::set_units(-25.0f, -23.75f, 25.0f, 26.25f);
  kit::set_colour(kOutline);
  kit::set_line_type(0);
  kit::set_line_width(1);
  kit::move_to(-25.0f, -23.75f);
  kit::line_to(-25.0f, 26.25f);
  kit::line_to(25.0f, 26.25f);
  kit::line_to(25.0f, -23.75f);
  kit::line_to(-25.0f, -23.75f);
}

// Fills a shape in its colour, then outlines it in the outline colour.
template <class Draw>
void filled_and_outlined(kit::Rgb fill, Draw draw) {
  kit::set_colour(fill);
  kit::set_fill_style(4);
  draw();
  kit::set_colour(kOutline);
  kit::set_line_width(1);
  kit::set_fill_style(0);
  draw();
}

void line(float x, float y, float dx, float dy) {
  kit::move_to(x, y);
  kit::line_to_relative(dx, dy);
}

// The end marks of dimension lines: filled circles of radius 0.2 in the outline colour.
void dots(std::initializer_list<kit::PlotPoint> points) {
  kit::set_colour(kOutline);
  kit::set_fill_style(4);
  for (const auto& p : points) kit::draw_circle(p.x, p.y, 0.2f);
}

// A horizontal dimension across the full width w at height y, with extension lines from y - 2 up by 4.
void width_dimension(float half_width, float y) {
  kit::set_colour(kOutline);
  line(-half_width, y, 2.0f * half_width, 0.0f);
  line(-half_width, y - 2.0f, 0.0f, 4.0f);
  line(half_width, y - 2.0f, 0.0f, 4.0f);
  dots({{-half_width, y}, {half_width, y}});
}

void set_text_style(Font font, const kit::Colour& colour) {
  if (font == Font::large) {
    kit::set_font(100, 0, 0.0425f, 0.0841624f, "Arial");
    kit::set_char_option(3, 3);
  } else {
    kit::set_font(100, 0, 0.034f, 0.0623425f, "Arial");
  }
  kit::set_colour(colour);
  kit::set_text_justify(1, 0.0f);
}

void text(float x, float y, const char* s, int justify = 1, float angle = 0.0f) {
  kit::set_text_justify(justify, angle);
  kit::draw_text(x, y, s);
}

void circle_section(kit::Rgb fill, float r) {
  filled_and_outlined(fill, [r] { kit::draw_circle(0.0f, 0.0f, r); });
}

template <std::size_t N>
void polygon_section(const std::array<float, N>& x, const std::array<float, N>& y) {
  filled_and_outlined(kSteelFill, [&] { kit::fill_polygon(x, y); });
}

}  // namespace

void draw_circular_section(const model::Project&) {
  begin_sketch();
  circle_section(kConcreteFill, 13.5f);
  width_dimension(13.5f, 20.0f);
  set_text_style(Font::large, kBlueText);
  text(0.0f, 21.5f, "Diameter,D");
  text(0.0f, -21.5f, "Circular Cross Section");
}

void draw_general_section(const model::Project&) {
  begin_sketch();
  circle_section(kConcreteFill, 13.5f);
  set_text_style(Font::large, kBlueText);
  text(0.0f, 0.0f, "Perimeter, Ls");
  text(0.0f, -5.0f, "Area, Ab");
  text(0.0f, -21.5f, "General Cross Section");
}

void draw_rectangular_section(const model::Project&) {
  begin_sketch();
  filled_and_outlined(kConcreteFill, [] { kit::draw_rectangle(-8.5f, -15.0f, 8.5f, 15.0f); });
  width_dimension(8.5f, 20.0f);
  // Height: extension lines to the left of the section, the dimension line at x = -13.
  kit::set_colour(kOutline);
  line(-15.0f, -15.0f, 4.0f, 0.0f);
  line(-15.0f, 15.0f, 4.0f, 0.0f);
  line(-13.0f, -15.0f, 0.0f, 30.0f);
  dots({{-13.0f, -15.0f}, {-13.0f, 15.0f}});
  set_text_style(Font::large, kBlueText);
  text(0.0f, 21.5f, "Width,B");
  text(0.0f, -21.5f, "Rectangular Cross Section");
  text(-15.0f, 0.0f, "Height,H", 1, 90.0f);
}

void draw_pipe_section(const model::Project&) {
  begin_sketch();
  circle_section(kSteelFill, 13.5f);
  circle_section(kWhite, 12.0f);  // the bore
  width_dimension(13.5f, 20.0f);
  width_dimension(12.0f, 0.0f);
  set_text_style(Font::small, kOutline);
  text(0.0f, 21.5f, "Outside Diameter,D1");
  text(0.0f, 1.5f, "Inside Diameter,D2");
  text(0.0f, -21.5f, "Pipe Cross Section");
}

void draw_octagonal_section(const model::Project&) {
  begin_sketch();
  // Width across flats 27 (-13.5 to 13.5) and height 33.5; the chamfers by tan 22.5 degrees.
  const std::array<float, 8> x = {-13.5f, -5.592f, 5.592f, 13.5f, 13.5f, 5.592f, -5.592f, -13.5f};
  const std::array<float, 8> y = {6.938f, 16.75f, 16.75f, 6.938f, -6.938f, -16.75f, -16.75f, -6.938f};
  polygon_section(x, y);
  width_dimension(13.5f, 20.0f);
  set_text_style(Font::small, kOutline);
  text(0.0f, 21.5f, "Diameter,D");
  text(0.0f, -21.5f, "Octagonal Cross Section");
}

void draw_h_section(const model::Project&) {
  begin_sketch();
  const std::array<float, 12> x = {-1.5f, -8.5f, -8.5f, 8.5f, 8.5f, 1.5f, 1.5f, 8.5f, 8.5f, -8.5f, -8.5f, -1.5f};
  const std::array<float, 12> y = {11.5f, 11.5f, 15.0f, 15.0f, 11.5f, 11.5f, -11.5f, -11.5f, -15.0f, -15.0f, -11.5f, -11.5f};
  polygon_section(x, y);
  width_dimension(8.5f, 17.5f);
  kit::set_colour(kOutline);
  // Height at x = -11 with extension lines from x = -13.
  line(-11.0f, -15.0f, 0.0f, 30.0f);
  line(-13.0f, -15.0f, 4.0f, 0.0f);
  line(-13.0f, 15.0f, 4.0f, 0.0f);
  dots({{-11.0f, -15.0f}, {-11.0f, 15.0f}});
  // Flange thickness at x = 10.5.
  line(9.5f, 15.0f, 2.0f, 0.0f);
  line(9.5f, 11.5f, 2.0f, 0.0f);
  line(10.5f, 15.0f, 0.0f, -3.5f);
  dots({{10.5f, 15.0f}, {10.5f, 11.5f}});
  // Web thickness across the web at y = 0.
  line(-1.5f, 0.0f, 3.0f, 0.0f);
  dots({{-1.5f, 0.0f}, {1.5f, 0.0f}});
  set_text_style(Font::small, kOutline);
  text(0.0f, 20.0f, "Width,B");
  text(-13.0f, 0.0f, "Height,H", 1, 90.0f);
  text(0.0f, -21.5f, "H Section");
  text(11.0f, 13.0f, "T", 0);
  text(0.0f, 1.5f, "t");
}

}  // namespace borvane::input
