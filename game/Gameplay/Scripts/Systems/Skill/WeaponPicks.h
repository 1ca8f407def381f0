#pragma once
// What a pick needs to know of each weapon: its component and level table, the highest level a
// pick sets, its template slot, whether its first copy is placed on the player (the others keep
// their template's transform until the follow system brings them), and the systems its first
// pick switches on.
#include <cstdint>

#include "Gameplay/Scripts/Components/BananaBoomerangHolderProperties.h"
#include "Gameplay/Scripts/Components/CornRocketHolderProperties.h"
#include "Gameplay/Scripts/Components/DataHolder.h"
#include "Gameplay/Scripts/Components/ForceFieldProperties.h"
#include "Gameplay/Scripts/Components/KniveHolderLevelData.h"
#include "Gameplay/Scripts/Components/KniveHolderProperties.h"
#include "Gameplay/Scripts/Components/LeafKunaiHolderProperties.h"
#include "Gameplay/Scripts/Components/TomatoBombHolderProperties.h"
#include "Gameplay/Scripts/Components/WeaponLevelDatas.h"
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangSystem.h"
#include "Gameplay/Scripts/Systems/Skill/CornRocketHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/CornRocketSystem.h"
#include "Gameplay/Scripts/Systems/Skill/ForceFieldSystem.h"
#include "Gameplay/Scripts/Systems/Skill/LeafKunaiHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/LeafKunaiSystem.h"
#include "Gameplay/Scripts/Systems/Skill/TomatoBombHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/TomatoBombSystem.h"
#include "engine/ecs/World.h"

namespace weapon_picks {

// The systems a first pick switches on; they stay on for the rest of the run.
template <class... TSystems>
struct SwitchOn {
  static void In(ecs::World& world) {
    (world.GetExistingSystem<TSystems>().SetEnabled(true), ...);
  }
};

template <class TProperties, class TLevelData, ecs::Entity DataHolder::*TSlot, bool TAtPlayer, class TSystems>
struct Weapon {
  using Properties = TProperties;
  using LevelData = TLevelData;
  static constexpr int32_t MAX_LEVEL = 4;
  static constexpr ecs::Entity DataHolder::*SLOT = TSlot;
  static constexpr bool PLACED_AT_PLAYER = TAtPlayer;
  using Systems = TSystems;
};

// The knife ring's systems are never off.
struct Knive : Weapon<KniveHolderProperties, KniveHolderLevelData, &DataHolder::KniveSkill, false, SwitchOn<>> {
  static constexpr int32_t MAX_LEVEL = KniveHolderProperties::SWAP_LEVEL;
};
using Tomato = Weapon<TomatoBombHolderProperties, TomatoBombHolderLevelData, &DataHolder::TomatoSkill, true,
                      SwitchOn<TomatoBombHolderSystem, TomatoBombSystem>>;
using Banana = Weapon<BananaBoomerangHolderProperties, BananaBoomerangHolderLevelData, &DataHolder::BananaSkill, true,
                      SwitchOn<BananaBoomerangHolderSystem, BananaBoomerangSystem>>;
using Leaf = Weapon<LeafKunaiHolderProperties, LeafKunaiHolderLevelData, &DataHolder::LeafSkill, true,
                    SwitchOn<LeafKunaiHolderSystem, LeafKunaiSystem>>;
using Force = Weapon<ForceFieldProperties, ForceFieldLevelData, &DataHolder::ForceSkill, false,
                     SwitchOn<ForceFieldSystem>>;
using Corn = Weapon<CornRocketHolderProperties, CornRocketHolderLevelData, &DataHolder::CornSkill, false,
                    SwitchOn<CornRocketHolderSystem, CornRocketSystem>>;

}  // namespace weapon_picks
