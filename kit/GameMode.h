#pragma once
// Which mode a match is: the player's choice as the profile stores it ("SelectMode", by these
// numbers). The kit plays its reports by it and the game decides its set-up by it; the kit cannot
// include game headers, so the one type lives here.
namespace iw::kit {

enum class GameMode { Waves = 0, Story = 1, TeamBattle = 2 };

}  // namespace iw::kit
