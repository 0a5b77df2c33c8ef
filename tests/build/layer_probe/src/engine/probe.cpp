#include "projectfile/file_io.h"
