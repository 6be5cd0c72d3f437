/*
 * Turns type_info names into readable text: the C++ ABI demangles them, then DottedName rewrites
 * each scope mark as a dot.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, so the pointer must release it with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string DottedName(const std::type_info& type) {
    std::string name = DemangledName(type);
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            // Skips the second colon of the pair.
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

}  // namespace platform
