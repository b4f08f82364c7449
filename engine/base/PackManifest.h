// The manifest of a content pack: each of its files, by its path under phone/, with a digest of its bytes. The pack
// tool writes it, and a host checks the pack against it before the game reads any of it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PackManifest {
public:
    PackManifest() = delete;

    // Beside the files, in phone/.
    static constexpr const char* kFile = "manifest.txt";

    static std::string digest(std::string_view bytes);
    // One line a file, in the order of the paths: its digest, a space and its path.
    static std::string text(const std::map<std::string, std::string>& digestByPath);
    // The digests by path that such a text lists.
    static std::map<std::string, std::string> read(std::string_view text);

    // What is wrong with the pack in `phone`, such as "phone/a.png is damaged", for the first file that is missing or
    // differs from the manifest, or that the manifest does not list. A manifest that is empty, can't be read or is not
    // one that the pack tool wrote is damage too. The files under `unchecked`, a folder of phone/, may differ: those
    // are checked as they are read.
    static std::optional<std::string> findFault(const std::string& phone, std::string_view unchecked);
};

}  // namespace engine
