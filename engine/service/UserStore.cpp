#include "engine/service/UserStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/service/Files.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr const char* kFileName = "settings.xml";
constexpr const char* kRootElement = "settings";
constexpr const char* kEntryElement = "setting";

struct Store {
    std::string path;  // empty when nothing may be written
    Values values;
    bool changed = false;
};

std::optional<Store> loaded;

std::optional<Values> parse(const std::optional<std::string>& text) {
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size()) || !document.child(kRootElement))
        return std::nullopt;
    Values values;
    for (const auto entry : document.child(kRootElement).children(kEntryElement)) {
        values[entry.attribute("key").value()] = entry.attribute("value").value();
    }
    return values;
}

// XML holds UTF-8 without most control characters, even as references. A value may come from anywhere, even from an
// older file that was read leniently, so whatever the file can't hold is written as the substitute.
std::string writable(std::string_view text) {
    const std::string repaired = utf8::repaired(text);
    std::string result;
    result.reserve(repaired.size());
    for (std::string_view rest = repaired; !rest.empty();) {
        const std::string_view from = rest;
        const char32_t code = utf8::take(rest);
        const bool control = code < ' ' && code != '\t' && code != '\n' && code != '\r';
        if (control || code == 0xFFFE || code == 0xFFFF) {
            result += static_cast<char>(utf8::kSubstitute);
        } else {
            result.append(from.substr(0, from.size() - rest.size()));
        }
    }
    return result;
}

std::string serialise(const Values& values) {
    pugi::xml_document document;
    auto root = document.append_child(kRootElement);
    for (const auto& [key, value] : values) {
        auto entry = root.append_child(kEntryElement);
        entry.append_attribute("key") = writable(key).c_str();
        entry.append_attribute("value") = writable(value).c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

bool setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int copy = 2; Files::exists(aside); ++copy) aside = concat(path, ".damaged-", copy);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        logError("the settings in ", path, " are damaged and can't be set aside; changes will not be saved");
        return false;
    }
    logWarning("the settings are damaged; starting afresh and keeping them as ", aside);
    return true;
}

Store load() {
    Store result;
    if (Files::writablePath().empty()) return result;
    result.path = Files::writablePath() + kFileName;
    if (!Files::exists(result.path)) return result;
    if (auto values = parse(Files::readPath(result.path))) {
        result.values = std::move(*values);
    } else if (!setAside(result.path)) {
        result.path.clear();
    }
    return result;
}

Store& store() {
    if (!loaded) loaded = load();
    return *loaded;
}

}  // namespace

std::string UserStore::get(std::string_view key) {
    const auto it = store().values.find(key);
    return it == store().values.end() ? std::string() : it->second;
}

void UserStore::set(std::string_view key, std::string_view value) {
    const auto [entry, added] = store().values.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = value;
    store().changed = true;
}

bool UserStore::flush() {
    if (!loaded || !loaded->changed) return true;
    if (loaded->path.empty()) return false;
    if (!Files::writePath(loaded->path, serialise(loaded->values))) {
        logError("can't save the settings to ", loaded->path, ": ", std::strerror(errno));
        return false;
    }
    loaded->changed = false;
    return true;
}

void UserStore::reset() {
    loaded.reset();
}

}  // namespace engine
