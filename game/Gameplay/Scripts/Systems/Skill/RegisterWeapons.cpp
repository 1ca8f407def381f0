// The six weapons. All but the knife ring's systems start switched off; run control's picks
// (Systems/Base/GameControlSystemSkills.cpp) switch them on.
//   Files    Authoring/Skill/*, Components/ (the weapon's name, *SkillData, VolleyState,
//            WeaponLevelData*), Aspects/ (the weapon's name, HolderAspect), Systems/Skill/*
//   Systems  KniveHolderSystem            simulation group           begin-simulation buffer
//            KniveSystem                  fixed step, after physics  begin-simulation buffer
//            TomatoBombHolderSystem, CornRocketHolderSystem, BananaBoomerangHolderSystem,
//            LeafKunaiHolderSystem        simulation group, main     begin-simulation buffer
//            TomatoBombSystem, CornRocketSystem, BananaBoomerangSystem, ForceFieldSystem,
//            LeafKunaiSystem              simulation group           end-simulation buffer
//   Tests    tests/game/Weapons, tests/game/Run/WeaponPicksTest.cpp
//
// A new weapon, beside its own files above, touches these shared ones:
//   Gameplay/Datas/SkillType.h, SkillType.cpp        its skill and the name the data files use
//   data/Skills/SkillDatas.json                      its offer: name, icon, texts
//   Components/DataHolder.h, Authoring/GameControlAuthoring.h, .cpp
//                                                    its level table, read into the data holder
//   Components/WeaponLevelDatas.h                    its level data type
//   Systems/Skill/WeaponPicks.h                      its pick: holder, levels, systems it switches on
//   Systems/RunControl.h, Systems/Base/GameControlSystem.h, GameControlSystemSkills.cpp
//                                                    run control's Update operation for it, on the
//                                                    seam the skill choice calls it through
//   Interface/Skill/SkillOperations.cpp              the offer's pick calling that operation
//   this file                                        its systems and bakers
//   Report/ScriptedPicks.h                           the name a script presses
//   data/Scenes/Chapter0.json, Tests/Sturdy.json     its level table in the chapters' run control
//   data/Prefabs/Skills/, data/Sprites/weapons.sprites, ui_icons.sprites
//                                                    its templates, its art, its offer's icon
//   game/README.md                                   its glossary line
//   tests/game/Run/WeaponPicksTest.cpp, tests/e2e/AllWeaponsPicks.input
//                                                    its pick in the whole-world and whole-run tests
#include "Gameplay/Scripts/Systems/Skill/RegisterWeapons.h"

#include "Gameplay/Scripts/Authoring/Skill/BananaBoomerangHolderAuthoring.h"
#include "Gameplay/Scripts/Authoring/Skill/ChapterSceneCheck.h"
#include "Gameplay/Scripts/Authoring/Skill/CornRocketHolderAuthoring.h"
#include "Gameplay/Scripts/Authoring/Skill/ForceFieldAuthoring.h"
#include "Gameplay/Scripts/Authoring/Skill/KniveAuthoring.h"
#include "Gameplay/Scripts/Authoring/Skill/KniveHolderAuthoring.h"
#include "Gameplay/Scripts/Authoring/Skill/LeafKunaiHolderAuthoring.h"
#include "Gameplay/Scripts/Authoring/Skill/ProjectileAuthoring.h"
#include "Gameplay/Scripts/Authoring/Skill/TomatoBombHolderAuthoring.h"
#include "Gameplay/Scripts/Components/BananaBoomerangProperties.h"
#include "Gameplay/Scripts/Components/CornRocketProperties.h"
#include "Gameplay/Scripts/Components/LeafKunaiProperties.h"
#include "Gameplay/Scripts/Components/TomatoBombProperties.h"
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangSystem.h"
#include "Gameplay/Scripts/Systems/Skill/CornRocketHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/CornRocketSystem.h"
#include "Gameplay/Scripts/Systems/Skill/ForceFieldSystem.h"
#include "Gameplay/Scripts/Systems/Skill/KniveHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/KniveSystem.h"
#include "Gameplay/Scripts/Systems/Skill/LeafKunaiHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/LeafKunaiSystem.h"
#include "Gameplay/Scripts/Systems/Skill/TomatoBombHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/TomatoBombSystem.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/SystemRegistry.h"

void RegisterWeapons() {
  ecs::SystemRegistry& systems = ecs::SystemRegistry::Instance();
  systems.Add<KniveHolderSystem>();
  systems.Add<KniveSystem>();
  systems.Add<TomatoBombHolderSystem>();
  systems.Add<TomatoBombSystem>();
  systems.Add<CornRocketHolderSystem>();
  systems.Add<CornRocketSystem>();
  systems.Add<BananaBoomerangHolderSystem>();
  systems.Add<BananaBoomerangSystem>();
  systems.Add<ForceFieldSystem>();
  systems.Add<LeafKunaiHolderSystem>();
  systems.Add<LeafKunaiSystem>();

  ecs::BakerRegistry& bakers = ecs::BakerRegistry::Instance();
  bakers.Add<KniveHolderBaker>("KniveHolder");
  bakers.Add<KniveBaker>("Knive");
  bakers.Add<TomatoBombHolderBaker>("TomatoBombHolder");
  bakers.Add<ProjectileBaker<TomatoBombProperties>>("TomatoBomb");
  bakers.Add<CornRocketHolderBaker>("CornRocketHolder");
  bakers.Add<ProjectileBaker<CornRocketProperties>>("CornRocket");
  bakers.Add<BananaBoomerangHolderBaker>("BananaBoomerangHolder");
  bakers.Add<ProjectileBaker<BananaBoomerangProperties>>("BananaBoomerang");
  bakers.Add<ForceFieldBaker>("ForceField");
  bakers.Add<LeafKunaiHolderBaker>("LeafKunaiHolder");
  bakers.Add<ProjectileBaker<LeafKunaiProperties>>("LeafKunai");
  ecs::SceneLoader::AddSceneCheck("KniveHolder", &ChapterSceneCheck::RequireKniveHolder);
}
