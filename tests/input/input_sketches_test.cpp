// The sketches of the lateral-input pages, rendered headless: recorded primitives, sampled pixels and the
// page states they set.

#include "input/input_sketches.h"

#include <cmath>

#include "input/lateral_tables.h"
#include "input_shell_fixture.h"
#include "model/codes.h"
#include "model/grid_palette.h"

namespace borvane::input {
namespace {

using test_support::InputShellTest;
namespace kt = kit::testing;
namespace gt = kit::graphics_testing;
namespace fld = app::fld;

constexpr kit::Rgb kDarkRed{131, 0, 0};
constexpr kit::Rgb kDarkBlue{0, 0, 131};

class InputSketches : public InputShellTest {
 protected:
  model::Project& project() { return shell_->project; }
  static std::vector<gt::Primitive> of_kind(const kit::Target& t, gt::Kind kind) {
    std::vector<gt::Primitive> out;
    for (const auto& p : gt::recorded(t))
      if (p.kind == kind) out.push_back(p);
    return out;
  }
  // No coordinate of the picture is NaN or infinite.
  static void expect_finite(const kit::Target& t) {
    for (const auto& p : gt::recorded(t)) {
      for (const auto& q : p.points) ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
      for (const auto& q : p.pixels) ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    }
  }
};

TEST_F(InputSketches, PileHeadArrowPointsDownForCompressionAndUpOtherwise) {
  const kit::Target t = kit::Target::field(126, fld::kHeadLoadSketch);
  struct Case {
    int direction;
    float apex_y, base_y;
  };
  for (const Case c : {Case{1, 5.0f, 7.0f}, Case{0, 17.5f, 15.5f}, Case{2, 17.5f, 15.5f}}) {
    SCOPED_TRACE(c.direction);
    project().pile.load_direction = c.direction;
    draw_pile_head_load_sketch(project());
    const auto heads = of_kind(t, gt::Kind::triangle);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].colour, kDarkRed);
    EXPECT_EQ(heads[0].points[0].x, 0.0f);
    EXPECT_EQ(heads[0].points[0].y, c.apex_y);
    EXPECT_EQ(heads[0].points[1].y, c.base_y);
    // The apex pixel (G's mapping: plot unit to nearest pixel) is the head's colour.
    kit::select_target(t);
    const auto px = kit::to_pixels(0.0f, (c.apex_y + c.base_y) / 2.0f);
    EXPECT_EQ(gt::pixel(t, static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y))), kDarkRed);
    // The shaft ends at the head's base.
    const auto lines = of_kind(t, gt::Kind::line);
    ASSERT_FALSE(lines.empty());
    const bool shaft_meets = std::any_of(lines.begin(), lines.end(), [&](const gt::Primitive& l) {
      return l.points[0].x == 0.0f && l.points[1].x == 0.0f && (l.points[0].y == c.base_y || l.points[1].y == c.base_y);
    });
    EXPECT_TRUE(shaft_meets);
  }
  // Break lines of 100 and 60 steps, and the two texts.
  const auto curves = of_kind(t, gt::Kind::polyline);
  ASSERT_GE(curves.size(), 2u);
  EXPECT_EQ(curves[curves.size() - 2].points.size(), 100u);
  EXPECT_EQ(curves.back().points.size(), 60u);
  const auto texts = gt::recorded_texts(t);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Axial Force (+)");
  EXPECT_EQ(texts[0].colour, kDarkRed);
  EXPECT_EQ(texts[1].text, "Pile Head");
  EXPECT_EQ(texts[1].colour, kDarkBlue);
}

