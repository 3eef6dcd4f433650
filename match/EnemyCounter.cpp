#include "match/EnemyCounter.h"

iw::Handle<EnemyCounter> EnemyCounter::instance;
