/*
 * Turns a type's mangled name into a readable one, freeing the demangler's malloc'd buffer and
 * falling back to the raw name on failure.
 */
#include "game/frame/ManagerBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string ClassNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}
