#include "engine/service/Unzip.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "engine/base/Log.h"
#include "engine/service/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr zip_int64_t kMaxEntries = 65'535;
constexpr std::ptrdiff_t kMaxDepth = 16;
constexpr int kUnixModeShift = 16;

struct Close {
    void operator()(zip_t* archive) const { zip_discard(archive); }
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool staysInside(std::string_view name) {
    const fs::path path(name);
    return !name.empty() && path.is_relative() && name.find('\\') == std::string_view::npos &&
           std::distance(path.begin(), path.end()) <= kMaxDepth &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

bool fail(std::string_view reason) {
    logWarning("can't unpack the package: ", reason);
    return false;
}

class Unpacker {
public:
    Unpacker(zip_t* archive, fs::path directory, std::uint64_t sizeLimit, std::stop_token stop, const FileCheck& check)
        : mArchive(archive),
          mDirectory(std::move(directory)),
          mRoom(sizeLimit),
          mStop(std::move(stop)),
          mCheck(check) {}

    bool unpack(zip_uint64_t index) {
        const char* name = zip_get_name(mArchive, index, ZIP_FL_ENC_RAW);
        if (!name || !staysInside(name)) return fail("an entry's name leads outside it");
        if (!isFileOrDirectory(index)) return fail("it holds a link or a device");

        const fs::path target = mDirectory / name;
        if (!Files::createDirectory(target.parent_path())) return fail("a folder can't be created");
        if (!target.has_filename()) return true;
        if (!write(index, target)) return false;
        return !mCheck || mCheck(name, Files::readPath(target).value_or("")) || fail(concat(name, " can't be read"));
    }

private:
    bool isFileOrDirectory(zip_uint64_t index) const {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(mArchive, index, 0, &system, &attributes) != 0) return false;
        const auto type = (attributes >> kUnixModeShift) & S_IFMT;
        return system != ZIP_OPSYS_UNIX || type == 0 || type == S_IFREG || type == S_IFDIR;
    }

    // Counts what really comes out, because the size that an entry declares may be a lie.
    bool write(zip_uint64_t index, const fs::path& target) {
        const std::unique_ptr<zip_file_t, Close> entry(zip_fopen_index(mArchive, index, 0));
        if (!entry) return fail("an entry can't be opened");

        // The old file may be a hard link to one in use, so it is replaced and never written through.
        ::unlink(target.c_str());
        std::ofstream file(target, std::ios::binary);
        while (const auto size = zip_fread(entry.get(), mBuffer.data(), mBuffer.size())) {
            if (mStop.stop_requested()) return false;
            if (size < 0) return fail("an entry is damaged");
            if (static_cast<std::uint64_t>(size) > mRoom) return fail("it is too large");
            mRoom -= static_cast<std::uint64_t>(size);
            file.write(mBuffer.data(), size);
        }
        file.close();
        return file || fail("a file can't be written");
    }

    zip_t* mArchive;
    fs::path mDirectory;
    std::uint64_t mRoom;
    std::stop_token mStop;
    const FileCheck& mCheck;
    std::array<char, 1 << 16> mBuffer{};
};

// Whether the sizes that the entries declare add up to more than the limit. A package may understate them, which the
// count of what comes out catches; one that declares too much is refused before anything is written.
bool declaresTooMuch(zip_t* archive, zip_int64_t count, std::uint64_t sizeLimit) {
    std::uint64_t total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t about;
        zip_stat_init(&about);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &about) != 0) continue;
        if ((about.valid & ZIP_STAT_SIZE) == 0) continue;
        if (about.size > sizeLimit - total) return true;
        total += about.size;
    }
    return false;
}

}  // namespace

bool unzip(const std::string& package, const std::string& directory, std::uint64_t sizeLimit,
           const std::stop_token& stop, const FileCheck& check) {
    const std::unique_ptr<zip_t, Close> archive(zip_open(package.c_str(), ZIP_RDONLY, nullptr));
    if (!archive) return fail("it is not a zip file");
    const auto count = zip_get_num_entries(archive.get(), 0);
    if (count > kMaxEntries) return fail("it has too many entries");
    if (declaresTooMuch(archive.get(), count, sizeLimit)) return fail("it is too large");

    Unpacker unpacker(archive.get(), directory, sizeLimit, stop, check);
    for (zip_int64_t index = 0; index < count; ++index) {
        if (!unpacker.unpack(static_cast<zip_uint64_t>(index))) return false;
    }
    return true;
}

}  // namespace engine
