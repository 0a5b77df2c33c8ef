/*
 * Tests the values, texts and states of dialog fields and how dialogs are laid out from their JSON
 * resources. KitFieldTest defines dialog 300 with one field of each common kind and shows it
 * modeless. Tests put values, type text through the real widgets and read back with get calls that
 * return a status with the value. Numbers put come back bit for bit, while the shown text follows
 * a format descriptor such as (F9.2). Typed text is parsed in the C locale and checked against the
 * field's range. Dialog units become pixels at 1.5 across and 1.625 down, as the expected
 * geometries show.
 */
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

#include "kit_fixture.h"

namespace borvane::kit {
namespace {

const char* kDialog = R"J({"id":300,"caption":"Fields","layout":"rows","rows":[
  [{"kind":"label","text":"Count"},{"id":1,"kind":"integer","range":[1,50]}],
  [{"kind":"label","text":"Load"},{"id":2,"kind":"real","format":"(F9.2)"}],
  [{"kind":"label","text":"Depth"},{"id":3,"kind":"double","format":"(F9.2)","range":[0.1,null]}],
  [{"kind":"label","text":"Free"},{"id":4,"kind":"double"}],
  [{"kind":"label","text":"Name"},{"id":5,"kind":"text","max_length":64}],
  [{"id":6,"kind":"label","text":"caption"},{"id":7,"kind":"check","text":"box"}],
  [{"id":8,"kind":"button","text":"Go"},{"id":9,"kind":"progress","range":[0,100]}],
  [{"id":10,"kind":"picture","size_du":[100,80]}]]})J";

class KitFieldTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(testing::define_dialog(300, kDialog));
    ASSERT_TRUE(dialog_show(300, ShowMode::modeless));
  }
};

// Compares raw bytes, so -0.0 differs from 0.0 and any rounding shows, where == would hide both.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(KitFieldTest, PutsComeBackBitIdenticalWhateverTheDescriptorShows) {
  const double doubles[] = {0.1, 1.0 / 3.0, -0.0, 1.79e308, 5e-324, 123456789.123456789, -2.5};
  for (double v : doubles) {
    // Descriptors that show 2, 3 and 1 digits after the point; none may change the value read
    // back.
    for (const char* d : {"(F9.2)", "(ES11.3)", "(F5.1)"}) {
      put_double(300, 3, v, std::string_view(d));
      const auto r = get_double(300, 3);
      EXPECT_TRUE(r.ok());
      EXPECT_TRUE(same_bits(r.value, v)) << v << " with " << d;
    }
  }
  const float reals[] = {0.1f, 1.0f / 3.0f, -0.0f, 3.4e38f, 0.949999988079071f};
  for (float v : reals) {
    put_real(300, 2, v);
    EXPECT_TRUE(same_bits(get_real(300, 2).value, v)) << v;
  }
  for (int v : {0, -1, 2147483647, -2147483647 - 1, 51}) {  // 51 is outside the range: a put is never clamped
    put_integer(300, 1, v);
    const auto r = get_integer(300, 1);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.value, v);
  }
}

TEST_F(KitFieldTest, FieldsShowTheKitConversionWithoutLeadingBlanks) {
  struct Row {
    double value;
    const char* descriptor;
    const char* shown;
  } rows[] = {
      {1234.5678, "(F9.2)", "1234.57"},
      {-0.5, "(F9.2)", "-0.50"},
      {123456789.0, "(F5.1)", "**********"},  // does not fit: ten asterisks
      {0.000123, "(ES11.3)", "1.230E-04"},
  };
  // Leading blanks are dropped: (F9.2) pads 1234.57 to nine characters, but the field shows seven.
  for (const auto& r : rows) {
    put_double(300, 3, r.value, std::string_view(r.descriptor));
    EXPECT_EQ(testing::field_text(300, 3), r.shown) << r.descriptor;
  }
  put_double(300, 3, 2.0);  // the field's own descriptor
  EXPECT_EQ(testing::field_text(300, 3), "2.00");
  put_integer(300, 1, 42);
  EXPECT_EQ(testing::field_text(300, 1), "42");
}

