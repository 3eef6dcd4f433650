// Beside upper/ on its line of the order, so it may not include it, though no circle comes of it.
#include "upper/Upper.h"
