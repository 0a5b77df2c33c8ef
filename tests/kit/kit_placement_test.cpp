// Where the kit puts its windows: every window it places (the main window, grid and editor windows,
// dialogs) opens with its whole frame, title bar and borders included, on the available area of the
// screen, so that the user can always reach its title bar to move or close it. The offscreen platform
// frames a shown window with a border of 2 px on each side, as a window manager draws a frame.

#include "kit_fixture.h"

namespace borvane::kit {
namespace {

class KitPlacementTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    define_grid_dialog();
  }
  // A fresh kit with the grid template dialog (several screens in one test).
  void restart() {
    testing::set_available_geometry(std::nullopt);
    KitTest::TearDown();
    KitTest::SetUp();
    define_grid_dialog();
  }
  static void define_grid_dialog() {
    ASSERT_TRUE(testing::define_dialog(142, R"J({"id":142,"caption":"g","layout":"rows","rows":[
        [{"id":1201,"kind":"grid","rows":3,"columns":2,"row_template":[
          {"caption":"Y (mm)","kind":"real","format":"(F9.2)"},{"caption":"Pu (kN/m)","kind":"real","format":"(F10.2)"}]}]]})J"));
    ASSERT_TRUE(dialog_load(142));
  }
  void TearDown() override {
    testing::set_available_geometry(std::nullopt);
    KitTest::TearDown();
  }

  static void open_main(Size size) {
    MainWindowSpec spec;
    spec.size = size;
    spec.title = "Main";
    ASSERT_TRUE(open_main_window(spec));
    testing::process_events();
  }

  // The frame lies wholly on the area.
  static void expect_inside(const Geometry& frame, const Geometry& area, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_GT(frame.width, 0);
    EXPECT_GE(frame.x, area.x);
    EXPECT_GE(frame.y, area.y);
    EXPECT_LE(frame.x + frame.width, area.x + area.width);
    EXPECT_LE(frame.y + frame.height, area.y + area.height);
  }
};

// Laptop and desktop screens, and one whose panels take its top and left edges: the main window, a grid
// window asked for taller than the screen and one asked for past its bottom-right corner, an editor window
// taller than the screen and a dialog whose rows are taller than the screen.
TEST_F(KitPlacementTest, EveryPlacedWindowOpensWithItsWholeFrameOnTheAvailableArea) {
  const Geometry areas[] = {{0, 0, 1366, 768}, {0, 0, 1920, 1080}, {60, 27, 1306, 741}};
  std::string rows;
  for (int i = 1; i <= 40; ++i)
    rows += std::string(i > 1 ? "," : "") + R"J([{"kind":"label","text":"Row"},{"kind":"double","id":)J" +
            std::to_string(i) + R"J(,"size_du":[60,20]}])J";
  for (const Geometry& area : areas) {
    SCOPED_TRACE(std::to_string(area.width) + " x " + std::to_string(area.height));
    restart();
    ASSERT_TRUE(testing::define_dialog(332, R"J({"id":332,"caption":"r","layout":"rows","rows":[)J" + rows + "]}"));
    testing::set_available_geometry(area);
    EXPECT_EQ(testing::available_geometry(), area);
    open_main({area.width * 8 / 10, area.height * 8 / 10});
    expect_inside(testing::window_frame(0), area, "main window");
    // The main window keeps the size asked for where it fits.
    EXPECT_EQ(testing::window_client_size(0), (Size{area.width * 8 / 10, area.height * 8 / 10}));

    const int tall = open_grid_window(142, 1201, "Tall", {640, 800});
    set_window_geometry(tall, {area.x + 100, area.y, 1000, 800});
    testing::process_events();
    expect_inside(testing::window_frame(tall), area, "grid window taller than the screen");
    // As tall as the area less the frame (2 px above and below).
    EXPECT_EQ(testing::window_frame(tall).height, std::min(area.height, 804));
    EXPECT_EQ(window_geometry(tall).x, area.x + 100);  // moved only as far as needed: not across

    const int far = open_grid_window(142, 1201, "Far", {640, 600});
    set_window_geometry(far, {area.x + area.width - 100, area.y + area.height - 50, 640, 600});
    testing::process_events();
    expect_inside(testing::window_frame(far), area, "grid window past the corner");
    EXPECT_EQ(testing::window_client_size(far), (Size{640, 600}));
    EXPECT_EQ(testing::window_frame(far).x + testing::window_frame(far).width, area.x + area.width);
    EXPECT_EQ(testing::window_frame(far).y + testing::window_frame(far).height, area.y + area.height);

    const int editor = open_editor_window("Report", {800, 2000}, Rgb{255, 255, 255}, {});
    testing::process_events();
    expect_inside(testing::window_frame(editor), area, "editor window");

    ASSERT_TRUE(dialog_show(332));
    testing::process_events();
    expect_inside(testing::dialog_frame(332), area, "dialog of many rows");
  }
}

