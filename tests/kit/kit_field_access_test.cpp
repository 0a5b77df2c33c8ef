// Fields found by their captions, captions that follow their labels, multi-line length limits,
// placeholders in numeric fields, the focus and the range in force.

#include "kit/field_access.h"

#include "kit_fixture.h"

namespace borvane::kit {
namespace {

namespace kt = testing;

constexpr int kDialog = 900;

class KitFieldAccessTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(kt::define_dialog(kDialog, R"json({"id":900,"caption":"Fields","layout":"rows","rows":[
      [{"id":10,"kind":"label","text":"&Length"},{"id":11,"kind":"double","range":[0.0001,null],"format":"(F8.2)"}],
      [{"id":12,"kind":"picture","size_du":[40,40],"accessible_name":"Section sketch"}],
      [{"id":13,"kind":"label","text":"Notes"},{"id":14,"kind":"text","multiline":true,"max_length":10}],
      [{"id":15,"kind":"label","text":"Count"},{"id":16,"kind":"integer","range":[30,200]}],
      [{"id":17,"kind":"double"}],
      [{"id":18,"kind":"button","text":"&OK"}]]})json"));
    ASSERT_TRUE(dialog_show(kDialog));
  }
};

// Which fields a dialog has, and which take whole numbers only, asked without a fault for a field that
// is not there.
TEST_F(KitFieldAccessTest, FieldsThatExistAndFieldsOfWholeNumbers) {
  const struct {
    int dialog;
    int field;
    bool exists;
    bool whole;
  } cases[] = {{kDialog, 16, true, true},  {kDialog, 11, true, false}, {kDialog, 17, true, false},
               {kDialog, 14, true, false}, {kDialog, 99, false, false}, {901, 16, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(has_field(c.dialog, c.field), c.exists) << c.dialog << "/" << c.field;
    EXPECT_EQ(takes_whole_numbers(c.dialog, c.field), c.whole) << c.dialog << "/" << c.field;
  }
  EXPECT_TRUE(kt::kit_faults().empty());
}

TEST_F(KitFieldAccessTest, ACaptionLabelRenamesItsField) {
  EXPECT_EQ(field_caption(kDialog, 11), "Length");
  EXPECT_EQ(kt::field_named(kDialog, "Length"), 11);
  put_string(kDialog, 10, "Diameter, D (m)");
  EXPECT_EQ(get_string(kDialog, 10), "Diameter, D (m)");
  EXPECT_EQ(field_caption(kDialog, 11), "Diameter, D (m)");
  EXPECT_EQ(kt::accessible_name(kDialog, 11), "Diameter, D (m)");
  EXPECT_EQ(kt::field_named(kDialog, "Diameter, D (m)"), 11);
  EXPECT_EQ(kt::field_named(kDialog, "Length"), 0);
  // The label is a caption, not a field of that name; a hidden field is not found.
  set_field_state(kDialog, 11, kHidden);
  EXPECT_EQ(kt::field_named(kDialog, "Diameter, D (m)"), 0);
}

TEST_F(KitFieldAccessTest, NamesFromTheResourceAndFromButtonTexts) {
  EXPECT_EQ(field_caption(kDialog, 12), "Section sketch");
  EXPECT_EQ(kt::field_named(kDialog, "Section sketch"), 12);
  EXPECT_EQ(field_caption(kDialog, 18), "OK");  // without the mnemonic marker
  EXPECT_EQ(kt::field_named(kDialog, "OK"), 18);
  EXPECT_EQ(kt::accessible_name(kDialog, 17), "");  // a field without a caption
  EXPECT_EQ(kt::accessible_name(kDialog, 99), "");
  EXPECT_TRUE(kt::kit_faults().empty());
}

TEST_F(KitFieldAccessTest, MultiLineFieldTakesAtMostItsLengthWithLineBreaksCountedTwice) {
  ASSERT_TRUE(kt::type_into(kDialog, 14, "abcdefghijkl"));
  EXPECT_EQ(get_string(kDialog, 14), "abcdefghij");
  // 3 + CR LF + 5 = 10 characters as get_string returns them.
  ASSERT_TRUE(kt::type_into(kDialog, 14, "abc\r\ndefghijk"));
  EXPECT_EQ(get_string(kDialog, 14), "abc\r\ndefgh");
  // A line break needs two places: with one left it is not taken, and the next character still fits.
  ASSERT_TRUE(kt::type_into(kDialog, 14, "abcdefghi\r\nx"));
  EXPECT_EQ(get_string(kDialog, 14), "abcdefghix");
  // A text put by the program is cut the same way.
  put_string(kDialog, 14, "12345678\r\n90");
  EXPECT_EQ(get_string(kDialog, 14), "12345678\r\n");
  set_field_state(kDialog, 14, kReadOnly);
  EXPECT_FALSE(kt::type_into(kDialog, 14, "x"));
}

TEST_F(KitFieldAccessTest, PlaceholderReadsUnreadableUntilANumberComes) {
  put_double(kDialog, 11, 4.0);
  put_placeholder(kDialog, 11, "-");
  EXPECT_EQ(kt::field_text(kDialog, 11), "-");
  EXPECT_TRUE(shows_placeholder(kDialog, 11));
  EXPECT_EQ(get_double(kDialog, 11).status, ReadStatus::unreadable);
  // Typing the placeholder itself is still no number.
  ASSERT_TRUE(kt::type_into(kDialog, 11, "-"));
  EXPECT_EQ(get_double(kDialog, 11).status, ReadStatus::unreadable);
  ASSERT_TRUE(kt::type_into(kDialog, 11, "2.5"));
  EXPECT_FALSE(shows_placeholder(kDialog, 11));
  const auto typed = get_double(kDialog, 11);
  EXPECT_TRUE(typed.ok());
  EXPECT_EQ(typed.value, 2.5);
  // A put ends the placeholder too.
  put_placeholder(kDialog, 11, "-");
  put_double(kDialog, 11, 3.0);
  EXPECT_FALSE(shows_placeholder(kDialog, 11));
  EXPECT_EQ(get_double(kDialog, 11).value, 3.0);
  EXPECT_TRUE(get_double(kDialog, 11).ok());
  // Integer fields take one as well; a text field does not.
  put_placeholder(kDialog, 16, "-");
  EXPECT_EQ(get_integer(kDialog, 16).status, ReadStatus::unreadable);
  EXPECT_TRUE(kt::kit_faults().empty());
  put_placeholder(kDialog, 14, "-");
  EXPECT_EQ(kt::kit_faults().size(), 1u);
}

TEST_F(KitFieldAccessTest, TypedSincePutTellsAnEditNotYetTaken) {
  put_double(kDialog, 11, 4.0);
  EXPECT_FALSE(typed_since_put(kDialog, 11));
  ASSERT_TRUE(kt::type_into(kDialog, 11, "5"));
  EXPECT_TRUE(typed_since_put(kDialog, 11));
  // Reading the typed value does not take it: only the next put does.
  EXPECT_EQ(get_double(kDialog, 11).value, 5.0);
  EXPECT_TRUE(typed_since_put(kDialog, 11));
  // Typed back to the text put ("(F8.2)" shows 4.00): no edit.
  ASSERT_TRUE(kt::type_into(kDialog, 11, "4.00"));
  EXPECT_FALSE(typed_since_put(kDialog, 11));
  ASSERT_TRUE(kt::type_into(kDialog, 11, "7"));
  put_double(kDialog, 11, 7.0);
  EXPECT_FALSE(typed_since_put(kDialog, 11));
  // Over a placeholder, and an integer field.
  put_placeholder(kDialog, 16, "-");
  EXPECT_FALSE(typed_since_put(kDialog, 16));
  ASSERT_TRUE(kt::type_into(kDialog, 16, "40"));
  EXPECT_TRUE(typed_since_put(kDialog, 16));
  // Other kinds never hold such an edit.
  EXPECT_FALSE(typed_since_put(kDialog, 14));
  EXPECT_TRUE(kt::kit_faults().empty());
}

TEST_F(KitFieldAccessTest, RangeInForceAndFocus) {
  struct Case {
    int field;
    FieldRange expected;
  };
  set_range_double(kDialog, 17, 5.0, 1.0);  // min above max: no check
  const Case cases[] = {{11, {0.0001, std::nullopt}}, {16, {30.0, 200.0}}, {17, {}}, {14, {}}};
  for (const auto& c : cases) EXPECT_EQ(field_range(kDialog, c.field), c.expected) << c.field;
  set_range_double(kDialog, 17, -1.0, std::nullopt);
  EXPECT_EQ(field_range(kDialog, 17), (FieldRange{-1.0, std::nullopt}));

  focus_field(kDialog, 16);
  EXPECT_EQ(kt::focused_field(), (kt::FieldRef{kDialog, 16}));
  focus_field(kDialog, 11);
  EXPECT_EQ(kt::focused_field(), (kt::FieldRef{kDialog, 11}));
  dialog_unload(kDialog);
  EXPECT_EQ(kt::focused_field(), kt::FieldRef{});
}

}  // namespace
}  // namespace borvane::kit
