// Baking the five later weapons: each shipped holder starts at level 0 with row 0 copied,
// following the player, with its whole table beside it; bad tables fail naming file and field.
#include <gtest/gtest.h>

#include <string>

#include "Gameplay/Scripts/Components/BananaBoomerangHolderProperties.h"
#include "Gameplay/Scripts/Components/BananaBoomerangProperties.h"
#include "Gameplay/Scripts/Components/CornRocketHolderProperties.h"
#include "Gameplay/Scripts/Components/CornRocketProperties.h"
#include "Gameplay/Scripts/Components/ForceFieldProperties.h"
#include "Gameplay/Scripts/Components/LeafKunaiHolderProperties.h"
#include "Gameplay/Scripts/Components/LeafKunaiProperties.h"
#include "Gameplay/Scripts/Components/TomatoBombHolderProperties.h"
#include "Gameplay/Scripts/Components/TomatoBombProperties.h"
#include "Gameplay/Scripts/Components/WeaponLevelDatas.h"
#include "Gameplay/Scripts/Tags/FollowPlayerTag.h"
#include "engine/ecs/BakeContext.h"
#include "engine/ecs/Tags.h"
#include "engine/physics/PhysicsCollider.h"
#include "tests/game/Weapons/WeaponBaking.h"

namespace {

// Loads the holders of five weapons from the data folder, then bakes small holders written as JSON
// text, checking what a bake leaves in the world and how it refuses bad data. The first test gets
// its entities through Template and hands them to two templated checks, one for a holder and one
// for the projectile it refers to. The second builds object text with Table and a lambda and reads
// the outcome from BakeFailure, where an empty message means success. Both need the bakers that
// the base fixture's SetUp registers.
class WeaponBakingTest : public WeaponBaking {
 protected:
  // The context is a temporary, but the entity belongs to the fixture's world, so it stays usable
  // after this returns.
  ecs::Entity Template(const std::string& path) { return ecs::BakeContext(world, HH_DATA_DIR).GetTemplate(path); }

