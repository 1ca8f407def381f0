#pragma once
// A plain object (not a component) with one instance in the current context, made on first use.
#include "engine/core/Context.h"

template <class T>
class SingletonClass {
 public:
  static T& Instance() { return core::Context::Current().Get<T>(); }
};
