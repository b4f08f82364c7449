// What the benchmarks measure with, beyond the library's own clock.
#pragma once

#include <chrono>
#include <cstddef>

double secondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The calls of operator new on this thread so far.
std::size_t allocationCount();
