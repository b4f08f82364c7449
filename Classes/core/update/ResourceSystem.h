// Loads whole files by plain path, past the engine's search paths.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/Singleton.h"

class ResourceSystem : public Singleton<ResourceSystem> {
public:
    void Initial() {}
    void Release() {}

    // Both return the number of characters, after which the buffer holds two NULs. A missing or empty file gives 0
    // and an empty buffer.
    std::size_t LoadResource(const std::string& path, std::vector<char>& buffer) const;
    // The file must be UTF-16 with a byte-order mark.
    std::size_t LoadResourceUnicode(const std::string& path, std::vector<wchar_t>& buffer) const;

    template <class Char>
    void UnloadResource(std::vector<Char>& buffer) const {
        buffer = std::vector<Char>();
    }
};
