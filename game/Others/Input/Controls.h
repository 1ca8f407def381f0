#pragma once
// The movement controls: the input-action set "Controls" built from the document carried inside
// the program, with its map "Main Control" and action "Movement" looked up once.
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDevices.h"

class Controls {
 public:
  class MainControlActions {
   public:
    explicit MainControlActions(input::InputActionMap& map);
    input::InputActionMap& Get() const { return *_map; }
    bool enabled() const { return _map->IsEnabled(); }
    void Enable() { _map->Enable(); }
    void Disable() { _map->Disable(); }

    input::InputAction& Movement;

   private:
    input::InputActionMap* _map;
  };

  // Throws when the document lacks the map or the action.
  explicit Controls(input::InputDevices& devices = input::InputDevices::Shared());
  Controls(const Controls&) = delete;
  Controls& operator=(const Controls&) = delete;

  input::InputActionAsset& asset() { return _asset; }
  void Enable() { _asset.Enable(); }
  void Disable() { _asset.Disable(); }
  MainControlActions& MainControl() { return _mainControl; }

 private:
  input::InputActionAsset _asset;
  MainControlActions _mainControl;
};
