#pragma once
// A component kept across scene loads like Singleton, without its wake-up hook; an object made
// for it is named after its type.
#include "Framework/Scripts/Common/DesignPattern/SingletonLookup.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

template <class T>
class SingletonMultiScene : public scene::Component {
 public:
  static T& Instance() { return FindOrCreateInstance(HeldInstance<T>(), core::TypeName<T>()); }

 protected:
  void Awake() override { ClaimPersistentInstance(HeldInstance<T>(), static_cast<T&>(*this)); }
};
