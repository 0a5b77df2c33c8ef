#include <functional>
#include <utility>

#include "kit_fixture.h"

namespace borvane::kit {
namespace {

using KitWindowTest = KitTest;

MainWindowSpec main_spec() {
  const Size sc = screen_size();
  MainWindowSpec spec;
  spec.size = {sc.width * 8 / 10, sc.height * 8 / 10};
  spec.title = "Analysis for Rock Socket under Axial Loading";
  return spec;
}

TEST_F(KitWindowTest, MainWindowTakesTheGivenSizeMenuToolbarBackgroundAndTitle) {
  testing::set_screen_size(Size{1920, 1080});
  EXPECT_EQ(screen_size(), (Size{1920, 1080}));
  ASSERT_TRUE(open_main_window(main_spec()));
  EXPECT_EQ(testing::window_client_size(0), (Size{1536, 864}));
  EXPECT_EQ(testing::window_title(0), "Analysis for Rock Socket under Axial Loading");
  EXPECT_EQ(testing::main_menu_id(), 30001);
  EXPECT_EQ(testing::main_background(), (Rgb{239, 239, 239}));
  EXPECT_EQ(testing::toolbar_commands(30101),
            (std::vector<int>{40126, 40118, 0, 40117, 40116, 40119, 0, 40106, 40113, 40111, 0, 40108, 0, 40107}));
  EXPECT_EQ(testing::command_text(40001), "E&xit");
  EXPECT_EQ(testing::command_text(40126), "New File");
  EXPECT_EQ(testing::command_text(40118), "Open");
  EXPECT_EQ(testing::command_text(40063), "About Borvane");
  EXPECT_TRUE(testing::kit_faults().empty());
}

TEST_F(KitWindowTest, SplitGivesPaneOneTheDialogAndPaneTwoItsToolbars) {
  ASSERT_TRUE(testing::define_dialog(124, R"J({"id":124,"caption":"Pile","layout":"rows","rows":[
      [{"id":1246,"kind":"button","text":"Apply"}]]})J"));
  testing::set_screen_size(Size{1920, 1080});
  ASSERT_TRUE(open_main_window(main_spec()));
  EXPECT_FALSE(is_split());
  SplitSpec split;
  split.ratio = 2210;
  split.pane1_dialog = 124;
  split.pane2_toolbars = {30102, 30103};
  ASSERT_TRUE(split_main_window(split));
  testing::process_events();
  EXPECT_TRUE(is_split());
  EXPECT_NEAR(testing::split_ratio(), 0.221, 0.01);
  EXPECT_EQ(testing::toolbar_commands(30102), (std::vector<int>{40101, 40104, 0, 40103, 40102, 40114, 40110, 40109}));
  EXPECT_EQ(testing::toolbar_commands(30103), (std::vector<int>{40112, 40105}));
  EXPECT_EQ(testing::command_text(40112), "Display Setting");
  EXPECT_TRUE(dialog_is_shown(124));
  // Panes have no close box.
  EXPECT_FALSE(testing::request_close(1));
  EXPECT_FALSE(testing::request_close(2));
  // Splitting again replaces the panes.
  ASSERT_TRUE(split_main_window(split));
  EXPECT_TRUE(is_split());
  close_window(2);
  EXPECT_FALSE(is_split());
  EXPECT_TRUE(dialog_is_loaded(124));
}

// Pane 1 is never narrower than its dialog: it takes the split's share of the window's width where that
// is wider, else the dialog's least width, and keeps it at every size of the window (a change of size goes
// to pane 2). A pane lower than its dialog scrolls up and down only.
TEST_F(KitWindowTest, PaneOneShowsItsDialogWholeAcrossAtEverySizeOfTheWindow) {
  // A field of 200 dialog units (300 px) after its caption: more than 22.1 % of a 1092 px window.
  ASSERT_TRUE(testing::define_dialog(124, R"J({"id":124,"caption":"Pile","layout":"rows","rows":[
      [{"kind":"label","text":"Young's Modulus, E (kPa)"},{"id":1382,"kind":"double","size_du":[200,14]}],
      [{"kind":"label","text":"Axial Force, (kN)"},{"id":1366,"kind":"double"}],
      [{"id":1371,"kind":"button","text":"Run"}]]})J"));
  testing::set_screen_size(Size{1366, 768});
  MainWindowSpec spec;
  spec.size = {1092, 614};
  ASSERT_TRUE(open_main_window(spec));
  SplitSpec split;
  split.pane1_dialog = 124;
  ASSERT_TRUE(split_main_window(split));
  testing::process_events();
  ASSERT_EQ(testing::window_client_size(0).width, 1092);
  ASSERT_LT(1092 * 2210 / 10000, 300);  // the share alone would cut the field
  const std::pair<const char*, std::function<void()>> sizes[] = {
      {"opening size", [] {}},
      {"1366 wide", [] { testing::resize_surface(0, {1366, 705}); }},
      {"800 wide", [] { testing::resize_surface(0, {800, 600}); }},
      {"maximised", [] { testing::maximise_window(0); }},
      {"1092 wide again", [] { testing::resize_surface(0, {1092, 614}); }},
  };
  for (const auto& [what, resize] : sizes) {
    SCOPED_TRACE(what);
    resize();
    testing::process_events();
    EXPECT_EQ(testing::pane_hidden_width_px(), 0);
    EXPECT_GE(testing::window_client_size(1).width, 300);
    EXPECT_GE(dialog_geometry(124).width, 300);
    EXPECT_GT(testing::window_client_size(2).width, 0);  // the profile takes the rest
  }
  EXPECT_TRUE(testing::click(124, 1371));
  EXPECT_TRUE(testing::kit_faults().empty());
}

