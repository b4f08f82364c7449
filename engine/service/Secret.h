// Seals short secrets for storage with a key that belongs to this installation. The key is made on first use, in a
// file of the writable directory that only the user can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Secret {
public:
    Secret() = delete;

    // Printable text; nothing when the key can't be kept.
    static std::optional<std::string> seal(std::string_view secret);

    // Nothing for a text that is damaged or was sealed with another key.
    static std::optional<std::string> unseal(std::string_view sealed);
};

}  // namespace engine
