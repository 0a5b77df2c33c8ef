#pragma once

// The texts of the manual's field placeholders ({{range:VIEW/FIELD}} and its kin, manual_text.h), read
// from the program's own dialogs: each view opens its dialogs as the program does for a new project (or
// the socket tool as it opens), through the program's fill routines, and the field's range in force,
// shown text, caption or refusal message is read back. Needs the kit (started in test mode by the caller).

#include <map>
#include <set>
#include <string>
#include <vector>

namespace borvane::manual {

// The names of the views, in their order, separated by blanks.
std::string field_view_names();

// For every reference (a placeholder body, "range:options.fleming/1326"), its text; a reference whose
// view or field does not exist adds a line to `problems` and gets no text. argc/argv start the kit afresh
// for each view, so that no view sees what another left in a dialog.
std::map<std::string, std::string> program_field_texts(const std::set<std::string>& references, int argc,
                                                       char** argv, std::vector<std::string>& problems);

// Every field of a view's dialogs, one line each: "FIELD<tab>caption<tab>range<tab>shown text". For
// writers of the manual. False for an unknown view.
bool list_view_fields(const std::string& view, int argc, char** argv, std::string& out);

}  // namespace borvane::manual