TEST_F(InputSketches, PileLengthSketchIsTheSameWhateverThePile) {
  auto& bitmaps = shell_->state.plot_bitmaps;
  project().pile.length = 8.0;
  project().pile.top_level = 0.0;
  draw_pile_length_sketch(project(), bitmaps);
  const kit::Target t = kit::Target::bitmap(bitmaps.pile_length_sketch_bitmap);
  const auto first = gt::recorded(t);
  const kit::Size size = kit::target_size(t);
  std::vector<kit::Rgb> pixels;
  for (int y = 0; y < size.height; y += 3)
    for (int x = 0; x < size.width; x += 3) pixels.push_back(*gt::pixel(t, x, y));
  project().pile.length = 55.0;
  project().pile.top_level = -12.5;
  draw_pile_length_sketch(project(), bitmaps);
  const auto second = gt::recorded(t);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].kind, second[i].kind) << i;
    EXPECT_EQ(first[i].text, second[i].text) << i;
    ASSERT_EQ(first[i].points.size(), second[i].points.size()) << i;
    for (std::size_t k = 0; k < first[i].points.size(); ++k) EXPECT_EQ(first[i].points[k].y, second[i].points[k].y);
  }
  std::size_t n = 0;
  for (int y = 0; y < size.height; y += 3)
    for (int x = 0; x < size.width; x += 3) ASSERT_EQ(*gt::pixel(t, x, y), pixels[n++]) << x << "," << y;
  // The texts it explains, and the copy in the page's picture field.
  std::vector<std::string> texts;
  for (const auto& p : gt::recorded_texts(t)) texts.push_back(p.text);
  // The last is fitted into its box, a line per recorded text.
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Axial Force");
  EXPECT_EQ(texts[1], "Pile Length, L");
  std::string boxed = texts[2];
  for (std::size_t i = 3; i < texts.size(); ++i) boxed += " " + texts[i];
  EXPECT_EQ(boxed, "Free Length Zone (Null)");
  const kit::Target field = kit::Target::field(133, fld::kPileLengthSketch);
  EXPECT_EQ(gt::pixel(field, 0, 0), gt::pixel(t, 0, 0));
}

TEST_F(InputSketches, ASegmentFillsThePileAndTheButtonsFollowTheCount) {
  const kit::Target t = kit::Target::field(137, fld::kSegmentPicture);
  auto& l = project().lateral;
  l.segment_count = 1;
  l.segment_length[0] = 12.0;
  l.segment_ei[0] = 805155.8;
  l.stiffness_nonlinear = 0;
  show_stiffness_segment_fields(project(), 1);
  const auto bars = of_kind(t, gt::Kind::rectangle);
  // The frame, then the segment's fill and outline.
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[1].points[0].y, 10.0f);
  EXPECT_EQ(bars[1].points[1].y, -10.0f);
  EXPECT_EQ(bars[1].fill_style, 3);  // the selected segment
  EXPECT_FALSE(kt::field_enabled(137, fld::kSegmentDelete));
  EXPECT_TRUE(kt::field_enabled(137, fld::kSegmentAdd));
  EXPECT_EQ(kt::field_text(137, fld::kSegmentLength), "12.00");
  EXPECT_EQ(kt::field_text(137, fld::kElasticStiffness), "805155.80");
  EXPECT_EQ(kt::field_text(137, fld::kStiffnessCaption), "Elastic Bending Stiffness");
  EXPECT_FALSE(kt::field_visible(137, fld::kPlasticMoment));
  const auto texts = gt::recorded_texts(t);
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, "12.0 m");
  EXPECT_EQ(texts[1].text, "No  1");  // the label's three lines
  EXPECT_EQ(texts[2].text, "Bending Stiffness");
  std::string stiffness = texts[3].text;  // wrapped where the box is narrow
  for (std::size_t i = 4; i + 1 < texts.size(); ++i) stiffness += " " + texts[i].text;
  EXPECT_EQ(stiffness, "805155.8 (kN.m^2)");
  EXPECT_EQ(texts.back().text, "Pile Length,L=  12.0 m");

  // Ten segments: Add greys; segment 4 selected in the mixed fill, the others solid.
  l.segment_count = 10;
  for (int k = 0; k < 10; ++k) l.segment_length[k] = 1.0 + k;
  l.stiffness_nonlinear = 1;
  show_stiffness_segment_fields(project(), 4);
  EXPECT_FALSE(kt::field_enabled(137, fld::kSegmentAdd));
  EXPECT_TRUE(kt::field_enabled(137, fld::kSegmentDelete));
  EXPECT_EQ(kt::field_text(137, fld::kStiffnessCaption), "Nonlinear Bending Stiffness");
  EXPECT_TRUE(kt::field_visible(137, fld::kPlasticMoment));
  EXPECT_FALSE(kt::field_visible(137, fld::kElasticStiffness));
  EXPECT_FALSE(kt::field_enabled(137, fld::kStructureSectionsRadio));
  const auto all = of_kind(t, gt::Kind::rectangle);
  int mixed = 0, solid = 0;
  for (std::size_t i = 1; i < all.size(); i += 2) {
    if (all[i].fill_style == 3) ++mixed;
    if (all[i].fill_style == 4) ++solid;
  }
  EXPECT_EQ(mixed, 1);
  EXPECT_EQ(solid, 9);
  // Segment 4 starts below 1 + 2 + 3 = 6 m of 55 m: y = 10 - 20 * 6 / 55.
  EXPECT_NEAR(all[7].points[0].y, 10.0f - 20.0f * 6.0f / 55.0f, 1e-5f);
  EXPECT_EQ(all[7].fill_style, 3);

  // No segments: the frame only.
  l.segment_count = 0;
  show_stiffness_segment_fields(project(), 0);
  EXPECT_EQ(gt::recorded(t).size(), 1u);
}

