#pragma once
// A plain object (not a component) with one instance, made on first use.
template <class T>
class SingletonClass {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};
