#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void BrokenInvariant(std::string_view what, std::source_location where) {
    // Straight to standard error: a log sink set by a test or a tool must not swallow the last word.
    std::fprintf(stderr, "%s:%u: broken invariant: %.*s\n", where.file_name(), static_cast<unsigned>(where.line()),
                 static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
