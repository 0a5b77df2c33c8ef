// Compiled with borvane_core's include path only: it must not find Qt.
#include <QString>
int probe() { return QString("x").size(); }
