// A result view that reaches into the application: the GUI layer check must name this include.
#include "app/shell.h"
