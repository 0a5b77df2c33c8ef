// The socket tool's pictures from their recorded primitives, in plot units. Expected positions are worked
// out by hand from the figure's frame: for the lateral figure u = L / 3.09375, w = u / 20, h = 0.05625 u,
// the pile from 30h down to -25h, the reversal at 30h - z, the arrows at y1 = (30h + y_z) / 2 + h and
// y2 = (y_z - 25h) / 2 + h.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/shell_fixture.h"
#include "kit/graphics.h"
#include "sockettool/ui/socket_tool_figures.h"

namespace borvane::sockettool::ui {
namespace {

namespace gt = kit::graphics_testing;
using Prims = std::vector<gt::Primitive>;

class SocketToolFigures : public app::test_support::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    trigger(40056);
    ASSERT_TRUE(kit::dialog_is_shown(kToolDialog));
  }
  static Prims picture() { return gt::recorded(kit::Target::field(kToolDialog, kPictureField)); }
};

bool near(float a, double b) { return std::fabs(static_cast<double>(a) - b) < 1e-4; }
bool at(const gt::Primitive& p, std::size_t i, double x, double y) {
  return i < p.points.size() && near(p.points[i].x, x) && near(p.points[i].y, y);
}

const gt::Primitive* text_of(const Prims& ps, const std::string& t) {
  for (const auto& p : ps)
    if (p.kind == gt::Kind::text && p.text == t) return &p;
  return nullptr;
}
std::vector<const gt::Primitive*> all_of(const Prims& ps, gt::Kind kind, kit::Rgb colour) {
  std::vector<const gt::Primitive*> out;
  for (const auto& p : ps)
    if (p.kind == kind && p.colour == colour) out.push_back(&p);
  return out;
}

bool same(const gt::Primitive& a, const gt::Primitive& b) {
  if (a.kind != b.kind || a.text != b.text || !(a.colour == b.colour) || a.points.size() != b.points.size() ||
      a.line_type != b.line_type || a.line_width != b.line_width || a.fill_style != b.fill_style ||
      a.justify != b.justify || a.angle != b.angle || a.radius_x != b.radius_x)
    return false;
  for (std::size_t i = 0; i < a.points.size(); ++i)
    if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y) return false;
  return true;
}
// Indices at which two pictures of the same length differ.
std::vector<std::size_t> differences(const Prims& a, const Prims& b) {
  std::vector<std::size_t> out;
  EXPECT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (!same(a[i], b[i])) out.push_back(i);
  return out;
}

constexpr kit::Rgb kBlue{0, 0, 255};
constexpr kit::Rgb kPurple{191, 0, 191};
constexpr kit::Rgb kPile{170, 170, 255};

TEST_F(SocketToolFigures, LateralFigureOfElevenMetresWithTheReversalAtFour) {
  // L = 11, z = 4: u = 3.5555556, w = 0.17777778, h = 0.2; pile 6 to -5, y_z = 2, y1 = 4.2, y2 = -1.3;
  // F1 = z D qu = 4000 kN, F2 = D (L - z) qu = 7000 kN (D 1 m, qu 1000 kPa).
  draw_lateral_bearing_result(false, 1.0, 1000.0, 150.0, 250.0, 11.0, 4.0, 1000.0);
  const Prims ps = picture();
  const double w = 0.17777778, u = 3.5555556;
  // Plot units -2u .. 2u across, -2u .. 2.5u up: the border's first line runs up the left edge.
  bool border = false;
  for (const auto& p : ps)
    if (p.kind == gt::Kind::line && at(p, 0, -2 * u, -2 * u) && at(p, 1, -2 * u, 2.5 * u)) border = true;
  EXPECT_TRUE(border);
  const auto pile = all_of(ps, gt::Kind::polygon, kPile);
  ASSERT_EQ(pile.size(), 1u);
  EXPECT_TRUE(at(*pile[0], 0, -w, -5.0) && at(*pile[0], 1, -w, 6.0) && at(*pile[0], 2, w, 6.0));
  const auto blocks = all_of(ps, gt::Kind::rectangle, kBlue);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_TRUE(at(*blocks[0], 0, 15 * w, 6.0) && at(*blocks[0], 1, w, 2.0));
  EXPECT_TRUE(at(*blocks[1], 0, -15 * w, 2.0) && at(*blocks[1], 1, -w, -5.0));
  for (const auto* b : blocks) EXPECT_EQ(b->fill_style, 1);
  const auto* length = text_of(ps, "Calculated Pile Length, L = 11.00 m");
  ASSERT_NE(length, nullptr);
  EXPECT_TRUE(at(*length, 0, -4.266667, 0.0));
  EXPECT_EQ(length->justify, 1);
  EXPECT_EQ(length->angle, 90.0f);
  int qu_d_texts = 0;
  for (const auto& p : ps)
    if (p.kind == gt::Kind::text && p.text == "Qu x D = 1000.00 kN/m")
      qu_d_texts += at(p, 0, 16 * w, 5.8) || at(p, 0, -15 * w, -5.4) ? 1 : 0;
  EXPECT_EQ(qu_d_texts, 2);
  const auto* f1 = text_of(ps, "F1 = 4000.00 kN");
  const auto* f2 = text_of(ps, "F2 = 7000.00 kN");
  ASSERT_TRUE(f1 && f2);
  EXPECT_TRUE(at(*f1, 0, 20 * w, 4.2));
  EXPECT_TRUE(at(*f2, 0, 4 * w, -1.3));
  // The two heads point onto the pile's faces at the arrow levels.
  const auto heads = all_of(ps, gt::Kind::triangle, kPurple);
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_TRUE(at(*heads[0], 2, w, 4.2));
  EXPECT_TRUE(at(*heads[1], 2, -w, -1.3));
}

