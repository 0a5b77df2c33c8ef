/*
 * Draws the soil profile picture through the kit graphics calls. draw_profile_body computes the
 * geometry once and then paints the background, bands, elevation scale, pile, dimension lines,
 * load arrow, description, ground surface and water table in that order; each step sets its own
 * colour, font and line style. draw_profile_with_capacity draws the same body and adds the total,
 * shaft and end-bearing resistance curves, scaled so the largest sum spans 25 plot units, with
 * their legend and a tick axis at the toe. profile_click picks one of the two by whether result
 * commands are enabled. Both drawings end by resetting the line type and selecting window 2.
 */
#include "results/profile_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/codes.h"
#include "model/limits.h"
#include "results/profile_bands.h"
#include "results/profile_texts.h"

namespace borvane::results {

namespace {

using kit::Palette;
using kit::Rgb;

constexpr float kXMin = kProfileXMin;
constexpr float kXMax = kProfileXMax;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kLabelBlue{0, 0, 255};
constexpr Rgb kPileGrey{214, 214, 214};
constexpr Palette kFrameGrey{208};   // RGB(60, 60, 60)
constexpr Palette kPileOutline{160};  // RGB(0, 0, 131)
constexpr Palette kWaterBlue{155};    // RGB(0, 0, 239)

// A tick family of more than this many ticks is not drawn (a damaged length cannot stall the picture).
constexpr long kMaxTicks = 2000;

void small_font() {
  kit::set_char_option(3, 3);
  kit::set_font(100, 0, 0.00986f, 0.0164358f, "Arial");
}

void scale_font() {
  kit::set_char_option(3, 3);
  kit::set_font(100, 0, 0.0102f, 0.0170025f, "Arial");
}

// i is the 1-based layer number, so the layer table is read at i - 1.
bool is_null_layer(const model::Project& p, int i) { return p.layers.layer_type[i - 1] == model::LayerType::kNull; }

// Scale step w from d = H / 100.
float scale_step(float h) {
  // The step is the first bound that d lies below: H 30 gives d 0.3 and a step of 0.2, and H 300
  // gives d 3 and a step of 2.
  const float d = h / 100.0f;
  const double dd = d;
  if (dd < 0.2) return 0.1f;
  if (d < 0.5f) return 0.2f;
  if (d < 1.0f) return 0.5f;
  if (d < 2.0f) return 1.0f;
  if (d < 5.0f) return 2.0f;
  return 5.0f;
}

// Tick count n(s) of a spacing s.
long tick_count(float t0, float h, float s) {
  const double q = std::abs(h) / s;
  const double whole_d = static_cast<double>(t0) / s;
  // A ratio that is not finite or is beyond 1e9 returns one more than the limit, so tick_family
  // skips the whole family instead of looping.
  if (!std::isfinite(q) || q > 1e9 || !std::isfinite(whole_d) || std::abs(whole_d) > 1e9) return kMaxTicks + 1;
  const long n = static_cast<long>(std::abs(h) / s);
  const float whole = static_cast<float>(static_cast<long>(t0 / s));
  // A head that is a non-negative whole multiple of s gets a tick of its own: T0 10, H 30, s 5
  // gives n 6 plus one, ticks 10 down to -20.
  if (std::abs(t0 - whole * s) < 1e-6f && t0 >= 0.0f) return n + 1;
  return n;
}

// Level of tick k (1-based) of spacing s.
float tick_level(float t0, float s, long k) {
  const long whole = static_cast<long>(t0 / s);
  // Truncation rounds toward zero, which for a negative head lies above it, so the first tick
  // drops one step lower: T0 -3, s 2 gives whole -1 and tick 1 at -4.
  return t0 >= 0.0f ? static_cast<float>(whole - (k - 1)) * s : static_cast<float>(whole - k) * s;
}

void tick_family(float t0, float h, float s, float x_start, float length, bool numbers) {
  const long n = tick_count(t0, h, s);
  if (n > kMaxTicks) return;
  for (long k = 1; k <= n; ++k) {
    const float y = tick_level(t0, s, k);
    kit::move_to(x_start, y);
    kit::line_to_relative(length, 0.0f);
    if (numbers) {
      scale_font();
      kit::set_text_justify(1, 0.0f);
      // The number printed is the tick's own level, placed in the strip left of the ticks.
      kit::draw_real(kXMin + 2.625f, y, y, "(F8.1)");
    }
  }
}

// The pieces of the plain picture, in drawing order.

// Target, white background, plot range and outer frame.
void draw_background(const ProfileGeometry& g, kit::Target target) {
  // 1. Target, background, plot range.
  kit::select_target(target);
  // Palette entry 0 is set to white before the clear, which gives the white background; set_units
  // then maps x -50..50 and y Y0..Y1 onto the whole area.
  kit::set_area(0.0f, 0.0f, 1.0f, 1.0f);
  kit::set_palette_rgb(0, kWhite);
  kit::clear_area();
  kit::set_units(kXMin, g.y_bottom, kXMax, g.y_top);

  // 2. Outer frame.
  kit::set_colour(kFrameGrey);
  kit::set_line_width(1);
  kit::set_line_type(0);
  kit::move_to(kXMin, g.y_top);
  kit::line_to(kXMin, g.y_bottom);
  kit::line_to(kXMax, g.y_bottom);
  kit::line_to(kXMax, g.y_top);
  kit::line_to(kXMin, g.y_top);
}

// Layer bands with their labels, numbers and boundaries, and the column frame.
void draw_bands(const model::Project& project, const model::DisplayFlags& flags, int selected_layer,
                const ProfileGeometry& g) {
  const float t0 = g.t0, b = g.bottom, r = g.range;
  // 3. Layer bands, labels, numbers and boundaries.
  const bool any_label = flags.soil_layer_info == 1 || flags.soil_strength_info == 1 || flags.material_mode_info == 1;
  for (const ProfileBand& band : g.bands) {
    const int i = band.layer;
    if (is_null_layer(project, i)) {
      kit::set_colour(kWhite);
    } else {
      // Only the low 24 bits of the stored colour are used as packed RGB.
      kit::set_colour(Rgb::from_packed(project.layers.colour[i - 1] & 0xFFFFFF));
    }
    kit::set_line_width(1);
    // The selected layer gets a fill style of its own; the others share one.
    if (i == selected_layer) {
      kit::set_fill_style(3, 5, 1);
    } else {
      kit::set_fill_style(4, 4, 1);
    }
    const std::array<float, 4> xs{kBandLeft, kBandLeft, kBandRight, kBandRight};
    const std::array<float, 4> ys{band.upper, band.lower, band.lower, band.upper};
    kit::fill_polygon(xs, ys);

    kit::set_colour(kLabelBlue);
    small_font();
    kit::set_text_justify(0, 0.0f);
    // The label box is a strip from 0.5 % to 1.5 % of the range below the band's upper edge.
    const float box_bottom = band.upper - 0.015f * r, box_top = band.upper - 0.005f * r;
    if (any_label) {
      // The label spans x -37.5 to -7.5, left of the pile.
      kit::draw_text_in_box(0.75f * kXMin, box_bottom, 0.15f * kXMin, box_top, profile_layer_label(project, flags, i),
                            std::nullopt, 2);
    }
    if (flags.soil_layer_info == 1) {
      // The layer number spans x 33.75 to 45, right of the dimension lines.
      kit::draw_text_in_box(0.75f * (kXMax - 5.0f), box_bottom, kXMax - 5.0f, box_top, profile_layer_number_text(i),
                            std::nullopt, 2);
    }
    kit::set_colour(kFrameGrey);
    kit::draw_line(kBandLeft, band.upper, kBandRight, band.upper);
  }

  // 4. Column frame.
  kit::set_colour(kFrameGrey);
  kit::move_to(kBandLeft, t0);
  kit::line_to(kBandLeft, b);
  // 87.5 is the band width, from -42.5 to 45, so this traces the column's bottom, right side and
  // top.
  kit::line_to_relative(87.5f, 0.0f);
  kit::line_to(kBandRight, t0);
  kit::line_to_relative(-87.5f, 0.0f);
}

// The elevation scale with step w (scale_step of the height).
void draw_scale(const model::Project& project, const model::DisplayFlags& flags, const ProfileGeometry& g,
                float w) {
  const float t0 = g.t0, b = g.bottom, h = g.height;
  // Minor ticks every w, medium every 5w, major every 10w; only the major ones carry numbers. The
  // longer ticks start further left, and all three families end on the scale line at kXMin + 6.
  const float w5 = 5.0f * w, w10 = 10.0f * w;
  const bool si = model::UnitSystem::is_si(project.options.units);
  // 6. Elevation scale.
  if (flags.level_info == 1) {
    kit::set_colour(kFrameGrey);
    kit::set_line_width(1);
    tick_family(t0, h, w, kXMin + 5.25f, 0.75f, false);
    tick_family(t0, h, w5, kXMin + 4.875f, 1.125f, false);
    tick_family(t0, h, w10, kXMin + 4.5f, 1.5f, true);
    kit::draw_line(kXMin + 6.0f, t0, kXMin + 6.0f, b);
    scale_font();
    kit::set_text_justify(1, 0.0f);
    kit::draw_text(kXMin + 4.5f, t0 + 1.2f * w5, "Elevation");
    // Both captions sit above the head at offsets of 1.2 and 0.6 times the medium step.
    kit::draw_text(kXMin + 4.5f, t0 + 0.6f * w5, si ? "(m)" : "(ft)");
  }
}

// The pile and its toe level.
void draw_pile(const model::DisplayFlags& flags, const ProfileGeometry& g) {
  const float t0 = g.t0, l = g.length, toe = g.toe;
  // 7. Pile.
  kit::set_line_type(0);
  kit::set_colour(kPileGrey);
  kit::set_fill_style(4, 3);
  kit::set_line_width(1);
  // The pile is a 1.25-wide grey rectangle centred on x 0 from the toe to the head; its outline is
  // then traced over the same edges in line type 4.
  kit::draw_rectangle(-0.625f, toe, 0.625f, t0);
  kit::set_colour(kPileOutline);
  kit::set_line_width(1);
  kit::set_line_type(4);
  kit::move_to(-0.625f, toe);
  kit::line_to_relative(0.0f, l);
  kit::line_to_relative(1.25f, 0.0f);
  kit::line_to_relative(0.0f, -l);
  kit::line_to_relative(-1.25f, 0.0f);
  small_font();
  kit::set_text_justify(1, 0.0f);

  // 8. Toe level.
  if (flags.pile_toe_info == 1) kit::draw_real(-3.25f, toe + 0.02267f, toe, "(F6.1)");
}

// The dimension lines of the pile length and the layer thicknesses.
void draw_dimension_lines(const model::Project& project, const model::DisplayFlags& flags, const ProfileGeometry& g) {
  const float t0 = g.t0, l = g.length, toe = g.toe;
  // 9. Pile length.
  if (flags.pile_length_info == 1) {
    kit::set_colour(kBlack);
    kit::set_line_width(1);
    kit::set_line_type(0);
    // The pile-length dimension at x 27.5 has a short end bar at the toe, a vertical line of
    // length L and a circle at each end.
    kit::move_to(26.75f, toe);
    kit::line_to_relative(1.5f, 0.0f);
    kit::move_to(27.5f, toe);
    kit::line_to_relative(0.0f, l);
    kit::draw_circle(27.5f, toe, 0.125f);
    kit::draw_circle(27.5f, t0, 0.125f);
    small_font();
    kit::set_text_justify(1, 90.0f);
    kit::draw_text(28.25f, (t0 + toe) / 2.0f, profile_pile_length_text(project));
  }

  // 10. Layer thicknesses.
  if (flags.layer_thick_info == 1) {
    kit::set_colour(kBlack);
    scale_font();
    for (const ProfileBand& band : g.bands) {
      // A band ending at or above the toe shows its full thickness. A band that holds the toe
      // shows only the part above it, ti + L - Ti: T0 10, L 12, layers 5 and 10 give 10 + 12 - 15
      // = 7 for layer 2. A band wholly below the toe shows nothing.
      if (band.lower >= toe) {
        kit::draw_circle(32.5f, band.lower, 0.125f);
        kit::set_text_justify(1, 90.0f);
        kit::draw_real(31.75f, (band.upper + band.lower) / 2.0f, band.thickness, "(F5.1)");
        kit::move_to(31.75f, band.lower);
        kit::line_to_relative(1.5f, 0.0f);
      } else if (toe <= band.upper) {
        kit::set_text_justify(1, 90.0f);
        kit::draw_real(31.75f, (toe + band.upper) / 2.0f, band.thickness + l - band.depth_sum, "(F5.1)");
        kit::move_to(31.75f, band.upper);
        kit::line_to_relative(1.5f, 0.0f);
      }
      // Layer 1 also gets an end bar at its top, the head side of the first dimension.
      if (band.layer == 1) {
        kit::move_to(31.75f, band.upper);
        kit::line_to_relative(1.5f, 0.0f);
      }
      kit::set_line_width(1);
      kit::set_line_type(0);
      kit::move_to(32.5f, toe);
      kit::line_to_relative(0.0f, l);
      kit::draw_circle(32.5f, toe, 0.125f);
      kit::draw_circle(32.5f, t0, 0.125f);
    }
    // A closing bar at the toe ends the thickness dimensions.
    kit::move_to(31.75f, toe);
    kit::line_to_relative(1.5f, 0.0f);
  }
}

// The load arrow above the pile head and its text.
void draw_load_arrow(const model::Project& project, const model::DisplayFlags& flags, const ProfileGeometry& g) {
  const float t0 = g.t0, r = g.range;
  // 11. Load.
  if (flags.loading_info == 1) {
    kit::set_colour(kBlack);
    kit::set_line_width(1);
    kit::set_line_type(0);
    kit::move_to(0.0f, t0 + 0.01f * r);
    kit::line_to_relative(0.0f, 0.1f * r);
    // Under compression the arrowhead sits at the foot of the shaft and points down onto the head;
    // otherwise it sits at the top and points up. The shaft runs from 1 % to 11 % of the range
    // above the head.
    if (model::LoadDirection::is_compression(project.pile.load_direction)) {
      kit::draw_triangle(0.0f, t0 + 0.01f * r, -0.3375f, t0 + 0.03f * r, 0.3375f, t0 + 0.03f * r);
    } else {
      kit::draw_triangle(0.0f, t0 + 0.11f * r, -0.3375f, t0 + 0.09f * r, 0.3375f, t0 + 0.09f * r);
    }
    small_font();
    kit::set_text_justify(0, 0.0f);
    kit::draw_text(0.0f, t0 + 0.135f * r, profile_load_text(project));
  }
}

// The pile description in the box above the bands (w: the scale step).
void draw_description(const model::Project& project, const model::DisplayFlags& flags, const ProfileGeometry& g,
                      float w) {
  const float t0 = g.t0, r = g.range;
  const float w5 = 5.0f * w;
  // 12. Pile description.
  if (flags.pile_section_info == 1) {
    kit::set_colour(kBlack);
    kit::set_text_justify(0, 0.0f);
    small_font();
    // The box runs from the band's left edge to x -5, and from 7w above the head up to 13.5 % of
    // the range.
    kit::draw_text_in_box(kBandLeft, t0 + 1.4f * w5, -5.0f, t0 + 0.135f * r, profile_pile_description(project),
                          std::nullopt, 2);
  }
}

// The ground-surface mark at the top of the first layer that is not null.
void draw_ground_surface(const model::Project& project, const ProfileGeometry& g) {
  const float r = g.range;
  // 13. Ground-surface mark at the top of the first layer that is not null.
  for (const ProfileBand& band : g.bands) {
    // Only the first layer that is not null is marked; the break below ends the search.
    if (is_null_layer(project, band.layer)) continue;
    const float ys = band.upper;
    kit::set_colour(kFrameGrey);
    kit::set_line_type(0);
    kit::set_line_width(1);
    kit::set_fill_style(-2, 4, 1);
    // The mark is two thin bars either side of the pile, each 0.75 % of the range deep.
    kit::draw_rectangle(kBandLeft, ys, -0.625f, ys - 0.0075f * r);
    kit::draw_rectangle(kBandRight, ys, 0.625f, ys - 0.0075f * r);
    break;
  }
}

// The water table at the top of the first submerged layer.
void draw_water_table(const model::Project& project, const model::DisplayFlags& flags, const ProfileGeometry& g) {
  const float r = g.range;
  // 14. Water table at the top of the first submerged layer.
  if (flags.water_table_info == 1) {
    for (const ProfileBand& band : g.bands) {
      // Only the first submerged layer gets the water line and its symbol; the break below stops
      // after it.
      if (!model::WaterState::is_submerged(project.layers.water_state[band.layer - 1])) continue;
      const float yw = band.upper;
      kit::set_colour(kWaterBlue);
      kit::set_line_type(2);
      kit::set_line_width(2);
      kit::draw_line(kBandLeft, yw, kBandRight, yw);
      kit::set_line_type(0);
      kit::set_line_width(1);
      kit::set_fill_style(0);
      // The symbol is centred at x -17.5, in the left half of the column.
      const float xc = 7.5f + 0.5f * kXMin;
      kit::draw_triangle(xc, yw, xc - 0.7125f, yw + 0.015f * r, xc + 0.7125f, yw + 0.015f * r);
      kit::draw_line(xc - 1.4625f, yw - 0.005f * r, xc + 1.4625f, yw - 0.005f * r);
      kit::draw_line(xc - 0.75f, yw - 0.01f * r, xc + 0.75f, yw - 0.01f * r);
      break;
    }
  }
}

// Everything of the plain picture up to and including the water table.
ProfileGeometry draw_profile_body(const model::Project& project, const model::DisplayFlags& flags,
                                  int selected_layer, kit::Target target) {
  const ProfileGeometry g = profile_bands(project);
  // The geometry is computed once and passed to every step; the order of the steps is the painting
  // order, so later items cover earlier ones.
  draw_background(g, target);
  draw_bands(project, flags, selected_layer, g);
  // 5. Scale step.
  const float w = scale_step(g.height);
  draw_scale(project, flags, g, w);
  draw_pile(flags, g);
  draw_dimension_lines(project, flags, g);
  draw_load_arrow(project, flags, g);
  draw_description(project, flags, g, w);
  draw_ground_surface(project, g);
  draw_water_table(project, flags, g);
  kit::set_line_type(0);
  return g;
}

void finish() {
  kit::set_line_type(0);
  // Both drawings return the graphics output to window 2 here.
  kit::select_target(kit::Target::window(2));
}

}  // namespace

void draw_profile(const model::Project& project, const model::DisplayFlags& flags, int selected_layer,
                  kit::Target target) {
  draw_profile_body(project, flags, selected_layer, target);
  finish();
}

float resistance_tick_spacing(float fmax) {
  // A non-finite Fmax falls back to 50.
  if (!std::isfinite(fmax)) return 50.0f;
  // The distances are taken exactly (in double) from the single-precision Fmax / 10.
  const double tenth = fmax / 10.0f;
  float best = 50.0f;
  double best_distance = std::abs(best - tenth);
  // Picks the multiple of 50, from 50 to 50000, nearest to Fmax / 10; a tie keeps the smaller one
  // because the comparison is strict. Fmax 1730 gives a tenth of 173, so 150 (23 away) beats 200
  // (27 away).
  for (int k = 2; k <= 1000; ++k) {
    const float candidate = 50.0f * static_cast<float>(k);
    const double distance = std::abs(candidate - tenth);
    if (distance < best_distance) {
      best = candidate;
      best_distance = distance;
    }
  }
  return best;
}

void draw_profile_with_capacity(const model::Project& project, const model::Results& results,
                                const model::DisplayFlags& flags, int selected_layer, kit::Target target) {
  const ProfileGeometry g = draw_profile_body(project, flags, selected_layer, target);
  const float t0 = g.t0, r = g.range, toe = g.toe;
  // G equals the 0.2 H margin that profile_bands adds above the head.
  const float gap = 0.16f * g.height / 0.8f;  // G, the plot range above the pile head
  const auto& cap = results.capacity;

  // 1. Fmax over every node slot, at least 0; the curves only for a usable scale and node count.
  double fmax_d = 0.0;
  // All kMaxNodes slots are scanned, not just the nodes of the current element count. A sum that
  // is not finite is kept as Fmax and stops the scan, which later makes scale_ok false.
  for (int j = 0; j < model::kMaxNodes; ++j) {
    const double v = cap.total_shaft_resistance[j] + cap.end_bearing_resistance[j];
    if (!std::isfinite(v)) {
      fmax_d = v;
      break;
    }
    fmax_d = std::max(fmax_d, v);
  }
  const float fmax = static_cast<float>(fmax_d);
  const bool scale_ok = std::isfinite(fmax) && fmax > 0.0f;
  const int n = project.options.element_count;
  const float la = static_cast<float>(cap.analysed_pile_length);
  bool curves_ok = scale_ok && model::is_valid_element_count(n) && std::isfinite(la);

  std::vector<float> y, xs, xb, xt;
  if (curves_ok) {
    for (int j = 1; j <= model::node_count(n); ++j) {
      const float fs = static_cast<float>(cap.total_shaft_resistance[j - 1]);
      const float fb = static_cast<float>(cap.end_bearing_resistance[j - 1]);
      // Node elevations use the analysed pile length, not the current pile length, so the curves
      // can end away from the drawn toe.
      y.push_back(t0 - static_cast<float>(j - 1) * la / static_cast<float>(n));
      // Each curve is scaled so that Fmax reaches x 25: Fmax 2000 and fs 800 give x 10.
      xs.push_back(25.0f * fs / fmax);
      xb.push_back(25.0f * fb / fmax);
      xt.push_back(25.0f * (fs + fb) / fmax);
    }
    // One point that is not finite disables all three curves.
    for (std::size_t k = 0; k < y.size() && curves_ok; ++k) {
      curves_ok = std::isfinite(y[k]) && std::isfinite(xs[k]) && std::isfinite(xb[k]) && std::isfinite(xt[k]);
    }
  }

  // 2-5. Curves and legend.
  kit::set_line_width(1);
  kit::set_line_type(0);
  small_font();
  kit::set_text_justify(0, 0.0f);
  struct Curve {
    std::int32_t flag;
    Rgb colour;
    const std::vector<float>* x;
    float legend_offset;
    std::string caption;
  };
  const Curve curves[] = {
      {flags.uls_total_info, Rgb{255, 0, 0}, &xt, 0.03f, profile_total_resistance_caption(project)},
      {flags.uls_fs_info, Rgb{0, 0, 255}, &xs, 0.05f, profile_shaft_resistance_caption(project)},
      {flags.uls_fb_info, Rgb{0, 191, 0}, &xb, 0.07f, profile_end_bearing_caption(project)},
  };
  for (const Curve& c : curves) {
    if (c.flag != 1) continue;
    kit::set_colour(c.colour);
    // The legend line and caption are drawn even when the curves are not.
    if (curves_ok) kit::draw_polyline(*c.x, y);
    kit::move_to(12.5f, t0 + c.legend_offset * r);
    kit::line_to_relative(10.0f, 0.0f);
    kit::set_colour(kBlack);
    kit::set_text_justify(0, 0.0f);
    kit::draw_text(25.0f, t0 + c.legend_offset * r, c.caption);
  }

  // 6. Tick spacing.
  const float s = resistance_tick_spacing(fmax);
  kit::log_real("STickDX = ", s);
  kit::log_real("MaxFsFb = ", fmax);

  // 7. Axis at the current toe.
  kit::set_colour(kBlack);
  kit::set_line_type(0);
  kit::draw_line(0.0f, toe, 25.0f, toe);

  // 8. Ticks and their numbers, only on a usable scale.
  if (scale_ok) {
    // The numbers that stay whole and clear of one another (a tiny Fmax puts the upper ticks beyond every
    // coordinate: those have none).
    std::vector<kit::PlacedText> numbers;
    for (int k = 0; k <= 10; k += 2) {
      // The even k give six numbers, 0 to 10 s. Since s is close to Fmax / 10, the last lands near
      // x 25: Fmax 1730 and s 150 give 25 x 1500 / 1730, about 21.7.
      const float xk = 25.0f * static_cast<float>(k) * s / fmax;
      numbers.push_back({xk, toe - 0.075f * gap, kit::real_text(static_cast<float>(k) * s, "(F11.1)")});
    }
    kit::set_text_justify(1, 0.0f, 0);
    // Every tick with a finite position is drawn; only its number depends on the legibility check.
    const std::vector<bool> drawn = kit::legible_texts(numbers);
    for (int k = 0; k <= 10; k += 2) {
      const kit::PlacedText& number = numbers[static_cast<std::size_t>(k / 2)];
      if (!std::isfinite(number.x)) continue;
      kit::move_to(number.x, toe);
      kit::line_to_relative(0.0f, 0.05f * gap);
      kit::set_text_justify(1, 0.0f, 0);
      if (drawn[static_cast<std::size_t>(k / 2)]) kit::draw_text(number.x, number.y, number.text);
    }
  }

  // 9. Axis title.
  kit::set_text_justify(1, 0.0f);
  // The axis title goes below the numbers, 0.2 G under the toe.
  kit::draw_text(12.5f, toe - 0.2f * gap, profile_axial_resistance_caption(project));
  finish();
}

void redraw_profile(const model::Project& project, const model::Results& results, const model::ProgramState& state,
                    kit::Target target) {
  // Layer 0 matches no band, since bands are numbered from 1, so no layer is drawn as selected.
  profile_click(project, results, state, 0, target);
}

void profile_click(const model::Project& project, const model::Results& results, const model::ProgramState& state,
                   int layer, kit::Target target) {
  // Any nonzero value of the flag selects the picture with resistance curves.
  if (state.result_commands_enabled != 0) {
    draw_profile_with_capacity(project, results, state.display_flags, layer, target);
  } else {
    draw_profile(project, state.display_flags, layer, target);
  }
}

}  // namespace borvane::results