  // The holder's level, whether its component holds row 0, and how many rows sit beside it.
  template <class TProperties, class TLevelData>
  void ExpectFreshHolder(ecs::Entity holder) {
    const TProperties& properties = world.GetComponent<TProperties>(holder);
    const auto& rows = *world.GetComponent<TLevelData>(holder).skillData;
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(properties.level, 0);
    // Copying row 0 over a copy of the baked properties must change nothing, which shows that
    // whatever CopyRow writes already held row 0's values. Fields it leaves alone compare equal to
    // themselves here.
    TProperties expected = properties;
    expected.CopyRow(rows[0]);
    EXPECT_EQ(expected, properties);
    // Compared with the row directly, since the check above would also pass if CopyRow wrote
    // nothing.
    EXPECT_EQ(properties.damage, rows[0].damage);
    EXPECT_TRUE(world.GetComponent<FollowPlayerTag>(holder).followEntity.IsNull());
  }
  // With `trigger` true the template needs a collider that is a trigger and collides with bit 1
  // alone (mask 2). With false, missing any one of the three is enough, so a template with no
  // collider passes too.
  template <class TProjectile>
  void ExpectProjectileTemplate(ecs::Entity projectile, bool trigger) {
    EXPECT_TRUE(world.HasComponent<ecs::Prefab>(projectile));
    EXPECT_EQ(world.GetComponent<TProjectile>(projectile), TProjectile{});
    const auto* collider = world.TryGetComponent<physics::PhysicsCollider>(projectile);
    EXPECT_EQ(collider != nullptr && collider->IsTrigger() && collider->filter.collidesWith == 1u << 1, trigger);
  }

};

TEST_F(WeaponBakingTest, EveryShippedWeaponStartsAtLevelZeroWithRowZeroAndItsTemplates) {
  const ecs::Entity tomato = Template("Prefabs/Skills/TomatoBombHolder");
  ExpectFreshHolder<TomatoBombHolderProperties, TomatoBombHolderLevelData>(tomato);
  const auto& tomatoHolder = world.GetComponent<TomatoBombHolderProperties>(tomato);
  ExpectProjectileTemplate<TomatoBombProperties>(tomatoHolder.tomatoPrefab, true);
  EXPECT_TRUE(world.HasComponent<ecs::Prefab>(tomatoHolder.explosionEffect));
  // ExpectFreshHolder cannot notice a wrong value in a field that CopyRow does not write, so these
  // two are checked by themselves.
  EXPECT_EQ(tomatoHolder.countTime, 0.0f);
  EXPECT_TRUE(tomatoHolder.targetSource.IsEmpty());

  const ecs::Entity corn = Template("Prefabs/Skills/CornRocketHolder");
  ExpectFreshHolder<CornRocketHolderProperties, CornRocketHolderLevelData>(corn);
  const auto& cornHolder = world.GetComponent<CornRocketHolderProperties>(corn);
  ExpectProjectileTemplate<CornRocketProperties>(cornHolder.cornPrefab, false);
  EXPECT_NE(cornHolder.explosionEffect, tomatoHolder.explosionEffect) << "each blast has its own look";

  const ecs::Entity banana = Template("Prefabs/Skills/BananaBoomerangHolder");
  ExpectFreshHolder<BananaBoomerangHolderProperties, BananaBoomerangHolderLevelData>(banana);
  ExpectProjectileTemplate<BananaBoomerangProperties>(
      world.GetComponent<BananaBoomerangHolderProperties>(banana).bananaPrefab, true);

  const ecs::Entity leaf = Template("Prefabs/Skills/LeafKunaiHolder");
  ExpectFreshHolder<LeafKunaiHolderProperties, LeafKunaiHolderLevelData>(leaf);
  ExpectProjectileTemplate<LeafKunaiProperties>(world.GetComponent<LeafKunaiHolderProperties>(leaf).leafPrefab, true);

  const ecs::Entity field = Template("Prefabs/Skills/ForceField");
  ExpectFreshHolder<ForceFieldProperties, ForceFieldLevelData>(field);
  // The force field refers to no projectile template here; the collider is looked for on the
  // holder itself.
  EXPECT_TRUE(world.GetComponent<physics::PhysicsCollider>(field).IsTrigger());
}

// Repeats one row as a JSON array: two rows of {r} give [ {r}, {r} ]. The comma goes before each
// row but the first, as JSON allows none at the end.
std::string Table(int rows, const std::string& row) {
  std::string table;
  for (int i = 0; i < rows; ++i) table += (i == 0 ? "" : ", ") + row;
  return "[ " + table + " ]";
}

TEST_F(WeaponBakingTest, ABadTableFailsNamingTheFileAndTheField) {
  // The raw string runs over a line break, which falls between two members and so is only JSON
  // whitespace.
  const std::string tomato = R"("tomato": "Prefabs/Skills/TomatoBomb", "upgradeTomato": "Prefabs/Skills/TomatoBomb",
      "explosionEffect": "Prefabs/Skills/TomatoExplosion")";
  const std::string banana = R"("banana": "Prefabs/Skills/BananaBoomerang", "upgradeBanana": "Prefabs/Skills/BananaBoomerang")";
  const std::string leaf = R"("leaf": "Prefabs/Skills/LeafKunai", "upgradeLeaf": "Prefabs/Skills/LeafKunai")";
  // The comma is left out when there are no templates: ForceField gives { "name": "Holder",
  // "ForceField": { "skillData": [...] } }.
  const auto holder = [](const char* key, const std::string& templates, const std::string& table) {
    return std::string(R"({ "name": "Holder", ")") + key + R"(": { )" + templates + (templates.empty() ? "" : ", ") +
           R"("skillData": )" + table + " } }";
  };
  // The cases sit on both sides of the limits: 4 rows fail while 5 and 6 bake, flySpeed 60 bakes
  // while 0 and 61 fail, addHit 15 bakes while 16 fails. The "pierce" case has its other values in
  // range, so the extra key alone must be refused.
  const struct {
    std::string object;
    const char* field;  // empty: bakes
  } cases[] = {
      {holder("TomatoBombHolder", tomato, Table(4, R"({ "damage": 1, "projectile": 1, "explosionRange": 1 })")), "skillData"},
      {holder("TomatoBombHolder", tomato, Table(5, R"({ "damage": -1, "projectile": 1, "explosionRange": 1 })")), "damage"},
      {holder("BananaBoomerangHolder", banana, Table(5, R"({ "damage": 1, "projectile": 1, "flySpeed": 0 })")), "flySpeed"},
      {holder("BananaBoomerangHolder", banana, Table(5, R"({ "damage": 1, "projectile": 1, "flySpeed": 61 })")), "flySpeed"},
      {holder("BananaBoomerangHolder", banana, Table(5, R"({ "damage": 1, "projectile": 1, "flySpeed": 60 })")), ""},
      {holder("LeafKunaiHolder", leaf, Table(5, R"({ "damage": 1, "projectile": 1, "addHit": 16 })")), "addHit"},
      {holder("LeafKunaiHolder", leaf, Table(6, R"({ "damage": 1, "projectile": 1, "addHit": 15 })")), ""},
      {holder("LeafKunaiHolder", leaf, Table(5, R"({ "damage": 1, "projectile": 1, "addHit": 1, "pierce": 2 })")),
       "pierce"},
      {holder("ForceField", "", Table(3, R"({ "damage": 1, "size": 1 })")), "skillData"},
      {holder("ForceField", "", Table(5, R"({ "damage": 1, "size": -1 })")), "size"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    // The object comes from memory; the file name is only the label the message has to repeat.
    const std::string failure = BakeFailure(c.object, "holder.json");
    if (std::string(c.field).empty()) {
      // Comparing the text instead of testing for emptiness prints the reason when a good table is
      // refused.
      EXPECT_EQ(failure, "");
      continue;
    }
    EXPECT_NE(failure.find("holder.json"), std::string::npos) << failure;
    EXPECT_NE(failure.find(c.field), std::string::npos) << failure;
  }
}

}  // namespace