TEST_F(SocketToolFigures, ReversalAtTheSocketTopLeavesTheUpperBlockWithoutHeight) {
  // z = 0: y_z = 30h = 6, so y1 = 31h = 6.2; F1 = 0, F2 = D L qu = 11000 kN.
  draw_lateral_bearing_result(true, 1.0, 1000.0, 150.0, 250.0, 11.0, 0.0, 1000.0);
  const Prims ps = picture();
  const double w = 0.17777778;
  const auto blocks = all_of(ps, gt::Kind::rectangle, kBlue);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_TRUE(at(*blocks[0], 0, 15 * w, 6.0) && at(*blocks[0], 1, w, 6.0));
  const auto* f1 = text_of(ps, "F1 = 0.00 kN");
  ASSERT_NE(f1, nullptr);
  EXPECT_TRUE(at(*f1, 0, 20 * w, 6.2));
  EXPECT_NE(text_of(ps, "F2 = 11000.00 kN"), nullptr);
}

TEST_F(SocketToolFigures, AboveAndBelowZeroShearDifferOnlyInTheLateralForceAndTheFigureNumber) {
  draw_lateral_bearing_result(false, 1.0, 1000.0, 150.0, 250.0, 11.0, 4.0, 1000.0);
  const Prims above = picture();
  draw_lateral_bearing_result(true, 1.0, 1000.0, 150.0, 250.0, 11.0, 4.0, 1000.0);
  const Prims below = picture();
  // The shaft, its head, the force's text and the caption.
  const std::vector<std::size_t> d = differences(above, below);
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(above[d[0]].kind, gt::Kind::line);
  EXPECT_EQ(above[d[1]].kind, gt::Kind::triangle);
  EXPECT_EQ(above[d[2]].text, "Lateral Force, H(+)");
  EXPECT_EQ(above[d[3]].text, "Hong Kong Geoguide Method for Rock - Figure 52");
  EXPECT_EQ(below[d[3]].text, "Hong Kong Geoguide Method for Rock - Figure 53");
  // The sketches: the same three elements, and the head points to +x above, to -x below (u = 10: w = 0.5).
  draw_lateral_bearing_sketch(false);
  const Prims sketch_above = picture();
  draw_lateral_bearing_sketch(true);
  const Prims sketch_below = picture();
  const std::vector<std::size_t> s = differences(sketch_above, sketch_below);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_TRUE(at(sketch_above[s[1]], 2, 3.0, 31 * 0.5625));
  EXPECT_TRUE(at(sketch_below[s[1]], 2, -2.0, 31 * 0.5625));
}

TEST_F(SocketToolFigures, PlanarFigureIsTheSameForEveryValueAndItsBlockStaysInsideTheField) {
  SocketToolInputs first = kSocketToolOpeningInputs;
  SocketToolInputs second = first;
  second.diameter = 2.5;
  second.phi_r = 35.0;
  second.ds = 3.0;
  const PlanarFigureValues r1{4.69, 0.74, 5.44, 521.54, 371.54, 20.0};
  const PlanarFigureValues r2{3.0, 1.5, 4.5, 900.0, 100.0, 20.0};
  draw_planar_failure_result(first, r1, true);
  const Prims a = picture();
  draw_planar_failure_result(second, r2, true);
  const Prims b = picture();
  // Only lines of the text block (left edge at x = 7.5) differ.
  for (std::size_t i : differences(a, b)) {
    EXPECT_EQ(a[i].kind, gt::Kind::text) << i;
    EXPECT_TRUE(near(a[i].points[0].x, 7.5)) << i << " " << a[i].text;
  }
  // The block's 21 lines, in order, at an even pitch, each inside the picture field.
  std::vector<const gt::Primitive*> block;
  for (const auto& p : b)
    if (p.kind == gt::Kind::text && near(p.points[0].x, 7.5)) block.push_back(&p);
  ASSERT_EQ(block.size(), 21u);
  EXPECT_EQ(block[0]->text, "Input Properties:");
  EXPECT_EQ(block[20]->text, "L = 7.50 m");  // dr 4.5 + ds 3
  const gt::PixelRect field = gt::area_pixels(kit::Target::field(kToolDialog, kPictureField));
  const double pitch = block[1]->pixels[0].y - block[0]->pixels[0].y;
  EXPECT_GT(pitch, 0.0);
  for (std::size_t i = 0; i < block.size(); ++i) {
    SCOPED_TRACE(block[i]->text);
    if (i > 0) {
      EXPECT_NEAR(block[i]->pixels[0].y - block[i - 1]->pixels[0].y, pitch, 0.01);
    }
    ASSERT_EQ(block[i]->box.size(), 4u);
    for (const auto& corner : block[i]->box) {
      EXPECT_GE(corner.y, field.top);
      EXPECT_LE(corner.y, field.bottom);
      EXPECT_LE(corner.x, field.right);
    }
  }
}

}  // namespace
}  // namespace borvane::sockettool::ui
