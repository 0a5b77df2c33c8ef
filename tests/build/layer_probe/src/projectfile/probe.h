#include "sockettool/ui/probe.h"
