// A bot file that reads the match's state from the game instead of the screen and tells scenes
// apart by the game's build list instead of their names: the include check must refuse both.
#include "app/bot/PeekingBot.h"

#include "match/GameStat.h"
#include "startup/GameScenes.h"