TEST_F(KitFieldTest, TypedTextParsesInTheCLocaleAndBadTextKeepsTheLastGoodValue) {
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a comma locale must not change parsing (if installed)
  put_double(300, 3, 2.0);
  struct Row {
    const char* typed;
    ReadStatus status;
    double value;
  } rows[] = {
      {"12.5", ReadStatus::ok, 12.5},
      {" 1.5e2 ", ReadStatus::ok, 150.0},
      {"2.5D1", ReadStatus::ok, 25.0},
      {"abc", ReadStatus::unreadable, 25.0},
      {"1,5", ReadStatus::unreadable, 25.0},
      {"", ReadStatus::unreadable, 25.0},
      {"0.05", ReadStatus::out_of_range, 25.0},  // below the minimum 0.1
      {"1e308", ReadStatus::ok, 1e308},          // the maximum is open
  };
  // The rows run in order on one field: after "2.5D1" gives 25, with D taken as an exponent marker
  // like E, each failing row keeps 25 as the value.
  for (const auto& r : rows) {
    ASSERT_TRUE(testing::type_into(300, 3, r.typed));
    const auto got = get_double(300, 3);
    EXPECT_EQ(got.status, r.status) << r.typed;
    EXPECT_EQ(got.value, r.value) << r.typed;
  }
  std::setlocale(LC_NUMERIC, "C");

  put_integer(300, 1, 10);
  // 51 is above the range 1 to 50, so it is out_of_range and the value stays the last good one,
  // 10.
  ASSERT_TRUE(testing::type_into(300, 1, "51"));
  EXPECT_EQ(get_integer(300, 1).status, ReadStatus::out_of_range);
  EXPECT_EQ(get_integer(300, 1).value, 10);
  // Too large for an int: any failing status, with the value still 10.
  ASSERT_TRUE(testing::type_into(300, 1, "99999999999"));
  EXPECT_NE(get_integer(300, 1).status, ReadStatus::ok);
  EXPECT_EQ(get_integer(300, 1).value, 10);
  ASSERT_TRUE(testing::type_into(300, 1, "7.5"));
  EXPECT_EQ(get_integer(300, 1).status, ReadStatus::unreadable);

  // min > max: no check.
  set_range_integer(300, 1, 5, 1);
  // With min 5 above max 1 the range is off, so 1000 reads as it is.
  ASSERT_TRUE(testing::type_into(300, 1, "1000"));
  EXPECT_EQ(get_integer(300, 1).value, 1000);
}

TEST_F(KitFieldTest, HiddenFieldsKeepTheirValuesAndStatesApply) {
  put_double(300, 4, 0.7);
  // Hiding keeps the value put before.
  set_field_state(300, 4, kHidden);
  EXPECT_FALSE(testing::field_visible(300, 4));
  EXPECT_EQ(get_double(300, 4).value, 0.7);
  set_field_state(300, 4, kEnabled);
  EXPECT_TRUE(testing::field_visible(300, 4));
  EXPECT_TRUE(testing::field_enabled(300, 4));
  // Read-only leaves an edit enabled but refuses typing; on a button it disables the control
  // instead.
  set_field_state(300, 4, kReadOnly);
  EXPECT_TRUE(testing::field_enabled(300, 4));
  EXPECT_FALSE(testing::type_into(300, 4, "1"));  // read-only edit
  set_field_state(300, 8, kReadOnly);            // a button: disabled
  EXPECT_FALSE(testing::field_enabled(300, 8));
  set_field_state(300, 4, kDisabled);
  EXPECT_FALSE(testing::field_enabled(300, 4));
  EXPECT_EQ(field_state(300, 4), kDisabled);
}

TEST_F(KitFieldTest, TextsCaptionsColoursProgressAndPicture) {
  // Bytes above 127 are Latin-1 characters and come back as the same bytes.
  put_string(300, 5, "Caf\xE9 r\xE9sum\xE9");  // Latin-1
  EXPECT_EQ(get_string(300, 5), "Caf\xE9 r\xE9sum\xE9");
  // A label reads CR LF back as a single LF.
  put_string(300, 6, "line 1\r\nline 2");
  EXPECT_EQ(get_string(300, 6), "line 1\nline 2");
  // A button's text keeps its & marker when read back.
  put_string(300, 8, "&Display Results >>");
  EXPECT_EQ(get_string(300, 8), "&Display Results >>");
  set_background(300, 6, Rgb{255, 0, 0});
  // 16711680 is 255 shifted left by 16, and the test expects it as blue {0, 0, 255}.
  set_text_colour(300, 6, Rgb::from_packed(16711680));
  EXPECT_EQ(testing::field_background(300, 6), (Rgb{255, 0, 0}));
  EXPECT_EQ(testing::field_text_colour(300, 6), (Rgb{0, 0, 255}));
  put_progress(300, 9, 40);
  EXPECT_EQ(testing::progress_value(300, 9), 40);
  // 100 x 1.5 = 150 across and 80 x 1.625 = 130 down.
  EXPECT_EQ(picture_size(300, 10), (Size{150, 130}));  // 100 x 80 dialog units
}

