#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void BrokenInvariant(std::string_view what, const char* file, unsigned line) {
    // Straight to standard error: a log sink set by a test or a tool must not swallow the last word.
    std::fprintf(stderr, "%s:%u: broken invariant: %.*s\n", file, line, static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
