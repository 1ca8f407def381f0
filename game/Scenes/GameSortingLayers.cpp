/*
 * Registers the layer names that SortingLayers::Named is later asked for.
 */
#include "Scenes/GameSortingLayers.h"

#include "engine/render/SortingLayer.h"

void RegisterGameSortingLayers() {
  render::SortingLayers::Register({"Background", "Default", "Effect", "Unit", "Projectile", "UI", "Popup"});
}
