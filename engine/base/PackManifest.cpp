#include "engine/base/PackManifest.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Utf8.h"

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

namespace fs = std::filesystem;

// The manifest's bytes, or why there are none: a manifest that is there but can't be read is as bad as a damaged one.
struct ManifestText {
    std::optional<std::string> text;
    std::string_view fault;
};

// The game reads no larger file.
constexpr ::off_t kLargestFile = ::off_t{1} << 30;
// A line for each of a pack's files.
constexpr ::off_t kLongestManifest = 64 << 20;

// A file of the pack opened for reading, or -1 when it is missing (ENOENT) or is anything but a plain file of at most
// `most` bytes: a pipe would hold the start until something wrote to it, and a file that claims a terabyte, as a
// sparse file may, would hold it while it was read.
int openPlainFile(const std::string& path, ::off_t most) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return -1;
    struct stat about {};
    if (::fstat(file, &about) == 0 && S_ISREG(about.st_mode) && about.st_size <= most) return file;
    ::close(file);
    errno = EINVAL;
    return -1;
}

std::string_view faultOfUnopened() {
    return errno == ENOENT ? "is missing" : "is damaged";
}

ManifestText readManifest(const std::string& path) {
    const int file = openPlainFile(path, kLongestManifest);
    if (file < 0) return {std::nullopt, faultOfUnopened()};
    std::string text;
    bool read = true;
    std::array<char, 1 << 16> buffer{};
    for (::ssize_t got = 0; read && (got = ::read(file, buffer.data(), buffer.size())) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        read = got > 0;
        if (read) text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(file);
    if (!read) return {std::nullopt, "is damaged"};
    return {std::move(text), {}};
}

std::string hexOf(const Digest& sum) {
    return fmt::format("{:02x}", fmt::join(sum, ""));
}

// The digest of an open file, which it closes, read a piece at a time into a buffer small enough to stay in the
// processor's cache; nothing when it can't be read.
std::optional<std::string> digestOfFile(int file, std::vector<unsigned char>& buffer) {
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

bool isDigest(std::string_view text) {
    const auto isHexDigit = [](char letter) {
        return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
    };
    return text.size() == 2 * crypto_generichash_BYTES && std::ranges::all_of(text, isHexDigit);
}

// A path inside phone/, in UTF-8 without control characters, as the pack tool writes it.
bool isPackPath(std::string_view path) {
    if (path.empty() || path.starts_with('/') || path.ends_with('/') || utf8::repaired(path) != path) return false;
    if (std::ranges::any_of(path, [](char letter) { return static_cast<unsigned char>(letter) < ' '; })) return false;
    for (const auto& part : fs::path(path)) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    return path.find("//") == std::string_view::npos;
}

// The entries of a manifest that the pack tool wrote whole: at least one, each a line of its own that ends in a line
// break. Nothing for any other text, since a manifest that can't be trusted can't vouch for the pack.
std::optional<std::vector<Entry>> readWholeEntries(std::string_view text) {
    if (text.empty() || !text.ends_with('\n')) return std::nullopt;
    std::vector<Entry> entries = readEntries(text);
    const auto lines = static_cast<std::size_t>(std::ranges::count(text, '\n'));
    const auto isSound = [](const Entry& entry) { return isDigest(entry.digest) && isPackPath(entry.path); };
    if (entries.size() != lines || !std::ranges::all_of(entries, isSound)) return std::nullopt;
    return entries;
}

bool isUnder(std::string_view path, std::string_view folder) {
    return path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/';
}

// The first file, in the order of the paths, that lies in the pack but not in the manifest: a manifest that lost lines
// would otherwise leave their files unchecked.
std::optional<std::string> firstUnlisted(const std::string& phone, const std::vector<Entry>& entries,
                                         std::string_view unchecked) {
    std::set<std::string, std::less<>> listed;
    for (const Entry& entry : entries) listed.insert(entry.path);
    std::set<std::string> unlisted;
    std::error_code error;
    // The game reads through links, so a folder that a link leads to is looked into as well, once.
    std::set<fs::path> folders{fs::canonical(phone, error)};
    for (fs::recursive_directory_iterator it(phone, fs::directory_options::follow_directory_symlink, error), end;
         !error && it != end; it.increment(error)) {
        const std::string path = it->path().lexically_relative(phone).generic_string();
        if (isUnder(path, unchecked) || path == unchecked) {
            it.disable_recursion_pending();
            continue;
        }
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            if (!folders.insert(fs::canonical(it->path(), typeError)).second) it.disable_recursion_pending();
            continue;
        }
        if (path == PackManifest::kFile || listed.contains(path)) continue;
        unlisted.insert(path);
    }
    if (error) return fmt::format("phone can't be read: {}", error.message());
    if (unlisted.empty()) return std::nullopt;
    return fmt::format("phone/{} is not listed in phone/{}", *unlisted.begin(), PackManifest::kFile);
}

// Which of the entries is the first whose file is missing or differs, and how.
std::optional<std::string> firstFault(const std::string& phone, const std::vector<Entry>& entries) {
    std::vector<std::optional<std::string>> faults(entries.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        std::vector<unsigned char> buffer(kPieceSize);
        for (std::size_t index = next++; index < entries.size(); index = next++) {
            const int file = openPlainFile(phone + '/' + entries[index].path, kLargestFile);
            if (file < 0) {
                faults[index] = faultOfUnopened();
            } else if (digestOfFile(file, buffer) != entries[index].digest) {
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
    const auto manifest = readManifest(phone + '/' + kFile);
    if (!manifest.text) return fmt::format("phone/{} {}", kFile, manifest.fault);
    auto entries = readWholeEntries(*manifest.text);
    if (!entries) return fmt::format("phone/{} is damaged", kFile);
    std::erase_if(*entries, [&](const Entry& entry) { return isUnder(entry.path, unchecked); });
    if (auto fault = firstFault(phone, *entries)) return fault;
    return firstUnlisted(phone, *entries, unchecked);
}

}  // namespace engine
