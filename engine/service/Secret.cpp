#include "engine/service/Secret.h"

#include <array>
#include <cstring>
#include <vector>

#include <sodium.h>

#include "engine/base/Log.h"
#include "engine/service/Files.h"

namespace engine {
namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// A sealed secret is the nonce, then the box, in Base64.
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

std::string keyPath() {
    return Files::writablePath() + "secret.key";
}

bool usable() {
    return !Files::writablePath().empty() && sodium_init() >= 0;
}

std::optional<Key> readKey() {
    Key key{};
    const auto bytes = Files::readPath(keyPath());
    if (!bytes || bytes->size() != key.size()) return std::nullopt;
    std::memcpy(key.data(), bytes->data(), key.size());
    return key;
}

std::optional<Key> makeKey() {
    Key key{};
    crypto_secretbox_keygen(key.data());
    if (Files::writePath(keyPath(), std::string(key.begin(), key.end()))) return key;
    logError("can't write ", keyPath());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Secret::seal(std::string_view secret) {
    if (!usable()) return std::nullopt;
    auto key = readKey();
    if (!key) key = makeKey();
    if (!key) return std::nullopt;

    std::vector<unsigned char> bytes(kOverhead + secret.size());
    randombytes_buf(bytes.data(), kNonceSize);
    crypto_secretbox_easy(bytes.data() + kNonceSize, reinterpret_cast<const unsigned char*>(secret.data()),
                          secret.size(), bytes.data(), key->data());

    std::string sealed(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
    sodium_bin2base64(sealed.data(), sealed.size(), bytes.data(), bytes.size(), kBase64);
    sealed.pop_back();
    return sealed;
}

std::optional<std::string> Secret::unseal(std::string_view sealed) {
    const auto key = usable() ? readKey() : std::nullopt;
    if (!key || sealed.empty()) return std::nullopt;

    std::vector<unsigned char> bytes(sealed.size());
    std::size_t size = 0;
    const int decoded =
        sodium_base642bin(bytes.data(), bytes.size(), sealed.data(), sealed.size(), nullptr, &size, nullptr, kBase64);
    if (decoded != 0 || size < kOverhead) return std::nullopt;

    std::string secret(size - kOverhead, '\0');
    const int opened =
        crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), bytes.data() + kNonceSize,
                                   size - kNonceSize, bytes.data(), key->data());
    if (opened != 0) return std::nullopt;
    return secret;
}

}  // namespace engine