TEST_F(InputSketches, TheSegmentListAddsAndDeletes) {
  auto& l = project().lateral;
  l.segment_count = 2;
  l.segment_length = {4.0, 6.0};
  l.segment_ei = {100.0, 200.0};
  fill_stiffness_segment_list(project());
  EXPECT_EQ(kt::list_items(137, fld::kSegmentList), (std::vector<std::string>{" 1", " 2"}));
  EXPECT_EQ(kit::get_list(137, fld::kSegmentList), 1);
  add_stiffness_segment(project());
  EXPECT_EQ(l.segment_count, 3);
  EXPECT_EQ(kit::get_list(137, fld::kSegmentList), 3);
  EXPECT_EQ(kt::field_text(137, fld::kSegmentLength), "6.00");
  delete_stiffness_segment(project(), 1);
  EXPECT_EQ(l.segment_count, 2);
  EXPECT_EQ(kit::get_list(137, fld::kSegmentList), 1);
  EXPECT_EQ(kt::field_text(137, fld::kSegmentLength), "6.00");
  delete_stiffness_segment(project(), 9);  // no such segment: nothing
  EXPECT_EQ(l.segment_count, 2);
  // Choosing a segment in the list shows its fields (the field-change row of 1147).
  kit::dialog_show(137);
  ASSERT_TRUE(kt::choose(137, fld::kSegmentList, 2));
  pump();
  EXPECT_EQ(kt::field_text(137, fld::kElasticStiffness), "200.00");
}

TEST_F(InputSketches, SegmentButtonsAddAfterTheShownSegmentAndDeleteTheSelectedOne) {
  auto& l = project().lateral;
  l.segment_count = 2;
  l.segment_length = {4.0, 6.0};
  l.segment_ei = {100.0, 200.0};
  fill_stiffness_segment_list(project());
  kit::dialog_show(137);
  ASSERT_TRUE(kt::choose(137, fld::kSegmentList, 2));
  pump();
  // Add stores the segment shown as typed; the new one takes its values.
  type(137, "Segment length", "7");
  click(137, fld::kSegmentAdd);
  ASSERT_EQ(l.segment_count, 3);
  EXPECT_EQ(l.segment_length[1], 7.0);
  EXPECT_EQ(l.segment_length[2], 7.0);
  EXPECT_EQ(l.segment_ei[2], 200.0);
  EXPECT_EQ(kit::get_list(137, fld::kSegmentList), 3);
  EXPECT_EQ(kt::list_items(137, fld::kSegmentList), (std::vector<std::string>{" 1", " 2", " 3"}));
  // A length that is no number stops Add with its message.
  type(137, "Segment length", "x");
  kt::answer_message_box(kit::Answer::ok);
  click(137, fld::kSegmentAdd);
  EXPECT_EQ(l.segment_count, 3);
  EXPECT_EQ(kt::questions().size(), 1u);
  // Delete removes the segment selected; the later ones move up.
  ASSERT_TRUE(kt::choose(137, fld::kSegmentList, 1));
  pump();
  click(137, fld::kSegmentDelete);
  ASSERT_EQ(l.segment_count, 2);
  EXPECT_EQ(l.segment_length[0], 7.0);
  EXPECT_EQ(l.segment_length[1], 7.0);
  EXPECT_EQ(kit::get_list(137, fld::kSegmentList), 1);
  // Down to one segment: Delete greys, and a press of it does nothing.
  click(137, fld::kSegmentDelete);
  EXPECT_EQ(l.segment_count, 1);
  EXPECT_FALSE(kt::field_enabled(137, fld::kSegmentDelete));
}

