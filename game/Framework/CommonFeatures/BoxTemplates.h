#pragma once
// The box templates, each under "Prefabs/Boxes/" and its type name.
void RegisterBoxTemplates();
