#pragma once
// The damage numbers on screen: a flat list of popups, each a number at a world position that
// rises and fades by its template, drawn as world text every frame until its lifetime is over.
#include <string>
#include <vector>

#include "Gameplay/Scripts/Interface/Other/DamageNumber.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"

class DamageNumberPopups {
 public:
  struct Popup {
    DamageNumber look;
    float3 position;  // where it was spawned
    float value;
    std::string text;
    float age = 0.0f;

    // Where and how it is drawn at its age.
    float3 DrawnPosition() const;
    render::TextStyle DrawnStyle() const;
  };

  void Spawn(const DamageNumber& look, float3 position, float value);
  // Ages every popup by deltaTime and drops those past their lifetime.
  void Advance(float deltaTime);
  void Draw(render::Renderer& renderer) const;

  const std::vector<Popup>& Live() const { return _popups; }

 private:
  std::vector<Popup> _popups;
};
