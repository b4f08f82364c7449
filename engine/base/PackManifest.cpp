#include "engine/base/PackManifest.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

namespace engine {
namespace {

// A hash without a key, which tells a damaged file: the pack guards against accidents, not against forgers.
using Digest = std::array<unsigned char, crypto_generichash_BYTES>;
// The pack is read on this many threads, so that checking it adds little to the start.
constexpr unsigned kMostThreads = 8;
constexpr std::size_t kPieceSize = 1 << 17;

struct Entry {
    std::string path;
    std::string digest;
};

std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string hexOf(const Digest& sum) {
    return fmt::format("{:02x}", fmt::join(sum, ""));
}

// The digest of a file, read a piece at a time into a buffer small enough to stay in the processor's cache; nothing
// when it can't be read.
std::optional<std::string> digestOfFile(const std::string& path, std::vector<unsigned char>& buffer) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES);
    ::ssize_t got = 0;
    while ((got = ::read(file, buffer.data(), buffer.size())) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        crypto_generichash_update(&state, buffer.data(), static_cast<unsigned long long>(got));
    }
    ::close(file);
    if (got < 0) return std::nullopt;
    Digest sum{};
    crypto_generichash_final(&state, sum.data(), sum.size());
    return hexOf(sum);
}

std::vector<Entry> readEntries(std::string_view text) {
    std::vector<Entry> entries;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const auto space = line.find(' ');
        if (space == std::string_view::npos) continue;
        entries.push_back({std::string(line.substr(space + 1)), std::string(line.substr(0, space))});
    }
    return entries;
}

// Which of the entries is the first whose file is missing or differs, and how.
std::optional<std::string> firstFault(const std::string& phone, const std::vector<Entry>& entries) {
    std::vector<std::optional<std::string>> faults(entries.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        std::vector<unsigned char> buffer(kPieceSize);
        for (std::size_t index = next++; index < entries.size(); index = next++) {
            const auto digest = digestOfFile(phone + '/' + entries[index].path, buffer);
            if (!digest) {
                faults[index] = "is missing";
            } else if (*digest != entries[index].digest) {
                faults[index] = "is damaged";
            }
        }
    };
    {
        std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads) - 1);
        for (auto& thread : threads) thread = std::jthread(work);
        work();
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (faults[index]) return fmt::format("phone/{} {}", entries[index].path, *faults[index]);
    }
    return std::nullopt;
}

}  // namespace

std::string PackManifest::digest(std::string_view bytes) {
    Digest sum{};
    crypto_generichash(sum.data(), sum.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return hexOf(sum);
}

std::string PackManifest::text(const std::map<std::string, std::string>& digestByPath) {
    std::string text;
    for (const auto& [path, digest] : digestByPath) text += fmt::format("{} {}\n", digest, path);
    return text;
}

std::map<std::string, std::string> PackManifest::read(std::string_view text) {
    std::map<std::string, std::string> digestByPath;
    for (Entry& entry : readEntries(text)) digestByPath[std::move(entry.path)] = std::move(entry.digest);
    return digestByPath;
}

std::optional<std::string> PackManifest::findFault(const std::string& phone, std::string_view unchecked) {
    // Picks the quickest implementation for this processor.
    if (sodium_init() < 0) return "the digests can't be computed";
    const auto manifest = readWhole(phone + '/' + kFile);
    if (!manifest) return fmt::format("phone/{} is missing", kFile);
    std::vector<Entry> entries = readEntries(*manifest);
    std::erase_if(entries, [&](const Entry& entry) {
        return entry.path.starts_with(unchecked) && entry.path.size() > unchecked.size() &&
               entry.path[unchecked.size()] == '/';
    });
    return firstFault(phone, entries);
}

}  // namespace engine
