#pragma once
// Readable names of C++ types for messages, dumps and singleton objects.
#include <string>
#include <typeinfo>

namespace platform {

// The demangled name of a type ("ns::Foo"), or the raw name if demangling fails.
std::string DemangledName(const std::type_info& type);

// The name in dotted form ("ns.Foo"), as the game names singleton objects.
std::string DottedName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
    return DemangledName(typeid(T));
}

}  // namespace platform
