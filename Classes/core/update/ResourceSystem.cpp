/*
 * Reads a file whole into the caller's buffer, as bytes or as UTF-16 units, and ends it with two
 * NULs that the returned length leaves out.
 */
#include "core/update/ResourceSystem.h"

#include "engine/service/Files.h"

namespace {

template <class Char>
std::size_t terminate(std::vector<Char>& buffer) {
    // Taken before the buffer grows: three characters give a buffer of five and a result of 3.
    const std::size_t length = buffer.size();
    if (length > 0) buffer.resize(length + 2);
    return length;
}

}  // namespace

std::size_t ResourceSystem::LoadResource(const std::string& path, std::vector<char>& buffer) const {
    const std::string bytes = engine::Files::readPath(path).value_or("");
    buffer.assign(bytes.begin(), bytes.end());
    return terminate(buffer);
}

std::size_t ResourceSystem::LoadResourceUnicode(const std::string& path, std::vector<wchar_t>& buffer) const {
    buffer.clear();
    const std::string bytes = engine::Files::readPath(path).value_or("");
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    if (!bigEndian && !bytes.starts_with("\xFF\xFE")) return 0;

    // Starts behind the mark and needs both bytes of a unit, so an odd last byte is dropped. After
    // FF FE, the bytes 41 00 give 0x0041.
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        buffer.push_back(static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first));
    }
    return terminate(buffer);
}
