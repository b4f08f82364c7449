#include "desktop/JavaPart.h"

#include <random>
#include <stdexcept>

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

std::string randomId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

// The id is the player's only credential, so one that can't be read is never replaced.
std::string deviceId(const std::string& path) {
    if (!engine::Files::exists(path) && !engine::Files::writePath(path, randomId() + '\n')) {
        throw std::runtime_error("can't write " + path);
    }
    const auto content = engine::Files::readPath(path).value_or("");
    auto id = content.substr(0, content.find_first_of(" \t\r\n"));
    if (id.empty()) throw std::runtime_error(path + " holds no device id; restore it, or remove it to start afresh");
    return id;
}

}  // namespace

JavaPart::JavaPart(const Home& home, bool storeIsOpen)
    : mDeviceId(deviceId(home.path("device-id"))), mActivity(storeIsOpen) {}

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
    engine::RenderThread::post([this, productId] {
        JNIEnv env;
        engine::JavaString product(productId);
        engine::JavaString transaction(randomId());
        Java_com_Lumo_Lumo_Lumo_buySuccess(&env, this, &product, &transaction);
    });
}

}  // namespace desktop
