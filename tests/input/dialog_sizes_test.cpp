// Every dialog fits a laptop's screen of 1366 x 768 at its opening size, its title bar included, and shows
// every one of its controls whole there; the soil-layer dialog on both its pages, with 2 and with 50
// layers, under each settlement method (the curve options of the load transfer method make its
// "Advanced" page the tallest), sized to its contents with no empty band under its buttons.

#include <set>
#include <string>

#include "gui/command_ids.h"
#include "input_shell_fixture.h"
#include "model/codes.h"

namespace borvane::input {
namespace {

using test_support::InputShellTest;
namespace kt = kit::testing;
namespace cmd = app::cmd;
namespace fld = gui::fld;

constexpr kit::Size kLaptopScreen{1366, 768};
constexpr int kTitleBar = 32;  // a window's frame: its title bar
// Pixels between the lowest control and the dialog's bottom edge: the layout's margin and no more.
constexpr int kBottomMargin = 16;

class DialogSizes : public InputShellTest {
 protected:
  void SetUp() override {
    InputShellTest::SetUp();
    kt::set_screen_size(kLaptopScreen);
  }
  // Opening size within the screen, less the title bar, and no smaller than what shows every control.
  static void expect_fits(int dialog, const std::string& where) {
    SCOPED_TRACE(where);
    const kit::Size size = kt::dialog_size(dialog);
    const kit::Size least = kt::dialog_minimum_size(dialog);
    EXPECT_LE(size.width, kLaptopScreen.width);
    EXPECT_LE(size.height, kLaptopScreen.height - kTitleBar);
    EXPECT_GE(size.width, least.width) << "controls cut at the right";
    EXPECT_GE(size.height, least.height) << "controls cut at the bottom";
  }
};

TEST_F(DialogSizes, TheSoilLayerDialogFitsALaptopScreenOnBothPagesWithNoBandUnderItsButtons) {
  for (std::int32_t method : {model::SocketMethod::kFleming, model::SocketMethod::kKulhawyCarter,
                              model::SocketMethod::kLoadTransfer}) {
    for (int layers : {2, 50}) {
      shell_->project.options.socket_method = method;
      auto& t = shell_->project.layers;
      for (int i = t.layer_count; i < layers; ++i) {
        t.name[static_cast<std::size_t>(i)] = "Rock layer " + std::to_string(i + 1);
        t.thickness[static_cast<std::size_t>(i)] = 1.0;
        t.layer_type[static_cast<std::size_t>(i)] = t.layer_type[1];
        t.model_code[static_cast<std::size_t>(i)] = t.model_code[1];
        t.params[static_cast<std::size_t>(i)] = t.params[1];
      }
      t.layer_count = layers;
      trigger(cmd::kRockLayerInput);
      ASSERT_TRUE(kit::dialog_is_shown(120));
      EXPECT_EQ(kt::list_items(120, fld::kLayerList).size(), static_cast<std::size_t>(layers));
      const kit::Size opening = kt::dialog_size(120);
      for (int page : {fld::kBasicTab, fld::kAdvancedTab}) {
        ASSERT_TRUE(kt::choose_tab(120, fld::kLayerTabs, page));
        pump();
        const std::string where = "method " + std::to_string(method) + ", " + std::to_string(layers) +
                                  " layers, page " + std::to_string(page);
        expect_fits(120, where);
        EXPECT_EQ(kt::dialog_size(120).height, opening.height) << where;
        const kit::Geometry ok = kt::field_geometry(120, fld::kLayerOk);
        EXPECT_GE(ok.y + ok.height, opening.height - kBottomMargin) << where << ": a band under the buttons";
      }
      click(120, fld::kLayerOk);
      ASSERT_FALSE(kit::dialog_is_shown(120));
    }
  }
}

// The other dialogs at their opening size. Left out: the pages of the tab fields (checked within their
// dialogs), the main window's left pane (it scrolls in the pane), and the resources no window shows:
// the size model of the profile bitmap and the templates of the grid windows.
TEST_F(DialogSizes, EveryOtherDialogFitsALaptopScreenAtItsOpeningSize) {
  const std::set<int> pages = {121, 122, 112, 123, 125, 126};
  const std::set<int> not_shown = {124, 130, 108, 141, 142};
  int checked = 0;
  for (int dialog : kt::dialog_ids()) {
    if (dialog == 120 || pages.count(dialog) || not_shown.count(dialog)) continue;
    ASSERT_TRUE(kit::dialog_load(dialog)) << dialog;
    kit::dialog_show(dialog, kit::ShowMode::modeless);
    pump();
    expect_fits(dialog, "dialog " + std::to_string(dialog));
    kit::dialog_hide(dialog);
    ++checked;
  }
  EXPECT_GE(checked, 25);
}

}  // namespace
}  // namespace borvane::input
