// Every compiled-in resource loads and is consistent; every id the kit's users name exists with its kind.

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <set>

#include "kit/kit_format.h"
#include "kit_fixture.h"

namespace borvane::kit {
namespace {

using KitResourceTest = KitTest;

// Reads a resource, parses it as JSON and returns its top-level object. An unopenable file or a
// parse error is recorded as a non-fatal failure naming the path, and the test goes on. A document
// that is not an object yields an empty QJsonObject, so the caller then finds none of its keys.
QJsonObject load(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  QJsonParseError err;
  const auto doc = QJsonDocument::fromJson(f.readAll(), &err);
  EXPECT_EQ(err.error, QJsonParseError::NoError) << path.toStdString() << ": " << err.errorString().toStdString();
  return doc.object();
}

// These are the control kinds a dialog row may hold; check_rows reports any other kind as a
// problem.
const std::set<QString> kKinds = {"label", "button", "text", "integer", "real", "double", "check", "radio_group",
                                  "list", "drop_list", "tab", "picture", "progress", "grid", "group", "separator", "tree"};

// Walks a dialog's rows, an array of arrays of control objects, and appends one message per
// inconsistency, prefixed with where, instead of failing at the first. That way a single run lists
// every fault of every dialog. ids and pages belong to the caller and are shared across nested
// groups, so a duplicate id is caught even between groups. fixed marks a fixed layout, in which
// every control needs a four-number at_du.
void check_rows(const QString& where, const QJsonArray& rows, bool fixed, std::set<int>& ids,
                std::vector<int>& pages, std::vector<std::string>& problems) {
  auto problem = [&](const std::string& p) { problems.push_back(where.toStdString() + ": " + p); };
  // A row that is not an array is reported and skipped, so none of its contents are checked.
  for (const auto& rv : rows) {
    if (!rv.isArray()) {
      problem("a row is not an array");
      continue;
    }
    for (const auto& cv : rv.toArray()) {
      const QJsonObject c = cv.toObject();
      const QString kind = c["kind"].toString();
      if (!kKinds.count(kind)) problem("unknown kind " + kind.toStdString());
      // set::insert returns false in .second when the id is already present, which is how a second
      // use of an id is caught.
      auto add_id = [&](int id) {
        if (!ids.insert(id).second) problem("id " + std::to_string(id) + " twice");
      };
      // Labels, groups and radio groups may go without an id; every other kind must carry one.
      if (c.contains("id")) add_id(c["id"].toInt());
      else if (kind != "label" && kind != "group" && kind != "radio_group")  // a group's ids are its buttons'
        problem("a " + kind.toStdString() + " without id");
      if (c.contains("accessible_name") && c["accessible_name"].toString().trimmed().isEmpty())
        problem("empty accessible_name");
      if (c.contains("max_length") && (kind != "text" || c["max_length"].toInt() < 1))
        problem("max_length on a " + kind.toStdString() + " or below 1");
      // A radio group whose buttons have places of their own needs none itself.
      bool placed_buttons = kind == "radio_group" && !c["buttons"].toArray().isEmpty();
      // placed_buttons starts true only for a radio group with at least one button, and stays true
      // only if every button has a four-element at_du. For example, with two buttons of which one
      // lacks at_du it ends false, and in fixed layout the group itself then needs at_du.
      for (const auto& b : c["buttons"].toArray())
        placed_buttons = placed_buttons && b.toObject()["at_du"].toArray().size() == 4;
      if (fixed && !placed_buttons && c["at_du"].toArray().size() != 4) problem("fixed layout control without at_du");
      if (c.contains("format") && !detail::descriptor_valid(c["format"].toString().toStdString()))
        problem("bad format " + c["format"].toString().toStdString());
      // A range must have exactly two elements: a number first, then a number or null.
      if (c.contains("range")) {
        const QJsonArray r = c["range"].toArray();
        if (r.size() != 2 || !r[0].isDouble() || !(r[1].isDouble() || r[1].isNull())) problem("bad range");
      }
      // A radio group's button ids go into the same id set as the other controls, so a button id
      // that repeats any control's id is reported.
      if (kind == "radio_group") {
        const QJsonArray b = c["buttons"].toArray();
        if (b.isEmpty()) problem("radio group without buttons");
        for (const auto& bv : b) add_id(bv.toObject()["id"].toInt());
      }
      // The tree's menu number names a menu resource file, and that file must exist in the
      // compiled-in resources.
      if (kind == "tree" && !QFile::exists(QStringLiteral(":/resources/menus/%1.json").arg(c["menu"].toInt())))
        problem("tree without its menu resource");
      // Tab page numbers are only collected here; the caller checks that each one exists as a
      // dialog resource.
      if (kind == "tab")
        for (const auto& p : c["pages"].toArray()) pages.push_back(p.toInt());
      if (kind == "grid") {
        const QJsonArray t = c["row_template"].toArray();
        if (t.isEmpty()) problem("grid without row template");
        for (const auto& tv : t) {
          const QJsonObject tc = tv.toObject();
          // An empty template format is skipped; only a non-empty one must pass descriptor_valid.
          if (tc.contains("format") && !tc["format"].toString().isEmpty() &&
              !detail::descriptor_valid(tc["format"].toString().toStdString()))
            problem("bad template format");
        }
      }
      // Recursing with the same where, fixed, ids and pages means a group's controls share the
      // dialog's layout mode, id space and page list.
      if (kind == "group") check_rows(where, c["rows"].toArray(), fixed, ids, pages, problems);
    }
  }
}

// Visits every file under the dialogs resource directory. Each file name must be its id plus
// ".json", and each dialog must pass check_rows and load through dialog_load. Problems from all
// dialogs are gathered and reported together at the end, and the kit must have recorded no faults
// while loading them.
TEST_F(KitResourceTest, EveryDialogResourceIsConsistentAndLoads) {
  std::vector<std::string> problems;
  int dialogs = 0;
  QDirIterator it(":/resources/dialogs");
  while (it.hasNext()) {
    const QString path = it.next();
    const QJsonObject d = load(path);
    const int id = d["id"].toInt();
    ++dialogs;
    EXPECT_EQ(QString::number(id) + ".json", QFileInfo(path).fileName());
    const QString layout = d["layout"].toString();
    EXPECT_TRUE(layout == "rows" || layout == "fixed") << path.toStdString();
    std::set<int> ids;
    std::vector<int> pages;
    check_rows(path, d["rows"].toArray(), layout == "fixed", ids, pages, problems);
    // The default button must be one of the ids gathered from the dialog's controls.
    if (d.contains("default_button") && !ids.count(d["default_button"].toInt()))
      problems.push_back(path.toStdString() + ": default button missing");
    for (int p : pages)
      if (!QFile::exists(QStringLiteral(":/resources/dialogs/%1.json").arg(p)))
        problems.push_back(path.toStdString() + ": tab page " + std::to_string(p) + " missing");
    EXPECT_TRUE(dialog_load(id)) << id;
  }
  // Requiring at least two dialogs keeps an empty or unreadable directory from passing with no
  // checks made.
  EXPECT_GE(dialogs, 2);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
  EXPECT_TRUE(testing::kit_faults().empty()) << ::testing::PrintToString(testing::kit_faults());
}

// Menu item ids and toolbar button ids go into one set, so a repeat within the menu and a toolbar
// id that equals a menu id both fail.
TEST_F(KitResourceTest, MenuToolbarsAndStringsResolve) {
  const QJsonObject menu = load(":/resources/menus/30001.json");
  std::set<int> ids;
  // std::function lets the lambda call itself for submenus; a plain auto lambda cannot name
  // itself.
  std::function<void(const QJsonArray&)> walk = [&](const QJsonArray& items) {
    for (const auto& v : items) {
      const QJsonObject o = v.toObject();
      if (o["separator"].toBool()) continue;
      EXPECT_TRUE(ids.insert(o["id"].toInt()).second) << o["id"].toInt();
      EXPECT_FALSE(o["text"].toString().isEmpty());
      if (o.contains("items")) walk(o["items"].toArray());
    }
  };
  for (const auto& m : menu["menus"].toArray()) walk(m.toObject()["items"].toArray());
  const QJsonObject strings = load(":/resources/strings.json");
  for (int tb : {30101, 30102, 30103}) {
    for (const auto& v : load(QStringLiteral(":/resources/toolbars/%1.json").arg(tb))["buttons"].toArray()) {
      const QJsonObject o = v.toObject();
      if (o["separator"].toBool()) continue;
      const int id = o["id"].toInt();
      EXPECT_TRUE(ids.insert(id).second) << "toolbar id also a menu id: " << id;
      // The strings resource is keyed by the command id written in decimal.
      EXPECT_FALSE(strings[QString::number(id)].toString().isEmpty()) << id;
      // Every button has a fallback that needs no desktop theme: a standard pixmap or a glyph.
      EXPECT_TRUE(o.contains("standard") || o.contains("glyph")) << id;
    }
  }
}

// Compares each command's text exactly, mnemonic marker included, as in "E&xit".
TEST_F(KitResourceTest, CommandTextsAndDialogTextsAreTheProgramsOwn) {
  const std::pair<int, const char*> texts[] = {
      {40041, "New"}, {40039, "Open"}, {40040, "Save"}, {40045, "Save As"}, {40020, "Recent Files"},
      {40010, "Empty"}, {40013, "Empty"}, {40042, "Print"}, {40044, "Copy Graph"}, {40001, "E&xit"},
      {40043, "Project Title"}, {40005, "Analysis Setting"}, {40006, "Rock Layer Input"},
      {40037, "Pile Input Summary"}, {40038, "Rock Layer Input Summary"}, {40026, "Run Analysis"},
      {40030, "T-Z Curve Plot"}, {40036, "Q-W Curve Plot"}, {40052, "Ultimate Unit Shaft Resistance vs Length"},
      {40053, "Ultimate Total Shaft Resistance"}, {40014, "Ultimate End Bearing Resistance"},
      {40054, "Ultimate Total Pile Capacity"}, {40015, "Combined Plot - Ultimate"},
      {40055, "Factored Total Shaft Resistance"}, {40048, "Factored End Bearing Resistance"},
      {40057, "Factored Total Pile Capacity"}, {40049, "Combined Plot - Factored"},
      {40047, "Effective Vertical Stress"}, {40050, "Analysis Result Summary"},
      {40062, "Axial Load vs Pile Settlement"}, {40046, "Axial Load Distribution vs Depth"}, {40056, "Skarvel"},
      {40009, "User Manual"}, {40018, "Online Resources"}, {40063, "About Borvane"},
      {40126, "New File"}, {40108, "Run"}, {40112, "Display Setting"}, {40103, "Results Plot"},
      {40102, "T-Z Curve Plot"}, {40114, "Q-W Curve"}, {40110, "Axial Load Settlement Curve"},
      {40109, "Axial Load Distribution Curve"}, {40118, "Open"}, {40105, "Copy Graph"}};
  for (const auto& [id, text] : texts) EXPECT_EQ(resource_command_text(id), text) << id;
  // Every other toolbar button is named as its twin menu item.
  const std::pair<int, int> twins[] = {{40118, 40039}, {40117, 40040}, {40116, 40045}, {40119, 40042},
                                       {40106, 40043}, {40113, 40005}, {40111, 40006}, {40107, 40009},
                                       {40101, 40038}, {40104, 40037}, {40105, 40044}};
  // Requiring equal and non-empty texts keeps two empty texts from passing as a match.
  for (const auto& [button, item] : twins) {
    EXPECT_EQ(resource_command_text(button), resource_command_text(item)) << button;
    EXPECT_FALSE(resource_command_text(button).empty()) << button;
  }

  // The dialog is loaded first so that its title and field strings can be read.
  ASSERT_TRUE(dialog_load(139));
  EXPECT_EQ(testing::dialog_title(139), "New Model Initialization");
  EXPECT_EQ(get_string(139, 1148), "Start a new project");
  EXPECT_EQ(get_string(139, 1149), "Open an existing project");
  ASSERT_TRUE(dialog_load(146));
  EXPECT_EQ(testing::dialog_title(146), "About Borvane");
  EXPECT_EQ(get_string(146, 1242), "OK");
}

// The main menu as the program's users know it: each title's items in order, separators left out.
TEST_F(KitResourceTest, MainMenuHoldsItsItemsInTheirOrder) {
  // The ids follow walk's order, depth first: an item comes before the items of its submenu.
  const std::vector<std::vector<int>> expected = {
      {40041, 40039, 40040, 40045, 40020, 40010, 40011, 40012, 40013, 40042, 40044, 40001},  // File
      {40043, 40005, 40006, 40037, 40038},                                                   // Define
      {40026},                                                                               // Analyze
      {40030, 40036, 40052, 40053, 40014, 40054, 40015, 40055, 40048, 40057, 40049, 40047, 40050, 40062,
       40046},                                                                               // Display
      {40056},                                                                               // Tool
      {40009, 40018, 40063},                                                                 // Help
  };
  const QJsonArray menus = load(":/resources/menus/30001.json")["menus"].toArray();
  // ASSERT stops the test on a size mismatch, keeping the indexing of titles and expected in
  // bounds.
  ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
  const char* titles[] = {"File", "Define", "Analyze", "Display", "Tool", "Help"};
  for (qsizetype m = 0; m < menus.size(); ++m) {
    QString title = menus[m].toObject()["text"].toString();
    // Removing the mnemonic markers turns, for example, "&File" into "File" before the comparison.
    title.remove('&');
    EXPECT_EQ(title.toStdString(), titles[m]);
    std::vector<int> ids;
    std::function<void(const QJsonArray&)> walk = [&](const QJsonArray& items) {
      for (const auto& v : items) {
        const QJsonObject o = v.toObject();
        if (o["separator"].toBool()) continue;
        ids.push_back(o["id"].toInt());
        if (o.contains("items")) walk(o["items"].toArray());
      }
    };
    walk(menus[m].toObject()["items"].toArray());
    EXPECT_EQ(ids, expected[static_cast<size_t>(m)]) << titles[m];
  }
  // The recent-file items are the submenu's, and the toolbars keep their order (0 = separator).
  ASSERT_TRUE(open_main_window(MainWindowSpec{}));
  EXPECT_EQ(testing::toolbar_commands(30101),
            (std::vector<int>{40126, 40118, 0, 40117, 40116, 40119, 0, 40106, 40113, 40111, 0, 40108, 0, 40107}));
}

TEST_F(KitResourceTest, StartAndAboutDialogsShowTheirTexts) {
  // Finds the top-level widgets whose objectName is the dialog number and gathers the texts of
  // their QLabel children in findChildren order.
  auto label_texts = [](int dialog) {
    std::vector<std::string> out;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::number(dialog))
        for (QLabel* l : w->findChildren<QLabel*>()) out.push_back(l->text().toStdString());
    return out;
  };
  ASSERT_TRUE(dialog_load(139));
  EXPECT_EQ(label_texts(139), (std::vector<std::string>{"Borvane 2", "A Program for Rock Sockets under Axial Loading",
                                                        "Quick Start"}));
  ASSERT_TRUE(dialog_load(146));
  EXPECT_EQ(label_texts(146),
            (std::vector<std::string>{"Borvane 2", "A program for rock socket under axial loading"}));
}

TEST_F(KitResourceTest, EveryFieldUseResolvesWithItsKind) {
  // The kit's own field uses must all resolve, so the list of failures is empty.
  EXPECT_TRUE(check_field_uses(kit_field_uses()).empty()) << ::testing::PrintToString(check_field_uses(kit_field_uses()));
  // The check itself finds a missing field, a wrong kind and a missing command.
  const auto bad = check_field_uses({{139, 9999, FieldKind::button}, {139, 1148, FieldKind::check},
                                     {0, 40999, FieldKind::command}, {5, 1, FieldKind::label}});
  // Each of the four deliberately wrong uses must yield exactly one report.
  EXPECT_EQ(bad.size(), 4u);
}

}  // namespace
}  // namespace borvane::kit
