#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <map>

#include "kit_fixture.h"

namespace borvane::kit {
namespace {

using KitToolbarIconTest = KitTest;

// The three toolbars and the string-table text of each button (tooltip and accessible name).
const std::map<int, std::map<int, std::string>> kButtons = {
    {30101,
     {{40126, "New File"}, {40118, "Open"}, {40117, "Save"}, {40116, "Save As"}, {40119, "Print"},
      {40106, "Project Title"}, {40113, "Analysis Setting"}, {40111, "Rock Layer Input"}, {40108, "Run"},
      {40107, "User Manual"}}},
    {30102,
     {{40101, "Rock Layer Input Summary"}, {40104, "Pile Input Summary"}, {40103, "Results Plot"},
      {40102, "T-Z Curve Plot"}, {40114, "Q-W Curve"}, {40110, "Axial Load Settlement Curve"},
      {40109, "Axial Load Distribution Curve"}}},
    {30103, {{40112, "Display Setting"}, {40105, "Copy Graph"}}},
};

void open_with_all_toolbars() {
  MainWindowSpec spec;
  spec.size = {1200, 800};
  ASSERT_TRUE(open_main_window(spec));
  ASSERT_TRUE(testing::define_dialog(124, R"J({"id":124,"caption":"Pile","layout":"rows","rows":[
      [{"id":1246,"kind":"button","text":"Apply"}]]})J"));
  SplitSpec split;
  split.pane1_dialog = 124;
  split.pane2_toolbars = {30102, 30103};
  ASSERT_TRUE(split_main_window(split));
  testing::process_events();
}

// Every button shows an icon and keeps its text as tooltip and accessible name; returns where each
// icon came from.
std::map<int, std::string> check_every_button() {
  std::map<int, std::string> sources;
  for (const auto& [toolbar, buttons] : kButtons) {
    for (const auto& [id, text] : buttons) {
      const auto look = testing::toolbar_button_look(toolbar, id);
      EXPECT_TRUE(look.has_icon) << id;
      EXPECT_EQ(look.tooltip, text) << id;
      EXPECT_EQ(look.accessible_name, text) << id;
      sources[id] = look.icon_source;
    }
  }
  return sources;
}

TEST_F(KitToolbarIconTest, WithoutAThemeEveryButtonTakesAStandardPixmapOrItsGlyph) {
  testing::set_icon_theme("", "");
  open_with_all_toolbars();
  const auto sources = check_every_button();
  // The standard actions fall back on Qt's pixmaps; the program's own commands on their glyphs.
  EXPECT_EQ(sources.at(40126), "standard");
  EXPECT_EQ(sources.at(40108), "standard");
  EXPECT_EQ(sources.at(40107), "standard");
  for (int id : {40116, 40119, 40106, 40113, 40111, 40101, 40104, 40103, 40102, 40114, 40110, 40109, 40112, 40105})
    EXPECT_EQ(sources.at(id), "glyph") << id;
  EXPECT_TRUE(testing::kit_faults().empty());
}

TEST_F(KitToolbarIconTest, AnInstalledThemeIconIsPreferredAndTheRestFallBack) {
  // A one-icon theme: only "document-new" and "edit-copy" exist in it.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString theme = dir.path() + "/borvanetest";
  ASSERT_TRUE(QDir().mkpath(theme + "/16x16/actions"));
  QFile index(theme + "/index.theme");
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[Icon Theme]\nName=borvanetest\nDirectories=16x16/actions\n\n"
              "[16x16/actions]\nSize=16\nType=Fixed\n");
  index.close();
  QImage img(16, 16, QImage::Format_ARGB32);
  img.fill(QColor(10, 200, 10));
  ASSERT_TRUE(img.save(theme + "/16x16/actions/document-new.png"));
  ASSERT_TRUE(img.save(theme + "/16x16/actions/edit-copy.png"));

  testing::set_icon_theme(dir.path().toStdString(), "borvanetest");
  open_with_all_toolbars();
  const auto sources = check_every_button();
  testing::set_icon_theme("", "");
  EXPECT_EQ(sources.at(40126), "theme");
  EXPECT_EQ(sources.at(40105), "theme");
  EXPECT_EQ(sources.at(40118), "standard");  // not in the theme
  EXPECT_EQ(sources.at(40119), "glyph");     // not in the theme, and Qt has no print pixmap
  EXPECT_TRUE(testing::kit_faults().empty());
}

}  // namespace
}  // namespace borvane::kit
