#pragma once
// A lower folder's header that reaches up into the folder built on it: the cycle check must name both.
#include "upper/Upper.h"
