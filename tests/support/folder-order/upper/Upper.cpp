#include "upper/Upper.h"

#include "lower/Lower.h"