// Where the share is wider than the dialog needs, the pane takes the share (22.1 %).
TEST_F(KitWindowTest, PaneOneTakesTheSplitsShareWhereThatIsWider) {
  ASSERT_TRUE(testing::define_dialog(124, R"J({"id":124,"caption":"Pile","layout":"rows","rows":[
      [{"id":1371,"kind":"button","text":"Run"}]]})J"));
  testing::set_screen_size(Size{1920, 1080});
  ASSERT_TRUE(open_main_window(main_spec()));
  SplitSpec split;
  split.ratio = 2210;
  split.pane1_dialog = 124;
  ASSERT_TRUE(split_main_window(split));
  testing::process_events();
  EXPECT_NEAR(testing::split_ratio(), 0.221, 0.002);
  EXPECT_EQ(testing::pane_hidden_width_px(), 0);
}

// A dialog of its own size (a fixed layout) keeps it in the pane, which is as wide; its far button stays
// usable. The pane follows the dialog when a field it shows later needs more room across.
TEST_F(KitWindowTest, PaneOneFollowsItsDialogsLeastWidth) {
  ASSERT_TRUE(testing::define_dialog(124, R"J({"id":124,"caption":"Pile","layout":"fixed","size_du":[300,200],"rows":[
      [{"id":1371,"kind":"button","text":"Run","at_du":[250,180,40,14]}]]})J"));
  MainWindowSpec spec;
  spec.size = {800, 600};
  ASSERT_TRUE(open_main_window(spec));
  SplitSpec split;
  split.pane1_dialog = 124;
  ASSERT_TRUE(split_main_window(split));
  testing::process_events();
  EXPECT_GE(testing::window_client_size(1).width, 450);
  EXPECT_GE(dialog_geometry(124).width, 450);  // the dialog keeps its 300 dialog units
  EXPECT_EQ(testing::pane_hidden_width_px(), 0);
  EXPECT_TRUE(testing::click(124, 1371));       // and its far button stays usable
  close_window(2);
  EXPECT_TRUE(dialog_is_loaded(124));
  EXPECT_TRUE(split_main_window(split));

  ASSERT_TRUE(testing::define_dialog(125, R"J({"id":125,"caption":"Pile","layout":"rows","rows":[
      [{"kind":"label","text":"Diameter, D (m)"},{"id":1355,"kind":"double"}],
      [{"kind":"label","text":"Flange Thickness, T (m)"},
       {"id":1386,"kind":"double","size_du":[400,14],"collapse_when_hidden":true,"state":3}]]})J"));
  split.pane1_dialog = 125;
  ASSERT_TRUE(split_main_window(split));
  testing::process_events();
  const int narrow = testing::window_client_size(1).width;
  ASSERT_LT(narrow, 600);
  set_field_state(125, 1386, kEnabled);
  testing::process_events();
  EXPECT_GT(testing::window_client_size(1).width, narrow);
  EXPECT_GE(testing::window_client_size(1).width, 600);  // 400 dialog units
  EXPECT_EQ(testing::pane_hidden_width_px(), 0);
  EXPECT_TRUE(testing::kit_faults().empty());
}

