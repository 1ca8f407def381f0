#pragma once
// The level tables of the five weapons besides the knife ring.
#include "Gameplay/Scripts/Components/BananaSkillData.h"
#include "Gameplay/Scripts/Components/CornSkillData.h"
#include "Gameplay/Scripts/Components/ForceFieldData.h"
#include "Gameplay/Scripts/Components/LeafSkillData.h"
#include "Gameplay/Scripts/Components/TomatoSkillData.h"
#include "Gameplay/Scripts/Components/WeaponLevelData.h"

using TomatoBombHolderLevelData = WeaponLevelData<TomatoSkillData>;
using CornRocketHolderLevelData = WeaponLevelData<CornSkillData>;
using BananaBoomerangHolderLevelData = WeaponLevelData<BananaSkillData>;
using LeafKunaiHolderLevelData = WeaponLevelData<LeafSkillData>;
using ForceFieldLevelData = WeaponLevelData<ForceFieldData>;