TEST_F(KitFieldTest, UnknownIdsAndWrongKindsAreRecordedNoOps) {
  // Seven calls below are faulty: three on unknown field 99, one on unknown dialog 999, a double
  // field read as integer, and a numeric field read and put as a string; the valid put_double(300,
  // 3, 1.5) adds none.
  put_double(300, 99, 1.0);
  EXPECT_EQ(get_double(300, 99).value, 0.0);
  EXPECT_EQ(get_integer(300, 3).value, 0);  // a double field read as integer
  EXPECT_EQ(get_string(999, 1), "");
  set_field_state(300, 99, kHidden);
  put_double(300, 3, 1.5);
  EXPECT_EQ(get_string(300, 3), "");          // a numeric field is read as a number
  put_string(300, 3, "2");
  // The failed string put leaves the 1.5 from before.
  EXPECT_EQ(get_double(300, 3).value, 1.5);
  EXPECT_EQ(testing::kit_faults().size(), 7u);  // one per call
  // rfind from position 0 checks that each fault text starts with "kit:".
  for (const auto& f : testing::kit_faults()) EXPECT_EQ(f.rfind("kit:", 0), 0u);
}

// A fixed layout places every control in dialog units from the dialog's corner, inside groups too; a group's
// bold red caption stays its own; radio buttons may each have a place of their own.
TEST_F(KitFieldTest, FixedLayoutGroupsAndRadioButtonsSitWhereTheResourceSays) {
  ASSERT_TRUE(testing::define_dialog(330, R"J({"id":330,"caption":"Skarvel","layout":"fixed","size_du":[549,428],"rows":[
    [{"id":1350,"kind":"group","text":"Analysis Results","at_du":[204,377,336,45],"font":{"bold":true},
      "text_colour":[255,0,0],"rows":[[{"id":1358,"kind":"text","at_du":[213,387,320,31]}]]}],
    [{"kind":"radio_group","selected":1193,"buttons":[{"id":1193,"text":"a","at_du":[10,20,150,10]},
                                                      {"id":1338,"text":"b","at_du":[10,50,150,10]}]},
     {"kind":"radio_group","selected":1198,"buttons":[{"id":1198,"text":"c","at_du":[20,30,150,10]},
                                                      {"id":1367,"text":"d","at_du":[20,40,150,10]}]}]]})J"));
  ASSERT_TRUE(dialog_show(330, ShowMode::modeless));
  testing::process_events();
  const Geometry dlg = dialog_geometry(330);
  // Maps a field's top-left corner into the dialog's own coordinates, or gives (-1, -1) when the
  // dialog or field is not found.
  auto at = [&](int field) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "330")
        if (QWidget* f = w->findChild<QWidget*>(QString::number(field))) return f->mapTo(w, QPoint(0, 0));
    return QPoint(-1, -1);
  };
  EXPECT_EQ(at(1358), QPoint(320, 629));   // 213 x 1.5, 387 x 1.625 (rounded): inside the group, not beyond it
  // 204 x 1.5 = 306 and 377 x 1.625 = 612.625, rounded to 613.
  EXPECT_EQ(at(1350), QPoint(306, 613));
  // 10 x 1.5 = 15 and 50 x 1.625 = 81.25, rounded to 81.
  EXPECT_EQ(at(1338), QPoint(15, 81));
  // 20 x 1.5 = 30 and 30 x 1.625 = 48.75, rounded to 49.
  EXPECT_EQ(at(1198), QPoint(30, 49));
  // 549 x 1.5 = 823.5 and 428 x 1.625 = 695.5, both rounded up.
  EXPECT_EQ(dlg.width, 824);   // the resource size, 549 x 428 dialog units
  EXPECT_EQ(dlg.height, 696);
  // The groups are still two: choosing in one leaves the other.
  select_radio(330, 1367);
  select_radio(330, 1338);
  EXPECT_EQ(get_radio(330, 1193), 2);
  EXPECT_EQ(get_radio(330, 1198), 2);
  // Caption bold and red; the text inside neither.
  QWidget* group = nullptr;
  QWidget* text = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "330") {
      group = w->findChild<QWidget*>("1350");
      text = w->findChild<QWidget*>("1358");
    }
  ASSERT_TRUE(group && text);
  EXPECT_TRUE(group->font().bold());
  EXPECT_FALSE(text->font().bold());
  EXPECT_EQ(group->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  // Both text roles are checked, since the group's red must reach neither.
  EXPECT_NE(text->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_NE(text->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// A list with a fixed-pitch font lines its columns up: every character takes the same width; the size
// and boldness asked stay; a list without the key keeps the proportional font.
TEST_F(KitFieldTest, FixedPitchFontLinesColumnsUp) {
  ASSERT_TRUE(testing::define_dialog(331, R"J({"id":331,"caption":"Lists","layout":"rows","rows":[
    [{"id":1,"kind":"list","font":{"fixed_pitch":true,"points":9,"bold":true},"items":["1     a"]},
     {"id":2,"kind":"list","items":["1     a"]}]]})J"));
  // dialog_load alone creates the widgets searched for here.
  ASSERT_TRUE(dialog_load(331));
  QWidget* fixed = nullptr;
  QWidget* plain = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "331") {
      fixed = w->findChild<QWidget*>("1");
      plain = w->findChild<QWidget*>("2");
    }
  ASSERT_TRUE(fixed && plain);
  EXPECT_TRUE(QFontInfo(fixed->font()).fixedPitch());
  const QFontMetrics m(fixed->font());
  // Equal advances for narrow and wide letters show fixed pitch in the font actually used, beyond
  // the flag asked for.
  EXPECT_EQ(m.horizontalAdvance("iiiii"), m.horizontalAdvance("MMMMM"));
  // Strings of equal length with different digits and spaces line up as columns.
  EXPECT_EQ(m.horizontalAdvance("1     a"), m.horizontalAdvance("10   ab"));
  EXPECT_DOUBLE_EQ(fixed->font().pointSizeF(), 9.0);
  EXPECT_TRUE(fixed->font().bold());
  const QFontMetrics p(plain->font());
  EXPECT_NE(p.horizontalAdvance("iiiii"), p.horizontalAdvance("MMMMM"));
  EXPECT_TRUE(testing::kit_faults().empty());
}

TEST_F(KitFieldTest, LoadIsIdempotentAndReloadResets) {
  put_double(300, 4, 9.5);
  // Loading a dialog already loaded keeps the field's value; reload rebuilds it, back to 0.0.
  ASSERT_TRUE(dialog_load(300));
  EXPECT_EQ(get_double(300, 4).value, 9.5);
  ASSERT_TRUE(dialog_reload(300));
  EXPECT_EQ(get_double(300, 4).value, 0.0);
  set_dialog_title(300, "Other");
  EXPECT_EQ(testing::dialog_title(300), "Other");
  // 100 dialog units across are 150 pixels.
  set_dialog_width_du(300, 100);
  EXPECT_EQ(testing::dialog_size(300).width, 150);
  // An id with no definition cannot load.
  EXPECT_FALSE(dialog_load(98765));
}

}  // namespace
}  // namespace borvane::kit

