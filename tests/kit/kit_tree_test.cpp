// Tree fields: a menu resource as headings and items; a choice is a push-button event of the dialog.

#include "kit/field_access.h"
#include "kit_fixture.h"

namespace borvane::kit {
namespace {

using KitTreeTest = KitTest;

constexpr int kDialog = 901;
constexpr int kTree = 77;

void define_tree_dialog() {
  ASSERT_TRUE(testing::define_dialog(
      kDialog, R"({"id": 901, "caption": "Tree", "layout": "rows", "rows": [[{"id": 77, "kind": "tree",
      "menu": 30002, "accessible_name": "Topics"}]]})"));
  ASSERT_TRUE(dialog_show(kDialog));
}

TEST_F(KitTreeTest, ChoosingAnItemRaisesThePushButtonEventAndSelectsIt) {
  define_tree_dialog();
  EXPECT_EQ(get_tree_selection(kDialog, kTree), 0);
  drain();
  ASSERT_TRUE(testing::choose_tree_item(kDialog, kTree, 40033));
  auto events = drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, kPushButton);
  EXPECT_EQ(events[0].message.window_id, kDialog);
  EXPECT_EQ(events[0].message.value1, kTree);
  EXPECT_EQ(get_tree_selection(kDialog, kTree), 40033);
  // The same item again still reports; a heading reports and selects no item.
  ASSERT_TRUE(testing::choose_tree_item(kDialog, kTree, 40033));
  EXPECT_EQ(drain().size(), 1u);
  ASSERT_TRUE(testing::choose_tree_item(kDialog, kTree, "Pile Data"));
  EXPECT_EQ(drain().size(), 1u);
  EXPECT_EQ(get_tree_selection(kDialog, kTree), 0);
  // No such item, or no tree there: nothing.
  EXPECT_FALSE(testing::choose_tree_item(kDialog, kTree, 12345));
  EXPECT_FALSE(testing::choose_tree_item(kDialog, 78, 40033));
  EXPECT_TRUE(drain().empty());
  EXPECT_EQ(testing::accessible_name(kDialog, kTree), "Topics");
}

TEST_F(KitTreeTest, AMissingMenuIsAFaultAndAnEmptyTree) {
  ASSERT_TRUE(testing::define_dialog(
      kDialog, R"({"id": 901, "caption": "Tree", "layout": "rows", "rows": [[{"id": 77, "kind": "tree",
      "menu": 39999}]]})"));
  ASSERT_TRUE(dialog_load(kDialog));
  EXPECT_TRUE(testing::tree_texts(kDialog, kTree).empty());
  ASSERT_FALSE(testing::kit_faults().empty());
  EXPECT_NE(testing::kit_faults().back().find("no menu 39999"), std::string::npos);
  // Another kind of field is no tree.
  EXPECT_EQ(get_tree_selection(kDialog, 1), 0);
}

}  // namespace
}  // namespace borvane::kit
