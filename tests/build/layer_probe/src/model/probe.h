#include "engine/axial_run.h"
