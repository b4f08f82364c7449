// The texts that survive a restart, by key. They live in one file in the writable directory, which is read on first
// use and replaced atomically. Render thread only.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class UserStore {
public:
    UserStore() = delete;

    // Empty for a key that was never written.
    static std::string get(std::string_view key);
    static void set(std::string_view key, std::string_view value);

    // Writes what has changed. A failure is logged.
    static bool flush();

    // Forgets everything in memory, flushed or not; the next use reads the file again.
    static void reset();
};

}  // namespace engine
