#pragma once

// The program's own files beside a file it writes: their names, and finding and removing those left
// by saves that were cut short. Internal to src/projectfile.

#include <functional>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

namespace borvane::projectfile::detail {

// ".borvane-<h>", h naming the target (below); the pair's lock file is this name plus ".lock".
std::string own_name(const std::string& target_name);

// A fresh name of the program's own for a file beside target_name in folder_path.
std::string temporary_name(const std::string& folder_path, const std::string& target_name);

// What the name of a file beside a target says of it: whether it is one of the program's own files
// for that target and, where it is, the process and whether its id names a process here (it was made
// since this boot of this machine, in this process's pid namespace).
struct OwnFile {
  bool own = false;
  pid_t pid = 0;
  bool pid_here = false;  // false also for a name that does not say where its process ran
};

// Calls visit(path, owner, info) for every regular file of the program's own for the target at
// resolved (in its folder).
void for_each_leftover(const std::string& resolved,
                       const std::function<void(const std::string&, const OwnFile&, const struct stat&)>& visit);

// Calls make(path) with fresh names of the program's own beside target_name in folder (temp_path
// each time) until it does not fail with EEXIST: files already there (a dead save's, of a process that
// had the same id in a pid namespace since gone) never stop it while a name is free. make's result
// (-1 with errno set for a failure), or -1 with EEXIST where every name tried was taken for the whole
// lock wait.
int make_with_fresh_name(const std::string& folder, const std::string& target_name, std::string& temp_path,
                         const std::function<int(const std::string&)>& make);

// Creates a new private file (0600) in folder under a fresh name of the program's own for target_name
// (as above, checked against existing files by O_EXCL): the open descriptor, or -1 with errno set.
int create_temporary(const std::string& folder, const std::string& target_name, std::string& temp_path);

// Removes the program's own files left beside the target at resolved (its links followed, as the save
// checked them) by saves that were cut short. Called only while a lock of the pair is held and before
// the save has made a file of its own for the pair.
void remove_leftovers(const std::string& resolved);

}  // namespace borvane::projectfile::detail
