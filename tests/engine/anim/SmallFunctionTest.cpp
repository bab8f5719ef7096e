#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/anim/SmallFunction.h"

namespace engine {
namespace {

using Function = SmallFunction<int(int), 32>;

// Whether a callable is kept in place or on the heap, copies call alike and every capture is let
// go exactly once: a shared count tells both a leak and a double free.
template <std::size_t Padding>
void CopiesMovesAndLetsGo() {
    auto held = std::make_shared<int>(5);
    {
        std::array<char, Padding> padding{};
        Function add = [held, padding](int x) { return x + *held + padding[0]; };
        Function copy = add;
        Function moved = std::move(copy);
        Function assigned;
        EXPECT_FALSE(assigned);
        assigned = moved;
        EXPECT_EQ(add(1), 6);
        EXPECT_EQ(moved(2), 7);
        EXPECT_EQ(assigned(3), 8);
        EXPECT_EQ(held.use_count(), 4);
        assigned = nullptr;
        EXPECT_FALSE(assigned);
        EXPECT_EQ(held.use_count(), 3);
    }
    EXPECT_EQ(held.use_count(), 1);
}

TEST(SmallFunctionTest, AClosureThatFitsIsKeptInPlace) { CopiesMovesAndLetsGo<8>(); }
TEST(SmallFunctionTest, ALargerClosureIsKeptOnTheHeap) { CopiesMovesAndLetsGo<200>(); }

}  // namespace
}  // namespace engine