namespace borvane::kit {
namespace {

// A dialog-level font that every control takes unless it has its own; labels that wrap; separators
// that hide by state like any field.
TEST_F(KitTest, DialogFontWrappingLabelsAndSeparators) {
  // The dialog font is Liberation Sans at 8 points; control 6 asks only for 12 points, and the
  // group only for bold.
  ASSERT_TRUE(testing::define_dialog(301, R"J({"id":301,"caption":"Font","layout":"fixed","size_du":[200,100],
      "font":{"family":"Liberation Sans","points":8},"rows":[
      [{"id":1,"kind":"label","text":"A caption long enough to wrap onto two lines","wrap":true,"at_du":[4,4,60,20]},
       {"id":2,"kind":"double","format":"(F9.2)","at_du":[70,4,40,14]}],
      [{"id":3,"kind":"separator","at_du":[4,30,100,2]}],
      [{"id":4,"kind":"group","text":"Bold","font":{"bold":true},"at_du":[4,40,150,50],"rows":[
        [{"id":5,"kind":"label","text":"Inside","at_du":[10,55,40,10]}]]}],
      [{"id":6,"kind":"label","text":"Own","font":{"points":12},"at_du":[120,4,40,10]}]]})J"));
  ASSERT_TRUE(dialog_show(301, ShowMode::modeless));
  // Fields 1, 2 and 5 have no font of their own; 5 sits inside the bold group yet takes the dialog
  // font, not the group's.
  for (int field : {1, 2, 5}) {
    SCOPED_TRACE(field);
    EXPECT_EQ(testing::field_font(301, field).family, "Liberation Sans");
    EXPECT_DOUBLE_EQ(testing::field_font(301, field).points, 8.0);
    EXPECT_FALSE(testing::field_font(301, field).bold);
  }
  EXPECT_TRUE(testing::field_font(301, 1).wraps);
  EXPECT_FALSE(testing::field_font(301, 5).wraps);
  EXPECT_TRUE(testing::field_font(301, 4).bold);  // the group's caption
  EXPECT_EQ(testing::field_font(301, 4).family, "Liberation Sans");
  EXPECT_DOUBLE_EQ(testing::field_font(301, 6).points, 12.0);
  EXPECT_TRUE(testing::field_visible(301, 3));
  // A separator hides and shows by state like any field.
  set_field_state(301, 3, kHidden);
  EXPECT_FALSE(testing::field_visible(301, 3));
  set_field_state(301, 3, kEnabled);
  EXPECT_TRUE(testing::field_visible(301, 3));
  EXPECT_TRUE(testing::kit_faults().empty());
}

}  // namespace
}  // namespace borvane::kit
