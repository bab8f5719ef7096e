#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

// A parameterised case without a name generator is listed by its index (".../0"): a failure then
// names no case, and the index moves whenever its table changes.
TEST(TestNamesTest, EveryParameterisedCaseIsNamedByWhatItIs) {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (!test.value_param()) continue;
            const std::string name = test.name();
            const std::string caseName = name.substr(name.rfind('/') + 1);
            const bool onlyIndex =
                std::all_of(caseName.begin(), caseName.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
            EXPECT_FALSE(onlyIndex) << suite.name() << "." << name << " needs a name generator";
        }
    }
}
