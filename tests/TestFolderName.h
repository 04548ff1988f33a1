// The name of the current test's own folder. A parameterised test's names hold a '/' ("Cases/Suite", "Test/0"); taken
// as they are, they would make a folder inside a folder, and removing the inner one would leave the outer behind.
#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace testsupport {

inline std::string CurrentTestFolderName(const std::string& prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + test->test_suite_name() + "_" + test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

} // namespace testsupport
