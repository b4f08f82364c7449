// Takes libFuzzer's place in a test build: feeds each file on the command line to the fuzz target.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <span>
#include <vector>

#include "engine/service/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" [[gnu::weak]] int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    for (const char* path : std::span(argv + 1, argv + argc)) {
        const auto input = engine::Files::readPath(path);
        std::cout << (input ? "Replaying " : "Can't read ") << path << std::endl;
        if (!input) return EXIT_FAILURE;
        // In a block of exactly its size, so that reading past the end is caught.
        const std::vector<std::uint8_t> bytes(input->begin(), input->end());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
}
