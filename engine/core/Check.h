#pragma once
#include <source_location>
#include <string_view>

namespace engine {

// Stops the program, saying what broke and where: for a fault of the code itself, where going on
// would give a silently wrong answer. Bad input never comes here; its readers report it and go on.
[[noreturn]] void BrokenInvariant(std::string_view what, std::source_location where = std::source_location::current());

// Cheap enough to stay on in every build: one branch, and `what` should be a literal.
inline void Check(bool holds, std::string_view what, std::source_location where = std::source_location::current()) {
    if (!holds) [[unlikely]]
        BrokenInvariant(what, where);
}

}  // namespace engine
