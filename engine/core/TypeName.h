#pragma once
// Readable C++ type names, for logs and for objects named after their component type.
#include <string>
#include <typeinfo>

namespace core {

// The demangled, namespace-qualified name ("scene::GameObject").
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace core
