// The HUD's counts as the game's font draws them on a 540x960 screen: long counts stay clear of
// the clock and of each other, and the whole HUD keeps to its top band, over which the field is
// measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Gameplay/Scripts/Interface/Manager/UiManager.h"
#include "Gameplay/Scripts/Systems/Base/CameraFollowSystem.h"
#include "Scenes/RunScreens.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextureBank.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "game/Services/ServicesFixture.h"

namespace {

struct Box {
  float2 min{1e9f};
  float2 max{-1e9f};
  bool Overlaps(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

class HudLayoutTest : public servicestest::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    BuildRunScreens({}, std::make_shared<const SkillDatas>(SkillDatas::Load(HH_DATA_DIR "/Skills/SkillDatas.json")));
    Frames(1);
    manager = UiManager::instance.Get();
    ASSERT_TRUE(fonts.Get(28, 0, false)) << "the game's font must open";
  }

  // Where the glyphs of `text` land on the screen: the union of its letters' quads.
  Box Drawn(ui::Text& text) {
    const ui::RectTransform& rect = *text.GetComponent<ui::RectTransform>();
    ui::GraphicContext context{rect.RectMin(), rect.RectMax(), 1.0f, glm::length(rect.LocalToScreen().y), &fonts, {}};
    ui::UiMesh mesh;
    mesh.SetTransform(rect.LocalToScreen());
    text.BuildMesh(mesh, context);
    Box box;
    for (const SDL_Vertex& v : mesh.Vertices()) {
      box.min = glm::min(box.min, float2(v.position.x, v.position.y));
      box.max = glm::max(box.max, float2(v.position.x, v.position.y));
    }
    return box;
  }

  UiManager* manager = nullptr;
  render::TextureBank textures;
  render::FontLibrary fonts{HH_FONT_FILE, textures};
  render::Camera camera;
  ui::UiLayout layout;
};

TEST_F(HudLayoutTest, LongCountsStayClearOfTheClockAndOfEachOther) {
  ASSERT_NE(manager, nullptr);
  manager->timeText->text = "10:00";
  manager->levelText->text = "99";
  for (const char* count : {"99999", "1234567"}) {
    SCOPED_TRACE(count);
    manager->enemyDeadText->text = count;
    manager->coinText->text = count;
    layout.Run({540.0f, 960.0f}, camera);
    const std::vector<std::pair<const char*, Box>> drawn = {{"clock", Drawn(*manager->timeText)},
                                                            {"kills", Drawn(*manager->enemyDeadText)},
                                                            {"coins", Drawn(*manager->coinText)},
                                                            {"level", Drawn(*manager->levelText)}};
    for (size_t i = 0; i < drawn.size(); ++i) {
      const Box& box = drawn[i].second;
      ASSERT_LT(box.min.x, box.max.x) << drawn[i].first << " draws";
      EXPECT_GE(box.min.x, 0.0f) << drawn[i].first;
      EXPECT_LE(box.max.x, 540.0f) << drawn[i].first;
      for (size_t j = i + 1; j < drawn.size(); ++j) {
        EXPECT_FALSE(box.Overlaps(drawn[j].second)) << drawn[i].first << " runs into " << drawn[j].first;
      }
    }
  }
}

TEST_F(HudLayoutTest, EverythingButTheBossWarningKeepsToTheTopBand) {
  ASSERT_NE(manager, nullptr);
  layout.Run({540.0f, 960.0f}, camera);
  const scene::GameObject& hud = manager->GetGameObject();
  ASSERT_GT(hud.ChildCount(), 0u);
  for (std::size_t i = 0; i < hud.ChildCount(); ++i) {
    const scene::GameObject& part = hud.Child(i);
    // The warning blinks over the field for a few seconds before each boss.
    if (part.Name() == "BossWarning") continue;
    const ui::RectTransform* rect = part.GetComponent<ui::RectTransform>();
    ASSERT_NE(rect, nullptr) << part.Name();
    const float bottom = std::max(rect->LocalToScreen().Apply(rect->RectMin()).y, rect->LocalToScreen().Apply(rect->RectMax()).y);
    EXPECT_LE(bottom, RUN_HUD_BAND_HEIGHT) << part.Name();
  }
}

// The warning blinks for three seconds before each boss while the crowd is thickest: the
// gardener (a unit high, a unit above the screen's middle where the camera keeps it, at 64
// pixels a unit) stays in sight below it.
TEST_F(HudLayoutTest, TheBossWarningLeavesTheGardenerInSight) {
  ASSERT_NE(manager, nullptr);
  manager->bossWarning->GetGameObject().SetActive(true);
  layout.Run({540.0f, 960.0f}, camera);
  constexpr float UNIT = 960.0f / 15.0f;
  const float gardenerY = 480.0f + CameraFollowSystem::OFFSET.y * UNIT;
  const Box gardener{{270.0f - UNIT / 2.0f, gardenerY - UNIT / 2.0f}, {270.0f + UNIT / 2.0f, gardenerY + UNIT / 2.0f}};
  const ui::RectTransform& sign = *manager->bossWarning->GetComponent<ui::RectTransform>();
  const float2 a = sign.LocalToScreen().Apply(sign.RectMin());
  const float2 b = sign.LocalToScreen().Apply(sign.RectMax());
  EXPECT_FALSE((Box{glm::min(a, b), glm::max(a, b)}.Overlaps(gardener))) << "the sign";
  ui::Text* line = manager->bossWarning->GetGameObject().GetComponentInChildren<ui::Text>();
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(Drawn(*line).Overlaps(gardener)) << "its line";
}

}  // namespace
