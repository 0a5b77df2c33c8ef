#pragma once

// The GUI kit: the only door from the program's GUI code to the window system.
//
// Everything is addressed by numeric id: windows (0 main, 1 and 2 the panes of the split main window,
// 1000 and up grid and editor windows), dialogs (their resource id), fields (their id inside a dialog),
// commands (menu items and toolbar buttons, each with its own id).
//
// Texts: UTF-8 for titles, status texts, menu texts, message boxes, paths, URLs and settings; single-byte
// Latin-1 (the model's encoding) for field, grid and editor texts.
//
// An operation on an unknown dialog, field, window, grid or command, or on a field of another kind, does
// nothing and returns a neutral value (0, "", false, std::nullopt); it writes a "kit:" debug line and, in
// test mode, is recorded (testing::kit_faults()). Nothing here throws or ends the process.

#include "kit/kit_dialogs.h"
#include "kit/kit_editor.h"
#include "kit/kit_grids.h"
#include "kit/kit_program.h"
#include "kit/kit_questions.h"
#include "kit/kit_services.h"
#include "kit/kit_windows.h"
