// Resources: the compiled-in JSON files (dialogs, menus, toolbars), test-defined dialogs, the menu texts
// and the string table of the commands.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "kit/kit_state.h"

namespace borvane::kit {
namespace detail {

// A file that cannot be opened gives nullopt without a fault; only unparsable JSON, or JSON whose
// top level is not an object, is reported.
std::optional<QJsonObject> load_resource(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QJsonParseError err;
  const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
  if (err.error != QJsonParseError::NoError || !doc.isObject()) {
    internal::fault("kit: broken resource " + path.toStdString() + ": " + err.errorString().toStdString());
    return std::nullopt;
  }
  return doc.object();
}

namespace {

// Walks nested "items" depth-first. An entry with "id" records its "text" ("" when absent), and a
// repeated id keeps the last text seen.
void collect_menu_texts(const QJsonArray& items, std::map<int, QString>& out) {
  for (const auto& v : items) {
    const QJsonObject o = v.toObject();
    if (o.contains("id")) out[o["id"].toInt()] = o["text"].toString();
    if (o.contains("items")) collect_menu_texts(o["items"].toArray(), out);
  }
}

const std::map<int, QString>& menu_texts() {
  static std::map<int, QString> texts;
  static bool loaded = false;
  if (!loaded) {
    // Set before loading, so a missing or broken menu resource is not retried and leaves the map
    // empty for good.
    loaded = true;
    if (auto m = load_resource(":/resources/menus/30001.json")) {
      for (const auto& v : (*m)["menus"].toArray()) collect_menu_texts(v.toObject()["items"].toArray(), texts);
    }
  }
  return texts;
}

const QJsonObject& string_table() {
  // Loaded once; a missing or broken file leaves an empty object, so every lookup gives "".
  static QJsonObject table = load_resource(":/resources/strings.json").value_or(QJsonObject());
  return table;
}

}  // namespace

// The key is the decimal id, e.g. 40020 looks up "40020"; a missing key or non-string value gives
// "".
QString string_table_text(int id) { return string_table()[QString::number(id)].toString(); }

QString command_menu_text(int id) {
  const auto& m = menu_texts();
  const auto it = m.find(id);
  // A menu entry wins even when its recorded text is empty.
  if (it != m.end()) return it->second;
  return string_table_text(id);
}

std::optional<QJsonObject> dialog_resource(int dialog) {
  if (auto it = state().test_dialogs.find(dialog); it != state().test_dialogs.end()) {
    const QJsonDocument doc = QJsonDocument::fromJson(it->second);
    // Test bytes that do not parse as an object fall through silently to the compiled-in file,
    // e.g. dialog 139 reads ":/resources/dialogs/139.json".
    if (doc.isObject()) return doc.object();
  }
  return load_resource(QStringLiteral(":/resources/dialogs/%1.json").arg(dialog));
}

}  // namespace detail

std::string resource_command_text(int id) { return detail::command_menu_text(id).toStdString(); }

}  // namespace borvane::kit
