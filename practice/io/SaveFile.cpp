#include "practice/io/SaveFile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/base/LinkTarget.h"
#include "engine/base/Log.h"
#include "practice/state/Archive.h"

namespace practice {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

class JsonArchive : public Archive {
public:
    explicit JsonArchive(Json& root) : mPath{&root} {}

protected:
    Json& here() { return *mPath.back(); }
    void enter(Json& node) { mPath.push_back(&node); }
    void enterElement(std::size_t index) override { enter(here().at(index)); }
    void leave() override { mPath.pop_back(); }

private:
    std::vector<Json*> mPath;
};

class JsonWriter final : public JsonArchive {
public:
    using JsonArchive::JsonArchive;

private:
    bool enterField(const std::string& name) override {
        enter(here()[name]);
        return true;
    }
    std::size_t list(std::size_t length) override {
        here() = Json::array_t(length);
        return length;
    }
    std::vector<std::string> record(std::vector<std::string> names) override {
        here() = Json::object();
        return names;
    }
    void move(bool& value) override { here() = value; }
    void move(std::int64_t& value) override { here() = value; }
    void move(std::string& value) override { here() = value; }
};

class JsonReader final : public JsonArchive {
public:
    using JsonArchive::JsonArchive;

private:
    bool enterField(const std::string& name) override {
        auto& fields = here().get_ref<Json::object_t&>();
        const auto field = fields.find(name);
        if (field == fields.end()) return false;
        enter(field->second);
        return true;
    }
    std::size_t list(std::size_t) override { return here().get_ref<Json::array_t&>().size(); }
    std::vector<std::string> record(std::vector<std::string>) override {
        std::vector<std::string> names;
        for (const auto& field : here().get_ref<Json::object_t&>()) names.push_back(field.first);
        return names;
    }
    void move(bool& value) override { here().get_to(value); }
    void move(std::int64_t& value) override {
        if (!here().is_number_integer()) throw std::runtime_error("a whole number is missing");
        here().get_to(value);
    }
    void move(std::string& value) override { here().get_to(value); }
};

std::string asideCopy(const std::string& path, int copy) {
    return copy == 1 ? path + ".damaged" : engine::concat(path, ".damaged", copy);
}

std::string setAside(const std::string& path, std::string_view reason) {
    int copy = 1;
    while (fs::exists(asideCopy(path, copy))) ++copy;
    std::string aside = asideCopy(path, copy);
    fs::rename(path, aside);
    engine::logError("practice server: ", path, " is damaged (", reason, ") and was set aside as ", aside);
    return aside;
}

// Links the file, which was read or written whole, to the name of the previous save, in one step. Where the save is
// a symbolic link, that is the file that it leads to, which the next save replaces.
void keepPrevious(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return;
    const auto saved = engine::linkTarget(path);
    if (!saved) return;
    const std::string previous = previousOf(path);
    // Renaming a link onto another link of the same file would do nothing and leave the draft behind. The previous
    // save is then one with the file already: a save that was kept but not replaced, as when the disk was full. A
    // previous save that is a symbolic link to the file would follow it to the next save, so it is replaced.
    if (!fs::is_symlink(fs::symlink_status(previous, error)) && fs::equivalent(path, previous, error)) return;
    const std::string draft = previous + ".new";
    fs::remove(draft, error);
    fs::create_hard_link(*saved, draft, error);
    if (error) fs::copy_file(path, draft, error);
    if (!error) fs::rename(draft, previous, error);
    if (error) {
        // A copy cut short by a full disk would hold what little space is left.
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::runtime_error("can't keep " + previous + ": " + error.message());
    }
}

// No save nests deeper than a few levels. A damaged one may hold a value nested a million deep, and copying or taking
// apart such a value goes one level a call.
constexpr int kDeepestSave = 64;

bool refuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestSave) throw std::runtime_error("it nests deeper than any save");
    return true;
}

