/*
 * Runs a table of names through Spaced and expects a space just where a lower case letter is
 * followed by a capital or a digit.
 */
#include "modes/shared/names.h"

#include <gtest/gtest.h>

namespace Shared {
namespace {

TEST(SpacedNameTest, AWordStartsWhereALowerCaseLetterEnds) {
    const struct {
        const char* name;
        const char* spaced;
    } cases[] = {
        {"TimCheese", "Tim Cheese"},
        {"Number67", "Number 67"},
        {"BrBrBrPatapim", "Br Br Br Patapim"},
        {"ABC", "ABC"},  // no lower case letter: nothing to split
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Spaced(c.name), c.spaced) << c.name;
}

}  // namespace
}  // namespace Shared
