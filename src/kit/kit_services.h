#pragma once

// Services of the kit: settings, documents and URLs, debug output, and the resource checks. Part of the kit (kit/kit.h);
// the conventions there apply: ids, texts, unknown ids.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace borvane::kit {

// ---------------------------------------------------------------------------------------------------------
// Services

enum class SettingsScope {
  user,    // QSettings("QRL", "Borvane")
  system,  // QSettings("Brindmoor", "Borvane"), read only
};
// Missing is std::nullopt, distinct from "".
std::optional<std::string> settings_get(SettingsScope scope, const std::string& name);
bool settings_put(const std::string& name, const std::string& value);  // user scope

// The folder for files the program generates for viewing (the user's application-data location; a
// temporary folder in test mode), created on first use. "" when it cannot be had.
std::string generated_files_folder();

// With the system's viewer; false when the file is missing or no viewer takes it (where the system
// lets that be seen: a launcher that starts and then finds no viewer counts as opened).
bool open_document(const std::string& path);
bool open_url(const std::string& url);
// The folder that holds the running program's executable ("" before the kit is initialised).
std::string program_folder();

// A book printed to PDF: a title page, a table of contents of the level-1 and level-2 headings with
// their page numbers, then the chapters (Markdown), every page after the title numbered at its foot.
// An image written "](picture:NAME)" is NAME.png from picture_folder (NAME may name a subfolder,
// "run/chart", but never climb out with ".."), scaled down to the text width when wider; a picture alone
// on its line gets its caption below it as "Figure n. CAPTION". The PDF is written to a temporary file beside path and renamed onto it; on failure path
// is left as it was and why says what went wrong.
struct Book {
  std::string title;
  std::string subtitle;
  std::vector<std::string> chapters;  // Markdown, one per chapter
  std::string picture_folder;
};
bool print_book_pdf(const Book& book, const std::string& path, std::string& why);

// Debug output (category "borvane.debug", off unless Qt's logging rules switch it on).
bool log_enabled();
void log_text(const std::string& text);
// "caption=value": caption without trailing blanks, value without leading blanks.
void log_integer(const std::string& caption, std::int64_t value);            // "(I11)"
void log_real(const std::string& caption, float value,                       // "(G15.5E2)" by default
              std::optional<std::string_view> descriptor = std::nullopt);
void log_double(const std::string& caption, double value,
                std::optional<std::string_view> descriptor = std::nullopt);

// ---------------------------------------------------------------------------------------------------------
// Resource checks: each GUI module lists the fields and commands it uses, and a test checks them against
// the compiled-in resources.

enum class FieldKind {
  label, button, text, integer, real, double_value, check, radio, list, drop_list, tab, picture, progress,
  grid, group, tree,
  command,  // a menu item or toolbar button: dialog = 0, field = command id
};

struct FieldUse {
  int dialog = 0;
  int field = 0;
  FieldKind kind = FieldKind::label;
};

// The uses of the kit's own resources (dialogs 139, 146 and the command ids of the menu and toolbars).
const std::vector<FieldUse>& kit_field_uses();

// Returns one line per problem (missing dialog or field, wrong kind); empty when all resolve.
std::vector<std::string> check_field_uses(const std::vector<FieldUse>& uses);

// Menu text of a command (menu item) or toolbar text (string table), "" when unknown.
std::string resource_command_text(int id);

}  // namespace borvane::kit
