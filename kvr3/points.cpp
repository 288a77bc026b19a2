// Solver module (not built yet: returns to the menu at once).
#include "kvr3/kvr3.h"

int points() { return 0; }
