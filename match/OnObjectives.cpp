#include "match/OnObjectives.h"

iw::Handle<OnObjectives> OnObjectives::instance;
