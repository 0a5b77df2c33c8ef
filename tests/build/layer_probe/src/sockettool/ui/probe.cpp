#include "kit/kit.h"
#include "app/shell.h"
