#pragma once
#include <string_view>

namespace engine {

// Stops the program, saying what broke and where: for a fault of the code itself, where going on
// would give a silently wrong answer. Bad input never comes here; its readers report it and go on.
// The place is the caller's, from the builtins GCC and Clang share (std::source_location is missing
// where Clang 14 meets libstdc++ 12).
[[noreturn]] void BrokenInvariant(std::string_view what, const char* file = __builtin_FILE(),
                                  unsigned line = __builtin_LINE());

// Cheap enough to stay on in every build: one branch, and `what` should be a literal.
inline void Check(bool holds, std::string_view what, const char* file = __builtin_FILE(),
                  unsigned line = __builtin_LINE()) {
    if (!holds) [[unlikely]]
        BrokenInvariant(what, file, line);
}

}  // namespace engine
