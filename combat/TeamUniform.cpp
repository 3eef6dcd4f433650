/*
 * Chooses a colour from the side number and stores it on the figure's Uniform, adding that
 * component first when none exists.
 */
#include "combat/TeamUniform.h"

#include "engine/GameObject.h"
#include "kit/Uniform.h"

void wearTeamUniform(iw::GameObject& figure, int side) {
  constexpr iw::Color kPlayersTeam{0.15f, 0.35f, 0.85f, 1.0f};
  constexpr iw::Color kEnemies{0.8f, 0.15f, 0.1f, 1.0f};
  auto* uniform = figure.getComponent<iw::kit::Uniform>();
  if (!uniform) uniform = &figure.addComponent<iw::kit::Uniform>();
  uniform->color = side == 1 ? kPlayersTeam : kEnemies;
}
