/*
 * Checks the bounded string helpers on good and bad arguments, by their return values and by the
 * memory around the field.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/Common/XStdio.h"

namespace {

using namespace std::string_literals;

TEST(XStdio, ACopyStaysInsideItsField) {
    const struct {
        const char* source;
        int size;
        std::string expected;
    } cases[] = {{"abcdef", 4, "#abc\0#"s}, {"a", 4, "#a\0\0\0#"s}, {"abc", 0, "######"}};
    for (const auto& [source, size, expected] : cases) {
        std::string memory = "######";
        EXPECT_EQ(XStdio::Strcpy_s(&memory[1], source, size), &memory[1]);
        EXPECT_EQ(memory, expected);
    }
}

TEST(XStdio, ABadArgumentIsPrintedAndChangesNothing) {
    std::string field = "kept";
    testing::internal::CaptureStdout();
    EXPECT_EQ(XStdio::Strcpy_s(field.data(), nullptr, 4), nullptr);
    EXPECT_EQ(XStdio::Strncpy(field.data(), "new", -1), nullptr);
    EXPECT_EQ(XStdio::Strlen(static_cast<const char*>(nullptr)), -1);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith("Assert:["));
    EXPECT_EQ(field, "kept");
}

}  // namespace