TEST_F(KitWindowTest, ShownDialogsKeepTheirResourceSizeOrTheSizeTheirRowsNeed) {
  testing::set_screen_size(Size{1920, 1080});
  ASSERT_TRUE(open_main_window(main_spec()));
  // A fixed layout whose controls do not reach its edges evenly: the resource size stands.
  ASSERT_TRUE(testing::define_dialog(331, R"J({"id":331,"caption":"f","layout":"fixed","size_du":[327,83],"rows":[
      [{"id":1,"kind":"button","text":"OK","at_du":[266,7,54,16]}]]})J"));
  ASSERT_TRUE(dialog_show(331));
  EXPECT_EQ(testing::dialog_size(331), (Size{491, 135}));
  // Rows taller than two thirds of the screen are not cut there.
  std::string rows;
  for (int i = 1; i <= 30; ++i)
    rows += std::string(i > 1 ? "," : "") + R"J([{"kind":"label","text":"Row"},{"kind":"double","id":)J" +
            std::to_string(i) + R"J(,"size_du":[60,20]}])J";
  ASSERT_TRUE(testing::define_dialog(332, R"J({"id":332,"caption":"r","layout":"rows","rows":[)J" + rows + "]}"));
  ASSERT_TRUE(dialog_show(332));
  const Size size = testing::dialog_size(332);
  EXPECT_GT(size.height, 30 * 32);  // 30 rows of 20 dialog units (32.5 px) at least
  EXPECT_LE(size.height, 1080);
}

TEST_F(KitWindowTest, StatusBarPartsAndTexts) {
  ASSERT_TRUE(open_main_window(main_spec()));
  define_status_bar({1650, 2500, 5000});
  set_status_text(2, "Borvane 2.1");
  set_status_text(3, "/projects/a.BVN");
  EXPECT_EQ(testing::status_widths(), (std::vector<int>{1650, 2500, 5000}));
  EXPECT_EQ(testing::status_text(1), "");
  EXPECT_EQ(testing::status_text(2), "Borvane 2.1");
  EXPECT_EQ(testing::status_text(3), "/projects/a.BVN");
  set_status_text(4, "x");  // no such part: a recorded no-op
  EXPECT_EQ(testing::kit_faults().size(), 1u);
}

TEST_F(KitWindowTest, MenuItemAndToolbarTwinKeepSeparateStates) {
  ASSERT_TRUE(open_main_window(main_spec()));
  enable_command(40026, false);
  EXPECT_FALSE(testing::command_enabled(40026));
  EXPECT_TRUE(testing::command_enabled(40108));
  check_command(40010, true);
  EXPECT_TRUE(testing::command_checked(40010));
  set_command_text(40010, "&1 C:\\a.BVN");
  EXPECT_EQ(testing::command_text(40010), "&1 C:\\a.BVN");
  enable_command(40020, false);  // the Recent Files submenu
  EXPECT_FALSE(testing::command_enabled(40020));
  enable_command(49999, true);  // unknown: recorded, nothing else
  ASSERT_EQ(testing::kit_faults().size(), 1u);
  EXPECT_NE(testing::kit_faults()[0].find("49999"), std::string::npos);
}

TEST_F(KitWindowTest, ChildWindowPlacementIsClampedToTheScreen) {
  testing::set_screen_size(Size{1000, 700});
  ASSERT_TRUE(testing::define_dialog(142, R"J({"id":142,"caption":"g","layout":"rows","rows":[
      [{"id":1201,"kind":"grid","rows":3,"columns":2,"row_template":[
        {"caption":"Y (mm)","kind":"real","format":"(F9.2)"},{"caption":"Pu (kN/m)","kind":"real","format":"(F10.2)"}]}]]})J"));
  ASSERT_TRUE(open_main_window(main_spec()));
  ASSERT_TRUE(dialog_load(142));
  const int w = open_grid_window(142, 1201, "T", {640, 800});
  ASSERT_GE(w, 1000);
  set_window_geometry(w, {900, 500, 640, 600});
  const Geometry g = window_geometry(w);
  EXPECT_LE(g.x + g.width, 1000);
  EXPECT_LE(g.y + g.height, 700);
  EXPECT_GE(g.x, 300);  // moved only as far as needed
  EXPECT_GE(g.x, 0);
  EXPECT_GE(g.y, 0);
}

}  // namespace
}  // namespace borvane::kit
