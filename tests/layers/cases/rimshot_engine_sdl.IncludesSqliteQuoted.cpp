// refused: SQLite is used only by engine/prefs/private/
#include "sqlite3.h"
