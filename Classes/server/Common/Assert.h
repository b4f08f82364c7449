// How the code shared with the game server checks its arguments: a failed check prints a line and throws the integer
// 1, which the checking function catches and turns into its failure value.
#pragma once

[[noreturn]] void __assert__(const char* file, unsigned line, const char* function, const char* expression);
[[noreturn]] void __show__(const char* text);

#define X_ASSERT(condition) ((condition) ? void() : __assert__(__FILE__, __LINE__, __func__, #condition))