// Missing, loaded, or damaged and set aside.
Loading readInto(const std::string& path, const Fields& fields) {
    std::error_code unknown;
    if (const auto status = fs::status(path, unknown); fs::exists(status) && !fs::is_regular_file(status)) {
        return {Loading::Outcome::Damaged, setAside(path, "it is not a plain file")};
    }
    std::error_code unsized;
    if (const auto size = fs::file_size(path, unsized); !unsized && size > kLargestSave) {
        return {Loading::Outcome::Damaged,
                setAside(path, engine::concat("it holds ", size, " bytes, more than any save"))};
    }
    const auto text = readFile(path);
    if (!text) return {Loading::Outcome::Missing, {}};
    try {
        Json root = Json::parse(*text, refuseDeepNesting);
        JsonReader reader(root);
        fields(reader);
        return {Loading::Outcome::Loaded, {}};
    } catch (const std::exception& error) {
        return {Loading::Outcome::Damaged, setAside(path, error.what())};
    }
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ::ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void syncFolder(const fs::path& folder) {
    const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    ::fsync(directory);
    ::close(directory);
}

}  // namespace

void save(const std::string& path, const Fields& fields) {
    Json root = Json::object();
    JsonWriter writer(root);
    fields(writer);
    keepPrevious(path);
    // A text that was cut to its field's width may end in half a character.
    replaceFile(path, root.dump(1, '\t', false, Json::error_handler_t::replace) + '\n');
}

Loading load(const std::string& path, const Fields& fields) {
    Loading current = readInto(path, fields);
    if (current.outcome == Loading::Outcome::Loaded) return current;
    const std::string previous = previousOf(path);
    const Loading earlier = readInto(previous, fields);
    if (earlier.outcome == Loading::Outcome::Loaded) {
        const bool damaged = current.outcome == Loading::Outcome::Damaged;
        engine::logWarning("practice server: ", path, damaged ? " was damaged" : " is missing",
                           "; going on from the previous save, ", previous);
        return {Loading::Outcome::Loaded, current.setAside};
    }
    return current.outcome == Loading::Outcome::Damaged ? current : earlier;
}

std::string previousOf(const std::string& path) {
    return path + ".previous";
}

std::optional<std::string> lastSetAside(const std::string& path) {
    // With the save itself gone, the previous one may be what was set aside.
    for (const std::string& file : {path, previousOf(path)}) {
        int copy = 0;
        while (fs::exists(asideCopy(file, copy + 1))) ++copy;
        if (copy > 0) return asideCopy(file, copy);
    }
    return std::nullopt;
}

// The draft's bytes are on the disk before it replaces the old file, and the folder's new entry is on it when this
// returns. A draft that fails is removed, so that it holds none of the space that is left. A link stays, and the
// draft goes beside what it leads to and replaces that.
void replaceFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    const auto target = engine::linkTarget(path);
    if (!target) throw std::system_error(ELOOP, std::generic_category(), "can't write " + path);
    const fs::path folder = fs::path(*target).parent_path();
    const std::string draft = *target + ".new";
    // A draft left behind may be a link or a pipe, which writing would follow or wait on.
    ::unlink(draft.c_str());
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (file < 0) throw std::system_error(errno, std::generic_category(), "can't write " + draft);
    bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    int cause = errno;
    if (::close(file) != 0 && written) {
        written = false;
        cause = errno;
    }
    if (!written) {
        ::unlink(draft.c_str());
        throw std::system_error(cause, std::generic_category(), "can't write " + draft);
    }
    std::error_code error;
    fs::rename(draft, *target, error);
    if (error) {
        ::unlink(draft.c_str());
        throw std::system_error(error, "can't replace " + *target);
    }
    syncFolder(folder);
}

std::optional<std::string> readFile(const std::string& path, std::size_t most) {
    // A pipe would hold the server until something wrote to it, and a file that claims a terabyte, as a sparse file
    // may, would take all the memory there is.
    constexpr std::uintmax_t kLargestWhole = std::uintmax_t{1} << 30;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    if (most == std::string::npos && fs::file_size(path, error) > kLargestWhole) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    if (most == std::string::npos) {
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return std::move(bytes).str();
    }
    std::string bytes(most, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(most));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

}  // namespace practice
