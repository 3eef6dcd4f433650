// A bot file that reads the match's state from the game instead of the screen: the include check
// must refuse it.
#include "app/bot/PeekingBot.h"

#include "match/GameStat.h"
