/*
 * Builds the input actions from the embedded document and binds the movement action.
 */
#include "Others/Input/Controls.h"

#include "embedded/ControlsDocument.h"
#include "engine/input/InputActionDocument.h"

Controls::MainControlActions::MainControlActions(input::InputActionMap& map)
    : Movement(map.GetAction("Movement")), _map(&map) {}

// The asset is declared first, so it exists before the map is looked up in it.
Controls::Controls(input::InputDevices& devices)
    : _asset(input::ParseInputActions(ControlsDocument, "Controls.inputactions", devices)),
      _mainControl(_asset.GetActionMap("Main Control")) {}
