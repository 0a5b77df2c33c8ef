#include "kit/kit.h"
#include <QString>
