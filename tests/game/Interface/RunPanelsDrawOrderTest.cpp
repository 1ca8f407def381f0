// What a player sees when a run ends over a fight: the end panels lie over the damage numbers
// the last hits left, drawn through the same renderer, canvases and batching as the game's.
#include <gtest/gtest.h>

#include <algorithm>

#include "Gameplay/Scripts/Interface/Manager/UiManager.h"
#include "Gameplay/Scripts/Interface/Other/DamageNumberPopups.h"
#include "Scenes/RunScreens.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureBank.h"
#include "engine/render/VertexColor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiLayout.h"
#include "game/Services/ServicesFixture.h"
#include "support/RecordingBackend.h"

namespace {

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class RunPanelsDrawOrderTest : public servicestest::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    tween::Tweens::Attach(*app);
    BuildRunScreens({}, std::make_shared<const SkillDatas>(SkillDatas::Load(HH_DATA_DIR "/Skills/SkillDatas.json")));
    Frames(1);
    scene::GameObject::Find("LoadingCanvas")->SetActive(false);  // no chapter loads here
  }

  // Indices of the vertices of one colour, in the order the frame draws them.
  std::vector<std::size_t> Drawn(const SDL_Color& color) {
    std::vector<std::size_t> found;
    const auto& vertices = drawing.last.vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      if (SameColor(vertices[i].color, color)) found.push_back(i);
    }
    return found;
  }

  support::RecordingBackend drawing;
  render::TextureBank textures;
  render::FontLibrary fonts{HH_FONT_FILE, textures};
  render::Renderer renderer{drawing, textures, &fonts};
};

TEST_F(RunPanelsDrawOrderTest, EveryEndPanelIsDrawnOverADamageNumberUnderIt) {
  UiManager& manager = *UiManager::instance;
  for (const scene::Ref<scene::GameObject>* panel : {&manager.revivePanel, &manager.losePanel, &manager.winPanel}) {
    SCOPED_TRACE((*panel)->Name());
    (*panel)->SetActive(true);
    DamageNumberPopups numbers;
    const DamageNumber look;
    numbers.Spawn(look, renderer.MainCamera().position, 25.0f);
    numbers.Draw(renderer);
    ui::UiLayout layout;
    layout.Run({540.0f, 960.0f}, renderer.MainCamera());
    ui::UiBatcher().Submit(layout, renderer);
    renderer.Render();
    const ui::Image* shade = (*panel)->GetComponent<ui::Image>();
    ASSERT_NE(shade, nullptr);
    const std::vector<std::size_t> number = Drawn(render::ToVertexColor(look.style.outlineColor));
    const std::vector<std::size_t> panelShade = Drawn(render::ToVertexColor(shade->color));
    ASSERT_FALSE(number.empty());
    ASSERT_FALSE(panelShade.empty());
    EXPECT_LT(number.back(), panelShade.front()) << "the number is drawn first, the panel over it";
    (*panel)->SetActive(false);
  }
}

}  // namespace