class DistributedDiagram : public InputSketches {
 protected:
  kit::Target target() const { return kit::Target::field(131, fld::kDistributedLoadDiagram); }
  // Lines in dark blue other than the pile axis (3 wide): the arrows.
  std::size_t arrow_lines() {
    std::size_t n = 0;
    for (const auto& p : of_kind(target(), gt::Kind::line)) n += p.colour == kDarkBlue && p.line_width == 1 ? 1 : 0;
    return n;
  }
  std::size_t dashed_lines() {
    std::size_t n = 0;
    for (const auto& p : of_kind(target(), gt::Kind::line)) n += p.line_type == 3 ? 1 : 0;
    return n;
  }
  void rows(std::initializer_list<model::DistributedRow> r) { model::store_distributed_rows(project().lateral, r); }
};

TEST_F(DistributedDiagram, ArrowsForLoadedRowsAndTheDisplacementLine) {
  project().pile.length = 10.0;
  project().options.element_count = 10;
  rows({{1, 50.0, 0.0, 2.0}, {6, -25.0, 10.0, 1.0}, {11, 0.05, 0.05, 0.0}});
  draw_distributed_load_diagram(project());
  // Two loaded rows: three lines each; the third row (sqrt(0.05^2 + 0.05^2) = 0.07) none.
  EXPECT_EQ(arrow_lines(), 6u);
  EXPECT_EQ(dashed_lines(), 2u);
  // The first arrow: P = 0.3 g V / Vmax = 0.3 * 5 * 50 / 50 = 1.5, from (-1.5, 5) to the axis.
  const auto lines = of_kind(target(), gt::Kind::line);
  const bool first_arrow = std::any_of(lines.begin(), lines.end(), [](const gt::Primitive& l) {
    return l.points[0].x == -1.5f && l.points[0].y == 5.0f && l.points[1].x == 0.0f;
  });
  EXPECT_TRUE(first_arrow);
  std::vector<std::string> texts;
  for (const auto& p : gt::recorded_texts(target())) texts.push_back(p.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "50.0 kN/0.0 kN.m"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "-25.0 kN/10.0 kN.m"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), " 11"), texts.end());
  expect_finite(target());

  // Displacements of 0.01 mm or less: no dashed line.
  rows({{1, 50.0, 0.0, 0.01}, {6, -25.0, 10.0, -0.005}});
  draw_distributed_load_diagram(project());
  EXPECT_EQ(dashed_lines(), 0u);
}

TEST_F(DistributedDiagram, NullLayersAreWhiteInTheModelAfterTheDrawing) {
  auto& layers = project().layers;
  ASSERT_GE(layers.layer_count, 1);
  layers.layer_type[0] = model::LayerType::kNull;
  layers.colour[0] = model::pack_rgb(97, 245, 139);
  draw_distributed_load_diagram(project());
  EXPECT_EQ(layers.colour[0], 0xFFFFFF);
}

TEST_F(DistributedDiagram, DegenerateInputsDrawWithoutNaN) {
  struct Case {
    const char* name;
    double length;
    int elements;
  };
  project().lateral.no_distributed_loads = 0;
  for (const Case c : {Case{"L = 0", 0.0, 10}, Case{"N = 0", 10.0, 0}, Case{"N = 301", 10.0, 301},
                       Case{"L NaN", std::nan(""), 10}, Case{"N = 300", 10.0, 300}}) {
    SCOPED_TRACE(c.name);
    project().pile.length = c.length;
    project().options.element_count = c.elements;
    rows({{1, 10.0, 0.0, 1.0}, {301, 5.0, 5.0, 2.0}});
    draw_distributed_load_diagram(project());
    EXPECT_FALSE(gt::recorded(target()).empty());
    expect_finite(target());
  }
  // All shears 0 with moments: no arrow, the text beside the axis.
  project().pile.length = 10.0;
  project().options.element_count = 10;
  rows({{3, 0.0, 20.0, 0.0}});
  draw_distributed_load_diagram(project());
  EXPECT_EQ(arrow_lines(), 0u);
  const auto texts = gt::recorded_texts(target());
  const bool beside = std::any_of(texts.begin(), texts.end(), [](const gt::Primitive& p) {
    return p.text == "0.0 kN/20.0 kN.m" && p.justify == 0 && p.points[0].x == 0.25f;
  });
  EXPECT_TRUE(beside);
}

}  // namespace
}  // namespace borvane::input
