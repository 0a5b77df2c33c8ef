// The fields the input modules use exist with their kinds, and every field a user sees is named.

#include <map>
#include <set>

#include "input/pile_page.h"
#include "input/title_options_pages.h"
#include "input/tree_pages.h"
#include "input_shell_fixture.h"

namespace borvane::input {
namespace {

using test_support::InputShellTest;
namespace kt = kit::testing;
namespace cmd = app::cmd;

TEST(InputResources, EveryFieldUseResolvesWithItsKind) {
  ASSERT_TRUE(kit::init(kit::Mode::test));
  EXPECT_TRUE(kit::check_field_uses(pile_page_field_uses()).empty())
      << ::testing::PrintToString(kit::check_field_uses(pile_page_field_uses()));
  EXPECT_TRUE(kit::check_field_uses(title_options_field_uses()).empty())
      << ::testing::PrintToString(kit::check_field_uses(title_options_field_uses()));
  EXPECT_TRUE(kit::check_field_uses(tree_pages_field_uses()).empty())
      << ::testing::PrintToString(kit::check_field_uses(tree_pages_field_uses()));
  kit::init(kit::Mode::test);
}

using FieldNames = InputShellTest;

// Every shown field (caption labels and group boxes aside) of the dialog has a non-empty name, unique in
// the dialog but for the pairs allowed to share one.
void expect_named(int dialog, const std::set<std::set<int>>& sharing = {}) {
  std::map<std::string, std::set<int>> by_name;
  const std::vector<kit::FieldUse>* tables[] = {&pile_page_field_uses(), &title_options_field_uses(),
                                                &tree_pages_field_uses()};
  for (const auto* table : tables) {
    for (const auto& u : *table) {
      if (u.dialog != dialog || !kt::field_visible(dialog, u.field)) continue;
      if (u.kind == kit::FieldKind::label && (u.field != 1098 && u.field != 1118)) continue;  // captions
      const std::string name = kt::accessible_name(dialog, u.field);
      EXPECT_FALSE(name.empty()) << dialog << "/" << u.field;
      by_name[name].insert(u.field);
    }
  }
  for (const auto& [name, fields] : by_name) {
    if (fields.size() > 1) {
      EXPECT_TRUE(sharing.count(fields)) << dialog << ": \"" << name << "\" names several fields";
    }
  }
}

TEST_F(FieldNames, EveryShownFieldHasItsOwnName) {
  expect_named(124);
  trigger(cmd::kProjectTitle);
  expect_named(101);
  trigger(cmd::kAnalysisSetting);
  expect_named(104, {{1305, 1309}});  // "Compression" and "Tension" group boxes tell them apart
  inject(kit::kCommand, 0, cmd::kTbDisplaySetting);
  expect_named(161);
  // After a layout changed the captions.
  click(104, 1323);
  expect_named(104, {{1305, 1309}});
  EXPECT_EQ(kt::field_named(104, "Cohesion of Rock-Shaft Interface (kPa)"), 1311);
  kit::set_field_state(124, 1129, kit::kEnabled);
  kit::select_radio(124, 1129);
  change_section_type(shell_->project);
  expect_named(124);
  EXPECT_EQ(kt::field_named(124, "Flange Thcikness, T (m)"), 1067);
}

TEST_F(FieldNames, EveryShownFieldOfTheTreePagesHasItsOwnName) {
  for (int dialog : {109, 110, 112, 123, 125, 126, 127, 131, 133, 134, 135, 137}) {
    SCOPED_TRACE(dialog);
    kit::dialog_show(dialog);
    expect_named(dialog);
  }
  // The other layouts of the pages that hide and show fields.
  shell_->project.lateral.head_connection = 2;
  lay_out_top_connection_page(shell_->project.lateral);
  expect_named(135);
  EXPECT_EQ(kt::field_named(135, "Rotational Spring (kN.m/rad)"), 1050);
  shell_->project.lateral.static_load = 0;
  lay_out_cyclic_load_page(shell_->project.lateral);
  expect_named(125);
  EXPECT_EQ(kt::field_named(125, "Cycle numbers"), 1035);
}

}  // namespace
}  // namespace borvane::input
