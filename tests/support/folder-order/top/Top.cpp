// Above both, in no circle.
#include "lower/Lower.h"
#include "upper/Upper.h"
