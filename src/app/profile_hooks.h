#pragma once

// The profile hooks wired to the real routines of the profile picture and the kit graphics.

#include "gui/profile_hooks.h"

namespace borvane::app {

using gui::ProfileHooks;

// The hooks wired to the real routines (or doing nothing where a routine is not built yet).
ProfileHooks default_profile_hooks();

}  // namespace borvane::app
