/*
 * Covers the kit's settings, debug log, question dialogs, file choosers and document opening in
 * test mode. Questions there are answered from queues filled in advance, and each is recorded
 * instead of shown. Settings live in a separate folder that a fresh test-mode init empties. The
 * open and save choosers check each answer against the file system, and a file they accept also
 * becomes the current directory's folder. One test drives Qt's own open dialog to show it takes a
 * typed name its filter hides.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <fstream>

#include "kit/kit_internal.h"
#include "kit/qsettings_store.h"
#include "kit_fixture.h"

namespace borvane::kit {
namespace {

using KitServicesTest = KitTest;

// A key never written reads as nullopt, while one written as "" reads as an empty string, so
// missing and empty stay apart.
TEST_F(KitServicesTest, SettingsRoundTripInAnIsolatedFolderMissingIsNotEmpty) {
  EXPECT_FALSE(testing::settings_folder().empty());
  EXPECT_EQ(settings_get(SettingsScope::user, "RecentFile1"), std::nullopt);
  ASSERT_TRUE(settings_put("RecentFile1", ""));
  EXPECT_EQ(settings_get(SettingsScope::user, "RecentFile1"), std::optional<std::string>(""));
  QSettingsStore store;
  // UTF-8 bytes go in and come back byte for byte.
  ASSERT_TRUE(store.put("RecentFile2", "/p/\xC3\xA9t\xC3\xA9.BVN"));
  EXPECT_EQ(store.get("RecentFile2"), std::optional<std::string>("/p/\xC3\xA9t\xC3\xA9.BVN"));
  EXPECT_EQ(store.get("RecentFile3"), std::nullopt);
  // Paths come back as written, whatever characters the settings format treats specially.
  for (const std::string path : {"C:\\Work\\a,b;c.BVN", "/p/x=y #1 \"q\".BVN", "  lead and trail  ", "@Variant(x)"}) {
    ASSERT_TRUE(store.put("RecentFile4", path));
    EXPECT_EQ(store.get("RecentFile4"), std::optional<std::string>(path)) << path;
  }
  // The system scope is separate and read-only to the program.
  EXPECT_EQ(settings_get(SettingsScope::system, "InstallDir"), std::nullopt);
  // Only this test hook writes the system scope; the value appears there and not in the user
  // scope.
  testing::put_system_setting("InstallDir", "/opt/borvane");
  EXPECT_EQ(settings_get(SettingsScope::system, "InstallDir"), std::optional<std::string>("/opt/borvane"));
  EXPECT_EQ(settings_get(SettingsScope::user, "InstallDir"), std::nullopt);
  // A fresh test run starts from empty settings.
  ASSERT_TRUE(init(Mode::test));
  EXPECT_EQ(settings_get(SettingsScope::user, "RecentFile2"), std::nullopt);
}

// Logging starts off, so the first call writes nothing. Each line is caption, "=", value, with the
// caption's trailing spaces dropped: "CID  " gives "CID=3", but "MaxFsFb = " keeps its "=" and
// gives "MaxFsFb ==1234.5". Reals default to two decimals (150.0f gives "150.00"). A format such
// as (F7.2) sets the decimals of a double without keeping its padding, so 2.0 gives "2.00". Plain
// text keeps its spaces.
TEST_F(KitServicesTest, DebugOutputIsOffByDefaultAndWritesCaptionValueLines) {
  EXPECT_FALSE(log_enabled());
  log_integer("CID", 3);
  EXPECT_TRUE(testing::debug_lines().empty());
  testing::set_debug_output(true);
  log_integer("CID  ", 3);
  log_integer("IPOS1,", -12);
  log_double("MaxFsFb = ", 1234.5);
  log_real("STickDX = ", 150.0f);
  log_double("x", 2.0, "(F7.2)");
  log_text("  plain text  ");
  EXPECT_EQ(testing::debug_lines(),
            (std::vector<std::string>{"CID=3", "IPOS1,=-12", "MaxFsFb ==1234.5", "STickDX ==150.00", "x=2.00",
                                      "  plain text  "}));
}

// Answers are queued before any question and used in order: one message-box answer, then two
// colour answers. The second colour question therefore gets nullopt. Four questions give four
// records: the message box at 0, the colours at 1 and 2 (each with the colour offered, 9,9,9), and
// print options at 3.
TEST_F(KitServicesTest, ScriptedQuestionsAreAnsweredInOrderAndRecorded) {
  testing::answer_message_box(Answer::no);
  testing::answer_colour(Rgb{1, 2, 3});
  testing::answer_colour(std::nullopt);
  testing::answer_print_options(true);
  EXPECT_EQ(message_box("Do you want to save the changes to the input file?", "Saving File Confirm",
                        Buttons::yes_no_cancel, Icon::question, 1),
            Answer::no);
  EXPECT_EQ(choose_colour("Soil Layer Color", Rgb{9, 9, 9}), (Rgb{1, 2, 3}));
  EXPECT_EQ(choose_colour("Soil Layer Color", Rgb{9, 9, 9}), std::nullopt);
  EXPECT_TRUE(ask_print_options());
  const auto q = testing::questions();
  ASSERT_EQ(q.size(), 4u);
  EXPECT_EQ(q[0].kind, testing::QuestionKind::message_box);
  EXPECT_EQ(q[0].title, "Saving File Confirm");
  EXPECT_EQ(q[0].buttons, Buttons::yes_no_cancel);
  EXPECT_EQ(q[0].icon, Icon::question);
  EXPECT_EQ(q[1].colour, (Rgb{9, 9, 9}));
  EXPECT_EQ(q[3].kind, testing::QuestionKind::print_options);
}

// With no scripted answer, each question gets the answer that backs out of it. That is cancel when
// cancel is offered, ok when ok is the only button, and nullopt from a file chooser. The handler
// and the count both see all three.
TEST_F(KitServicesTest, UnscriptedQuestionGetsTheCancellingAnswerAndIsReported) {
  int reported = 0;
  testing::set_unscripted_handler([&](const testing::Question&) { ++reported; });
  EXPECT_EQ(message_box("t", "c", Buttons::yes_no_cancel), Answer::cancel);
  EXPECT_EQ(message_box("t", "c", Buttons::ok), Answer::ok);
  EXPECT_EQ(open_file_dialog("Open", "Borvane File|*.BVN|"), std::nullopt);
  EXPECT_EQ(reported, 3);
  EXPECT_EQ(testing::unscripted_count(), 3);
}

TEST_F(KitServicesTest, FileDialogsCheckExistenceAndSetTheCurrentDirectory) {
  QTemporaryDir dir;
  // Making the temp folder current first means "before" names a folder that exists.
  QDir::setCurrent(QDir::tempPath());  // an earlier test may have left a removed folder current
  const QString before = QDir::currentPath();
  const std::string lower = (dir.path() + "/a.bvn").toStdString();
  const std::string upper = (dir.path() + "/B.BVN").toStdString();
  const std::string other = (dir.path() + "/c.txt").toStdString();
  // The files are only created, and left empty; each QFile closes when it leaves scope.
  for (const auto& p : {lower, upper, other}) {
    QFile f(QString::fromStdString(p));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const std::string filter = "Borvane File|*.BVN|";
  // Every chooser answer is queued just before its call. A cancelled one returns nullopt and
  // leaves the current directory as it was.
  testing::answer_open_file(std::nullopt);  // cancelled: nothing changes
  EXPECT_EQ(open_file_dialog("Open", filter), std::nullopt);
  EXPECT_EQ(QDir::currentPath(), before);
  testing::answer_open_file(other);  // a typed name the filter does not list is taken as it is
  EXPECT_EQ(open_file_dialog("Open", filter), std::optional<std::string>(other));
  QDir::setCurrent(before);
  // A name with no file behind it is refused, and the current directory stays put.
  testing::answer_open_file((dir.path() + "/missing.BVN").toStdString());  // only existing files
  EXPECT_EQ(open_file_dialog("Open", filter), std::nullopt);
  EXPECT_EQ(QDir::currentPath(), before);
  testing::answer_open_file(lower);  // either letter case matches
  EXPECT_EQ(open_file_dialog("Open", filter), std::optional<std::string>(lower));
  // Both paths are compared after links are resolved, since the temporary folder may be reached
  // through one.
  EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(dir.path()).canonicalPath());
  QDir::setCurrent(before);
  testing::answer_open_file(upper);
  EXPECT_EQ(open_file_dialog("Open", filter), std::optional<std::string>(upper));
  QDir::setCurrent(before);

  // Save: the default suffix is added; an existing file is replaced only after a yes.
  testing::answer_save_file((dir.path() + "/new").toStdString());
  // The answer "new" has no suffix, so the default "BVN" is added after a dot.
  EXPECT_EQ(save_file_dialog("Save As", filter, "BVN"), std::optional<std::string>((dir.path() + "/new.BVN").toStdString()));
  QDir::setCurrent(before);
  testing::answer_save_file(upper);
  // Picking an existing file raises a replace question, which is answered from the message-box
  // queue. So that answer is queued along with the file. A no returns nullopt and keeps the
  // directory; a yes returns the path.
  testing::answer_message_box(Answer::no);
  EXPECT_EQ(save_file_dialog("Save As", filter, "BVN"), std::nullopt);
  EXPECT_EQ(QDir::currentPath(), before);
  testing::answer_save_file(upper);
  testing::answer_message_box(Answer::yes);
  EXPECT_EQ(save_file_dialog("Save As", filter, "BVN"), std::optional<std::string>(upper));
  QDir::setCurrent(before);
}

// Qt's own open dialog (no platform dialog here) lists the files the filter names, and its Open button
// takes a typed name of an existing file it does not list, such as notes.txt beside the BVN files; a
// mistyped name keeps the dialog open and says that no such file was found.
TEST_F(KitServicesTest, TheOpenDialogTakesATypedNameItDoesNotList) {
  QTemporaryDir dir;
  for (const char* name : {"job.BVN", "notes.txt"}) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // The kit's "caption|pattern|" filter becomes Qt's "caption (patterns)" form, with the
  // lower-case pattern added beside the upper-case one. The widget dialog is forced so its child
  // widgets can be found by object name.
  internal::OpenFileDialog dlg(nullptr, "Open", dir.path(), "Borvane File|*.BVN|");
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  EXPECT_EQ(dlg.nameFilters(), QStringList{"Borvane File (*.BVN *.bvn)"});
  // The user types once the dialog has read the folder and its filter has hidden notes.txt.
  auto* files = dlg.findChild<QFileSystemModel*>();
  ASSERT_NE(files, nullptr);
  bool loaded = false;
  QObject::connect(files, &QFileSystemModel::directoryLoaded, [&loaded](const QString&) { loaded = true; });
  dlg.show();
  QElapsedTimer waited;
  waited.start();
  while (!loaded && waited.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(loaded);
  // One more pass lets the view take in the loaded folder.
  QApplication::processEvents();
  auto* name = dlg.findChild<QLineEdit*>("fileNameEdit");
  auto* buttons = dlg.findChild<QDialogButtonBox*>("buttonBox");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(buttons, nullptr);
  QPushButton* open = buttons->button(QDialogButtonBox::Open);
  ASSERT_NE(open, nullptr);

  name->setText("jbo.BVN");
  QApplication::processEvents();
  open->click();
  QApplication::processEvents();
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  // The not-found warning is created as a child of the dialog, which is how findChild reaches it.
  auto* warning = dlg.findChild<QMessageBox*>();
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(warning->isVisible());
  EXPECT_EQ(warning->text(), "jbo.BVN\nFile not found.\nPlease verify the correct file name was given.");
  warning->close();
  QApplication::processEvents();

  name->setText("notes.txt");
  QApplication::processEvents();
  // Open stays enabled for a name the list does not show.
  EXPECT_TRUE(open->isEnabled());
  open->click();
  // The result is read straight after the click, with no event pass between.
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  ASSERT_EQ(dlg.selectedFiles().size(), 1);
  EXPECT_EQ(QFileInfo(dlg.selectedFiles().front()).canonicalFilePath(),
            QFileInfo(dir.filePath("notes.txt")).canonicalFilePath());
}

// In test mode URLs and documents are recorded, not opened. A URL counts as opened, while a
// missing document is refused but still recorded. A document that exists opens only while a viewer
// is set up.
TEST_F(KitServicesTest, DocumentsAndUrlsAreRecordedNotOpened) {
  EXPECT_TRUE(open_url("https://example.com/borvane"));
  EXPECT_FALSE(open_document("/no/such/manual.pdf"));
  EXPECT_EQ(testing::opened_urls(), (std::vector<std::string>{"https://example.com/borvane"}));
  EXPECT_EQ(testing::opened_documents(), (std::vector<std::string>{"/no/such/manual.pdf"}));
  // A document that exists opens while a viewer is set up, and not while none is.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string manual = (dir.path() + "/manual.pdf").toStdString();
  std::ofstream(manual) << "%PDF-1.4\n";
  EXPECT_TRUE(open_document(manual));
  testing::set_document_viewer(false);
  EXPECT_FALSE(open_document(manual));
  testing::set_document_viewer(true);
  EXPECT_TRUE(open_document(manual));
}

}  // namespace
}  // namespace borvane::kit
