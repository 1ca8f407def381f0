#pragma once
// Input-action documents: JSON holding a set's "name" and its "maps"; each map has "name",
// "actions" (each "name", "type" "Value" or "Button", "expectedControlType" "Vector2", "Axis" or
// "Button", optional "initialStateCheck") and "bindings" (each "path", "action", optional "name",
// "isComposite", "isPartOfComposite"). A composite binding has the path "2DVector" and is followed
// by its parts, named "up", "down", "left" and "right". "id" and "groups" are accepted and unused;
// processors, interactions and control schemes are refused rather than ignored.
//
// Without "initialStateCheck", a "Value" action checks the initial state and a "Button" does not.
// Errors throw InputFileError naming the document and the field, e.g.
// "Controls.inputactions: maps[0].bindings[2].path: unknown control '<Keyboard>/ww'".
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputDevices.h"

#include <filesystem>
#include <string_view>

namespace input {

InputActionAsset ParseInputActions(std::string_view json, std::string_view documentName,
                                   const InputDevices& devices = InputDevices::Shared());

// Reads the file; the error messages name it by its file name.
InputActionAsset LoadInputActions(const std::filesystem::path& file,
                                  const InputDevices& devices = InputDevices::Shared());

}  // namespace input
