/*
 * Answers the calls that the game makes to Java on a phone: the device id, the activity and a
 * purchase. The id is read from the home, or made there on the first run, and the constructor
 * throws if that fails. A purchase on a practice server is answered later through the game's own
 * JNI callback, by way of the render thread's queue; elsewhere it is refused with a tip.
 */
#include "desktop/JavaPart.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "app/NativeEntry.h"
#include "core/EventSystem.h"
#include "core/platform/JavaMethods.h"
#include "desktop/Home.h"
#include "engine/base/Log.h"
#include "engine/service/Files.h"
#include "engine/service/RenderThread.h"

namespace desktop {
namespace {

constexpr std::size_t kDeviceIdLength = 32;
constexpr std::string_view kSpace = " \t\r\n";

std::string randomId() {
    std::random_device random;
    // Four values of 32 bits, each padded to 8 digits, always make the 32 that isDeviceId() asks
    // for; 255 becomes 000000ff.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

// Of the form that randomId() makes.
bool isDeviceId(std::string_view text) {
    const auto isHexDigit = [](char letter) {
        return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
    };
    return text.size() == kDeviceIdLength && std::ranges::all_of(text, isHexDigit);
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpace);
    // Blank text has to be caught here: substr would throw for a start of npos.
    if (first == std::string_view::npos) return {};
    // For " ab\n" the first letter is at 1 and the last at 2, which makes a length of 2 + 1 - 1 =
    // 2.
    return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

// The id is the player's only credential, so one that can't be read is never replaced, nor cut to a form it lacks.
std::string deviceId(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw std::runtime_error(
            fmt::format("{} is a folder, not a device id; restore the id, or remove the folder to start afresh", path));
    }
    // Only where there is nothing at all: a link that leads nowhere is an id that can't be read.
    const bool nothing = std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found;
    if (nothing && !engine::Files::writePath(path, randomId() + '\n')) {
        throw std::runtime_error("can't write " + path);
    }
    // A new id is read back as well and passes the same test as an old one. An unreadable file
    // becomes empty text, which fails that test and so ends in the error below instead of a new
    // id.
    const auto content = engine::Files::readPath(path).value_or("");
    const std::string_view id = trimmed(content);
    if (!isDeviceId(id))
        throw std::runtime_error(path + " holds no device id; restore it, or remove it to start afresh");
    return std::string(id);
}

}  // namespace

JavaPart::JavaPart(const Home& home, bool storeIsOpen)
    : mDeviceId(deviceId(home.path("device-id"))), mActivity(storeIsOpen) {}

// The objects returned are members of this one, so the caller must not free them or keep them
// longer. An unknown class or method gives null.
jobject JavaPart::callStatic(std::string_view className, const engine::JavaMethod& method) {
    if (className != java::kAppClass) return nullptr;
    if (method == java::kGetDeviceUuid) return &mDeviceId;
    return method == java::kGetActivity ? &mActivity : nullptr;
}

bool JavaPart::Activity::call(const engine::JavaMethod& method, const std::string& argument) {
    if (method != java::kBuyProduct) return false;
    buyProduct(argument);
    return true;
}

void JavaPart::Activity::buyProduct(const std::string& productId) {
    if (!mStoreIsOpen) {
        engine::logWarning("the store is closed: only a practice server gives its goods away");
        return showTip("The store is not available on this server.");
    }
    // The success arrives when the queue is next run, in Host::step(), and not inside the game's
    // own call to buy. The product id is copied for that reason, and each purchase gets a fresh
    // transaction id.
    engine::RenderThread::post([this, productId] {
        JNIEnv env;
        engine::JavaString product(productId);
        engine::JavaString transaction(randomId());
        Java_com_Lumo_Lumo_Lumo_buySuccess(&env, this, &product, &transaction);
    });
}

}  // namespace desktop
