#pragma once
// A lower folder's header that reaches up into the folder built on it: against the order, and a
// circle with that folder.
#include "upper/Upper.h"
