// The sketches of the lateral-input pages: the pile-head load, the pile length, the bending-stiffness
// segments (with the page's fields for the selected segment) and the distributed-load diagram.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "format/field_output.h"
#include "format/text_util.h"
#include "gui/command_ids.h"
#include "input/input_sketches.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "model/codes.h"
#include "model/grid_palette.h"
#include "model/lateral_input_edit.h"
#include "model/limits.h"

namespace borvane::input {

namespace {

namespace dlg = gui::dlg;
namespace fld = gui::fld;
using namespace format::literals;

const kit::Colour kDarkGrey = kit::Palette{208};  // RGB(60, 60, 60)
const kit::Colour kDarkRed = kit::Palette{32};    // RGB(131, 0, 0)
const kit::Colour kDarkBlue = kit::Palette{160};  // RGB(0, 0, 131)
const kit::Colour kRed = kit::Palette{30};        // RGB(251, 0, 0)
const kit::Colour kGreen = kit::Palette{85};      // RGB(0, 215, 0)
const kit::Colour kBlue = kit::Palette{150};      // RGB(0, 0, 219)
// set_palette_rgb writes this into palette entry 0, which begin clears to. Sketches that set it
// before begin get a pale grey background.
constexpr kit::Rgb kPaleGrey{240, 240, 240};
constexpr kit::Rgb kWhite{255, 255, 255};

constexpr int kArial = 100;

// Whole target, cleared to palette entry 0, with these plot units and the frame on their limits.
void begin(const kit::Target& target, float x1, float y1, float x2, float y2) {
  // Every sketch resets the line type, line width, fill style and colour here, so it starts from a
  // known pen, whatever was drawn last.
  kit::select_target(target);
  kit::set_area(0.0f, 0.0f, 1.0f, 1.0f);
  kit::clear_area();
  kit::set_line_type(0);
  kit::set_line_width(1);
  kit::set_units(x1, y1, x2, y2);
  kit::set_colour(kDarkGrey);
  kit::set_fill_style(0);
  kit::draw_rectangle(x1, y1, x2, y2);
}

void fill_rectangle(float x1, float y1, float x2, float y2, const kit::Colour& fill) {
  kit::set_colour(fill);
  // Fill style 4 draws a filled shape and style 0 an outline; every shape in this file uses them
  // that way.
  kit::set_fill_style(4);
  kit::draw_rectangle(x1, y1, x2, y2);
}

void outlined_rectangle(float x1, float y1, float x2, float y2, const kit::Colour& fill) {
  // The fill is drawn first so that the outline lies on top of it.
  fill_rectangle(x1, y1, x2, y2, fill);
  kit::set_colour(kDarkGrey);
  kit::set_fill_style(0);
  kit::draw_rectangle(x1, y1, x2, y2);
}

// p holds three x,y pairs: the tip first, then the two base corners.
void solid_triangle(std::array<float, 6> p, const kit::Colour& colour) {
  kit::set_colour(colour);
  kit::set_fill_style(4);
  kit::draw_triangle(p[0], p[1], p[2], p[3], p[4], p[5]);
}

void dot(float x, float y, float r) {
  kit::set_fill_style(4);
  kit::draw_circle(x, y, r);
}

void text(float x, float y, const std::string& t, int justify, const kit::Colour& colour, float angle = 0.0f) {
  kit::set_colour(colour);
  kit::set_text_justify(justify, angle);
  kit::draw_text(x, y, t);
}

// A number in its descriptor without leading blanks.
std::string number(double v, const format::EditDescriptor& d) {
  // The number is stripped of blanks at both ends, so a right-justified "  12.5" becomes "12.5".
  return format::trim_trailing_blanks(format::left_adjust(format::double_to_string(v, d)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Pile-head load (not to scale)

void draw_pile_head_load_sketch(const model::Project& project) {
  // The plot units run from -20 to 20 on both axes. The pile body spans y from -17.5 up to its
  // head at 5.
  begin(kit::Target::field(dlg::kPileHeadLoad, fld::kHeadLoadSketch), -20.0f, -20.0f, 20.0f, 20.0f);
  fill_rectangle(-5.5f, -17.5f, 5.5f, 5.0f, kit::Rgb{212, 212, 212});
  kit::set_colour(kDarkGrey);
  kit::set_line_width(2);
  const float ex[] = {-5.5f, -5.5f, 5.5f, 5.5f};
  const float ey[] = {-17.5f, 5.0f, 5.0f, -17.5f};
  kit::draw_polyline(ex, ey);
  kit::set_line_width(1);

  kit::set_colour(kDarkGrey);
  // For compression the arrow tip touches the head at y = 5 and points down from the shaft above.
  // For tension the shaft starts at the head and the tip at y = 17.5 points up. Both variants keep
  // the label above y = 17.5.
  if (model::LoadDirection::is_compression(project.pile.load_direction)) {
    kit::draw_line(0.0f, 17.5f, 0.0f, 7.0f);
    solid_triangle({0.0f, 5.0f, 0.5f, 7.0f, -0.5f, 7.0f}, kDarkRed);
  } else {
    kit::draw_line(0.0f, 15.5f, 0.0f, 5.0f);
    solid_triangle({0.0f, 17.5f, 0.5f, 15.5f, -0.5f, 15.5f}, kDarkRed);
  }

  // The break line across the bottom of the pile.
  kit::set_colour(kDarkGrey);
  kit::set_line_width(2);
  const float bx[] = {-5.5f, -2.75f, 0.0f, 2.75f, 5.5f};
  const float by[] = {-17.5f, -16.5f, -17.5f, -18.5f, -17.5f};
  // The two curves over the pile bottom, a full wave across the width and a half wave to the
  // centre, form the break line.
  kit::draw_curve(bx, by, 100);
  const float cx[] = {-5.5f, -2.75f, 0.0f};
  const float cy[] = {-17.5f, -18.5f, -17.5f};
  kit::draw_curve(cx, cy, 60);
  kit::set_line_width(1);

  kit::set_font(kArial, 0, 0.02244f, 0.04421f);
  text(0.0f, 18.0f, "Axial Force (+)", 1, kDarkRed);
  text(0.0f, 0.0f, "Pile Head", 1, kDarkBlue);
}

// ---------------------------------------------------------------------------------------------------------
// Pile length (a fixed illustration)

void draw_pile_length_sketch(const model::Project&, model::PlotBitmaps& bitmaps) {
  // The bitmap is created once, at the picture field's size, and its handle is kept in
  // PlotBitmaps. Later calls reuse it. If creation fails, nothing is drawn and the handle stays
  // unset, so the next call tries again.
  int& handle = bitmaps.pile_length_sketch_bitmap;
  if (handle <= 0) {
    const kit::Size size = kit::picture_size(dlg::kPileLength, fld::kPileLengthSketch);
    const int made = kit::create_bitmap(size.width, size.height);
    if (made <= 0) return;
    handle = made;
  }
  begin(kit::Target::bitmap(handle), -20.0f, -20.0f, 20.0f, 25.0f);
  outlined_rectangle(-17.5f, -18.0f, 17.5f, 8.4375f, kit::Rgb{236, 232, 156});
  kit::set_colour(kDarkGrey);
  kit::draw_rectangle(-20.0f, -20.0f, 20.0f, 25.0f);  // the frame again, over the rock
  // The pile runs from y = -14.0625 up to 16.875, and the rock top lies at 8.4375. The part above
  // the rock is the free length marked on the right; the left dimension spans the whole pile.
  outlined_rectangle(-0.5f, -14.0625f, 0.5f, 16.875f, kit::Rgb{170, 170, 255});

  kit::set_colour(kDarkGrey);
  kit::set_line_type(3);
  kit::draw_line(0.0f, 16.875f, 0.0f, -14.0625f);
  kit::draw_line(-17.5f, 8.4375f, 17.5f, 8.4375f);
  kit::set_line_type(0);

  kit::draw_line(0.0f, 23.625f, 0.0f, 18.5625f);
  solid_triangle({0.25f, 18.5625f, 0.0f, 17.4375f, -0.25f, 18.5625f}, kDarkRed);
  kit::set_font(kArial, 0, 0.0136f, 0.08501f);
  text(0.5f, 23.625f, "Axial Force", 0, kDarkRed);

  // Free length on the right, pile length on the left, with dots at their ends.
  kit::set_colour(kDarkGrey);
  kit::draw_line(11.0f, 16.875f, 11.0f, 8.4375f);
  kit::draw_line(10.0f, 16.875f, 12.0f, 16.875f);
  dot(11.0f, 16.875f, 0.1f);
  dot(11.0f, 8.4375f, 0.1f);
  kit::draw_line(-11.0f, 16.875f, -11.0f, -14.0625f);
  kit::draw_line(-10.0f, 16.875f, -12.0f, 16.875f);
  kit::draw_line(-10.0f, -14.0625f, -12.0f, -14.0625f);
  dot(-11.0f, 16.875f, 0.1f);
  dot(-11.0f, -14.0625f, 0.1f);

  text(-12.0f, 0.0f, "Pile Length, L", 1, kDarkGrey, 90.0f);
  kit::set_text_justify(0, 0.0f);
  kit::draw_text_in_box(11.5f, 10.546875f, 17.5f, 14.765625f, "Free Length Zone (Null)");
  // The finished bitmap is copied into the picture field only once everything is drawn.
  kit::put_bitmap(dlg::kPileLength, fld::kPileLengthSketch, handle);
}

// ---------------------------------------------------------------------------------------------------------
// Bending-stiffness segments

void show_stiffness_segment_fields(const model::Project& project, int segment) {
  constexpr int d = dlg::kBendingStiffnessInput;
  const auto& lateral = project.lateral;
  const int count = model::stiffness_segment_count(lateral);
  // Delete needs at least two segments, so one always remains. Add is disabled once the count
  // reaches model::kStiffnessSegments.
  kit::set_field_state(d, fld::kSegmentDelete, count >= 2 ? kit::kEnabled : kit::kDisabled);
  kit::set_field_state(d, fld::kSegmentAdd, count >= model::kStiffnessSegments ? kit::kDisabled : kit::kEnabled);
  const bool selected = segment >= 1 && segment <= count;
  // k is clamped so it stays a valid index even for an out-of-range segment. Fields are written
  // only when the segment exists, so a segment of 0 or one past the count leaves them untouched.
  const auto k = static_cast<std::size_t>(std::clamp(segment, 1, model::kStiffnessSegments) - 1);
  if (selected) kit::put_double(d, fld::kSegmentLength, lateral.segment_length[k], "(F5.2)");
  const bool nonlinear = lateral.stiffness_nonlinear == 1;
  kit::put_string(d, fld::kStiffnessCaption, nonlinear ? "Nonlinear Bending Stiffness" : "Elastic Bending Stiffness");
  for (int f : {fld::kElasticStiffness, fld::kElasticStiffnessUnit, fld::kElasticDefault})
    kit::set_field_state(d, f, nonlinear ? kit::kHidden : kit::kEnabled);
  if (nonlinear) {
    for (int f : {fld::kPlasticMomentRadio, fld::kPlasticMoment, fld::kPlasticMomentUnit})
      kit::set_field_state(d, f, kit::kEnabled);
    kit::set_field_state(d, fld::kStructureSectionsRadio, kit::kDisabled);
    kit::set_field_state(d, fld::kDefineSections, kit::kDisabled);
    // segment_ei holds either value. It shows in the plastic-moment field for a nonlinear pile and
    // in the elastic field otherwise.
    if (selected) kit::put_double(d, fld::kPlasticMoment, lateral.segment_ei[k], "(F12.2)");
  } else {
    for (int f : {fld::kPlasticMomentRadio, fld::kStructureSectionsRadio, fld::kDefineSections, fld::kPlasticMoment,
                  fld::kPlasticMomentUnit})
      kit::set_field_state(d, f, kit::kHidden);
    if (selected) kit::put_double(d, fld::kElasticStiffness, lateral.segment_ei[k], "(F12.2)");
  }
  // The sketch follows the fields, with the same segment highlighted.
  draw_stiffness_segments(project, segment);
}

void draw_stiffness_segments(const model::Project& project, int segment) {
  const auto& lateral = project.lateral;
  kit::set_palette_rgb(0, kPaleGrey);
  // The limits are chosen so that x = ±5 and y = ±10 take 90% and 95% of the picture. The segments
  // fill y from 10 down to -10.
  const float xl = 5.0f / 0.9f, yl = 10.0f / 0.95f;
  begin(kit::Target::field(dlg::kBendingStiffnessInput, fld::kSegmentPicture), -xl, -yl, xl, yl);
  const int n = model::stiffness_segment_count(lateral);
  const double total = model::segment_length_sum(lateral);
  // No segments (or no length): the frame only.
  if (n == 0 || !std::isfinite(total) || total <= 0.0) return;
  // The scale maps the total length onto 20 units. For a total of 15 m, s = 1.333: a 6 m first
  // segment runs from y = 10 to 2, and a 9 m second one from 2 to -10.
  const double s = 20.0 / total;
  const bool nonlinear = lateral.stiffness_nonlinear == 1;
  kit::set_font(kArial, 0, 0.01989f, 0.109666f);
  double above = 0.0;  // length of the segments above segment k
  for (int k = 1; k <= n; ++k) {
    const double len = lateral.segment_length[static_cast<std::size_t>(k - 1)];
    const auto top = static_cast<float>(10.0 - s * above);
    const auto bottom = static_cast<float>(10.0 - s * (above + len));
    above += len;
    // Colour k + 2 of the ten grid colours followed by a yellow and a grey.
    const int colour = k + 2;
    // Segments 1 to 8 take grid colours 3 to 10, segment 9 the yellow, and segment 10 or later the
    // grey.
    const kit::Rgb fill = colour <= 10 ? kit::Rgb::from_packed(model::grid_palette(colour))
                          : colour == 11 ? kit::Rgb{248, 238, 48}
                                         : kit::Rgb{212, 212, 212};
    kit::set_colour(fill);
    // The selected segment gets a patterned fill instead of the solid one the others use.
    if (k == segment) kit::set_fill_style(3, 5, 1);
    else kit::set_fill_style(4);
    kit::draw_rectangle(-0.4f, top, 0.4f, bottom);
    kit::set_colour(kDarkGrey);
    kit::set_fill_style(0);
    kit::draw_rectangle(-0.4f, top, 0.4f, bottom);

    kit::draw_line(1.5f, top, 1.5f, bottom);
    kit::draw_line(1.0f, top, 2.0f, top);
    kit::draw_line(1.0f, bottom, 2.0f, bottom);
    dot(1.5f, top, 0.04f);
    dot(1.5f, bottom, 0.04f);
    const float middle = 0.5f * (top + bottom);
    text(1.0f, middle, number(len, "(F6.1)"_ed) + " m", 1, kDarkGrey, 90.0f);

    const double ei = lateral.segment_ei[static_cast<std::size_t>(k - 1)];
    // The label's three parts (number, quantity name and value with its unit) are joined by "\r".
    const std::string label = "No " + format::integer_to_string(k, "(I2)"_ed) + "\r" +
                              (nonlinear ? "Moment Capacity" : "Bending Stiffness") + "\r" +
                              number(ei, "(F10.1)"_ed) + (nonlinear ? " (kN.m)" : " (kN.m^2)");
    const auto span = static_cast<float>(s * len);
    kit::set_text_justify(0, 0.0f);
    // The text box spans x from 2 to 5, and y from 0.45 of the band's height below its middle to
    // 0.35 above.
    kit::draw_text_in_box(2.0f, middle - 0.45f * span, 5.0f, middle + 0.35f * span, label);
  }
  // Since s = 20 / total, the toe always lands at y = -10, the bottom of the last segment.
  const auto toe = static_cast<float>(10.0 - s * total);
  kit::set_colour(kDarkGrey);
  kit::draw_line(-2.0f, 10.0f, -2.0f, toe);
  kit::draw_line(-2.5f, 10.0f, -1.5f, 10.0f);
  kit::draw_line(-2.5f, toe, -1.5f, toe);
  dot(-2.0f, 10.0f, 0.05f);
  dot(-2.0f, toe, 0.05f);
  text(-2.5f, 0.0f, "Pile Length,L=" + format::double_to_string(total, "(F6.1)"_ed) + " m", 1, kDarkGrey, 90.0f);
}

// ---------------------------------------------------------------------------------------------------------
// Distributed-load diagram

void draw_distributed_load_diagram(model::Project& project) {
  // Null layers are whitened in the project before drawing, which is why the parameter is not
  // const; the drawing then reads through the const view p.
  model::whiten_null_layers(project.layers);
  const model::Project& p = project;
  kit::set_palette_rgb(0, kPaleGrey);
  const kit::Target target = kit::Target::field(dlg::kDistributedLoadTable, fld::kDistributedLoadDiagram);
  const double length = p.pile.length;
  const int elements = p.options.element_count;
  // Without a pile length or a usable element count there is no scale: the frame only.
  if (!std::isfinite(length) || length <= 0.0 || !model::is_valid_element_count(elements)) {
    begin(target, -1.0f, -1.0f, 1.0f, 1.0f);
    return;
  }
  // The pile spans y from +g to -g, so one unit equals one metre. s is the step used for
  // arrowheads and text offsets. For a length of 20 and 40 elements, g = 10 and s = 0.125, and
  // node j sits at 10 - 20(j - 1)/40: node 1 at 10, node 41 at -10.
  const double g = length / 2.0;
  const double s = length / (4.0 * elements);
  // For a length of 20, x runs to ±5.556 and y to ±10.526, leaving a margin around the pile and
  // the bands.
  const auto x1 = static_cast<float>(-0.25 * length - 0.05 * 0.5 * length / 0.9);
  const auto x2 = -x1;
  const auto y1 = static_cast<float>(-g - 0.025 * length / 0.95);
  const auto y2 = -y1;
  begin(target, x1, y1, x2, y2);

  // Layer bands, the first from 1.025 g down, the last down to -1.025 g.
  const int layers = model::layer_count_in_table(p.layers);
  const auto bx1 = static_cast<float>(x1 + 0.0125 * length);
  const auto bx2 = static_cast<float>(x2 - 0.0125 * length);
  // The first band starts at 1.025 g, above the pile top. The last band always reaches -1.025 g,
  // whatever the thicknesses add up to.
  double top = 1.025 * g;
  double depth = 0.0;
  for (int i = 1; i <= layers; ++i) {
    const auto idx = static_cast<std::size_t>(i - 1);
    depth += p.layers.thickness[idx];
    const double bottom = i == layers ? -1.025 * g : g - depth;
    const bool null_layer = p.layers.layer_type[idx] == model::LayerType::kNull;
    // Only the low 24 bits of the stored layer colour are used as RGB.
    const kit::Rgb fill = null_layer ? kWhite : kit::Rgb::from_packed(p.layers.colour[idx] & 0xFFFFFF);
    outlined_rectangle(bx1, static_cast<float>(top), bx2, static_cast<float>(bottom), fill);
    kit::log_double("YP(2) = ", bottom);
    kit::log_double("Yt = ", top);
    kit::log_double("LayerThk(1) = ", p.layers.thickness[0]);
    kit::log_integer("LayerNo = ", layers);
    kit::log_integer("i = ", i);
    top = bottom;
  }

  kit::set_colour(kDarkBlue);
  kit::set_line_width(3);
  kit::draw_line(0.0f, static_cast<float>(g), 0.0f, static_cast<float>(-g));
  kit::set_line_width(1);

  auto node_y = [&](int j) { return static_cast<float>(g - 2.0 * g * (j - 1) / elements); };
  const int nodes = model::node_count(elements);
  kit::set_font(kArial, 0, 0.01088f, 0.018136f);
  const double dy = 2.0 * g / elements;
  kit::log_double("DY = ", dy);
  for (int j = 1; j <= nodes; ++j) {
    kit::set_colour(kRed);
    dot(0.0f, node_y(j), static_cast<float>(0.0035 * g));
    text(static_cast<float>(s), node_y(j), format::integer_to_string(j, "(I3)"_ed), 0, kDarkGrey);
  }

  // Loads of the rows at their nodes: an arrow scaled to the largest shear, with its text.
  const double vmax = model::largest_shear(p.lateral);
  const auto rows = model::distributed_rows(p.lateral);
  for (const auto& row : rows) {
    // Rows whose node lies beyond the last node are skipped, both here and in the displacement
    // pass.
    if (row.node > nodes) continue;
    const double v = row.shear, m = row.moment;
    // The negated test also skips rows whose magnitude is NaN. A row whose combined shear and
    // moment is 0.1 or less draws nothing.
    if (!(std::sqrt(v * v + m * m) > 0.1)) continue;
    const float y = node_y(row.node);
    // The arrow length is 0.3 g · v / vmax. With g = 10, vmax = 50 and v = -25, pl = -1.5: the
    // shaft runs from x = 1.5 to the axis, the head opens to +4s, and the text starts at s + 1.5,
    // left-justified. A positive shear mirrors all of this to the left and right-justifies the
    // text.
    const double pl = vmax > 0.0 && std::isfinite(v) ? 0.3 * g * v / vmax : 0.0;
    const std::string label = number(v, "(F10.1)"_ed) + " kN/" + number(m, "(F10.1)"_ed) + " kN.m";
    if (pl != 0.0) {
      const double sign = pl > 0.0 ? 1.0 : -1.0;
      kit::set_colour(kDarkBlue);
      kit::draw_line(static_cast<float>(-pl), y, 0.0f, y);
      kit::draw_line(0.0f, y, static_cast<float>(-4.0 * s * sign), static_cast<float>(y + s));
      kit::draw_line(0.0f, y, static_cast<float>(-4.0 * s * sign), static_cast<float>(y - s));
      text(static_cast<float>(-(s + std::abs(pl)) * sign), y, label, v > 0.0 ? 2 : 0, kDarkGrey);
    } else {
      // No shear to scale or point the arrow by: the text only, beside the axis.
      text(static_cast<float>(s), y, label, 0, kDarkGrey);
    }
    // The node number is drawn in green at x = s on every row that is drawn, including the rows
    // whose label was placed at the same x.
    text(static_cast<float>(s), y, format::integer_to_string(row.node, "(I3)"_ed), 0, kGreen);
  }

  // Displacements of the rows, joined in order by a dashed line.
  const double dmax = model::largest_displacement(p.lateral);
  // Displacements are plotted only when the largest exceeds 0.01. Each one is placed at 0.3 g ·
  // |d| / dmax, so every point lies right of the axis, and a non-finite value sits on the axis.
  if (dmax > 0.01) {
    kit::set_colour(kBlue);
    bool first = true;
    float px = 0.0f, py = 0.0f;
    for (const auto& row : rows) {
      if (row.node > nodes) continue;
      const double d = row.displacement;
      const auto x = static_cast<float>(std::isfinite(d) ? 0.3 * g * std::abs(d) / dmax : 0.0);
      const float y = node_y(row.node);
      // Each dot is drawn solid and each join dashed; the first row has no earlier point to join.
      kit::set_line_type(0);
      dot(x, y, static_cast<float>(0.0035 * g));
      if (!first) {
        kit::set_line_type(3);
        kit::draw_line(px, py, x, y);
      }
      first = false;
      px = x;
      py = y;
    }
    kit::set_line_type(0);
  }
}

}  // namespace borvane::input