// The grid windows ask the kit for a place left of or above the area (the main window's corner less
// something): the frame's corner comes to the area's.
TEST_F(KitPlacementTest, APlaceBeforeTheAreasCornerComesToTheCorner) {
  const Geometry area{60, 27, 1306, 741};
  testing::set_available_geometry(area);
  open_main({1000, 600});
  const int w = open_grid_window(142, 1201, "T", {640, 400});
  set_window_geometry(w, {-500, -20, 640, 400});
  testing::process_events();
  const Geometry frame = testing::window_frame(w);
  EXPECT_EQ(frame.x, 60);
  EXPECT_EQ(frame.y, 27);
  EXPECT_EQ(window_geometry(w), (Geometry{60, 27, 640, 400}));  // the frame's corner and the client size
}

// Before any window of the program is framed the kit allows room for a title bar; once the frame is known
// (here: the offscreen platform's 2 px) the window is placed again, as large as the area less the real frame.
TEST_F(KitPlacementTest, AWindowIsPlacedAgainOnceItsFrameIsKnown) {
  testing::set_available_geometry(Geometry{0, 0, 1000, 700});
  const int w = open_grid_window(142, 1201, "T", {640, 800});
  testing::process_events();
  EXPECT_EQ(testing::window_frame(w), (Geometry{0, 0, 644, 700}));
  EXPECT_EQ(testing::window_client_size(w), (Size{640, 696}));
}

// A grid window whose columns need more room widens with its frame's corner where it was, and no further
// than the area's right edge.
TEST_F(KitPlacementTest, AGridWindowWidensWithinTheAreaKeepingItsFramesCorner) {
  const Geometry area{0, 0, 1366, 768};
  testing::set_available_geometry(area);
  open_main({1092, 614});
  const int w = open_grid_window(142, 1201, "T", {400, 300});
  set_window_geometry(w, {0, 0, 400, 300});
  testing::process_events();
  ASSERT_EQ(testing::window_frame(w), (Geometry{0, 0, 404, 304}));
  const GridRef t = GridRef::window(w);
  grid_put_string(t, 2, 1, std::string(40, 'W'));
  testing::process_events();
  Geometry frame = testing::window_frame(w);
  EXPECT_GT(frame.width, 404);
  EXPECT_EQ(frame.x, 0);
  EXPECT_EQ(frame.y, 0);
  EXPECT_EQ(testing::window_client_size(w).height, 300);
  // Wider than the screen: as wide as the area allows, the frame's right edge on the area's.
  grid_set_caption(t, 1, std::string(100, 'M'));
  grid_put_string(t, 1, 2, std::string(300, 'M'));
  testing::process_events();
  frame = testing::window_frame(w);
  expect_inside(frame, area, "widened");
  EXPECT_EQ(frame.x + frame.width, 1366);
}

// A dialog that widens while it shows ("Display Results >>") keeps its whole frame on the area, moved
// left as far as needed; narrowed again it stays where it is.
TEST_F(KitPlacementTest, AShownDialogThatWidensStaysOnTheArea) {
  const Geometry area{0, 0, 1366, 768};
  testing::set_available_geometry(area);
  open_main({1092, 614});
  ASSERT_TRUE(testing::define_dialog(340, R"J({"id":340,"caption":"Results","layout":"rows","size_du":[503,420],"rows":[
      [{"id":1189,"kind":"button","text":"&Display Results >>"}]]})J"));
  ASSERT_TRUE(dialog_show(340));
  testing::process_events();
  Geometry frame = testing::dialog_frame(340);
  expect_inside(frame, area, "narrow");
  const int right_room = 1366 - (frame.x + frame.width);
  ASSERT_LT(right_room, 1073 - 755);  // widening in place would cross the right edge
  set_dialog_width_du(340, 715);
  testing::process_events();
  frame = testing::dialog_frame(340);
  expect_inside(frame, area, "wide");
  EXPECT_EQ(frame.width, 1073 + 4);  // 715 dialog units and the frame
  EXPECT_EQ(frame.x + frame.width, 1366);
  set_dialog_width_du(340, 503);
  testing::process_events();
  EXPECT_EQ(testing::dialog_frame(340).x, frame.x);
}

}  // namespace
}  // namespace borvane::kit
