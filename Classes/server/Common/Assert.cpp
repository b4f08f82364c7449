/*
 * Formats the failed check into a 1024-byte buffer, where snprintf cuts longer text, and leaves
 * printing and throwing to __show__.
 */
#include "server/Common/Assert.h"

#include <array>
#include <cstdio>

void __assert__(const char* file, unsigned line, const char* function, const char* expression) {
    std::array<char, 1024> text{};
    std::snprintf(text.data(), text.size(), "[%s][%u][%s][%s]\n", file, line, function, expression);
    __show__(text.data());
}

void __show__(const char* text) {
    std::printf("Assert:%s", text);
    throw 1;
}
