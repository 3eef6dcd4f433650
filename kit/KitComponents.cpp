#include "kit/KitComponents.h"

#include "engine/ComponentRegistry.h"
#include "kit/BodyPart.h"
#include "kit/CharacterDamage.h"
#include "kit/DailyRewards.h"
#include "kit/EntranceAnimation.h"
#include "kit/Explosive.h"
#include "kit/FighterBrain.h"
#include "kit/FighterRegistry.h"
#include "kit/PlayerCharacter.h"
#include "kit/SquadLeader.h"
#include "kit/Weapon.h"
#include "kit/WaypointGroup.h"
#include "kit/WeaponInventory.h"

namespace iw::kit {

void registerKitComponents(ComponentRegistry& registry) {
  registry.add<EntranceAnimation>("EntranceAnimation");
  registry.add<SquadLeader>("SquadLeader");
  registry.add<SquadFollower>("SquadFollower");
  registry.add<DailyRewards>("DailyRewards");
  registry.add<CharacterDamage>("CharacterDamage");
  registry.add<BodyPart>("BodyPart");
  registry.add<FighterRegistry>("FighterRegistry");
  registry.add<Weapon>("Weapon");
  registry.add<WeaponInventory>("WeaponInventory");
  registry.add<PlayerCharacter>("PlayerCharacter");
  registry.add<FighterBrain>("FighterBrain");
  registry.add<WaypointGroup>("WaypointGroup");
  registry.add<Explosive>("Explosive");
}

}  // namespace iw::kit
