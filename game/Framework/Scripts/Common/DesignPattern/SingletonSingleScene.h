#pragma once
// A component with one instance per scene, found or made on first use; nothing is kept across
// scene loads, so the next scene finds its own copy or gets a new one.
#include "Framework/Scripts/Common/DesignPattern/SingletonLookup.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

template <class T>
class SingletonSingleScene : public scene::Component {
 public:
  static T& Instance() { return FindOrCreateInstance(HeldInstance<T>(), core::TypeName<T>()); }
};
