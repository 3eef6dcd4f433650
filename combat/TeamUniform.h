#pragma once
// What the two sides wear, so that anyone looking can tell them apart: the player's team (side 1)
// in blue, its enemies in red.
namespace iw {
class GameObject;
}

// Dresses `figure` in the uniform of `side` (1: the player's team; any other value: the enemy).
void wearTeamUniform(iw::GameObject& figure, int side);
