#include "kit/kit_internal.h"
#include "app/shell.h"
