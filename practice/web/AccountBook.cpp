/*
 * Registers accounts: answers a signed web request with a new user id, or with a text id that says
 * why not. The book maps account names to ids and is read from its file once, at construction.
 * Each registration is written to the file before it takes effect in memory, so an id is given out
 * only after it has been saved. The password counts toward the signature but isn't kept.
 */
#include "practice/web/AccountBook.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "core/table/Text.h"
#include "engine/base/Log.h"
#include "practice/io/SaveFile.h"
#include "practice/state/Archive.h"

namespace practice {
namespace {

// The client takes a number of fewer than five digits for the id of a text.
constexpr int kFirstUserId = 100'001;

std::string upperCaseMd5(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    std::string digits;
    // High half first: the byte 0x3F becomes "3F".
    for (const unsigned char byte : digest) digits += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return digits;
}

bool isAccountName(std::string_view name) {
    // The character is taken as unsigned because isalnum is undefined for negative values.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char character) { return std::isalnum(character); });
}

Fields bookFields(std::map<std::string, int>& userIds) {
    // Holds a reference to the map, which must outlive the returned function.
    return [&](Archive& archive) { archive("userIds", userIds); };
}

}  // namespace

AccountBook::AccountBook(std::string path, std::string signingKey)
    : mPath(std::move(path)), mSigningKey(std::move(signingKey)) {
    const Fields fields = bookFields(mUserIds);
    const auto fresh = [&](Archive& archive) {
        // The archive adds to a map without emptying it, so entries from an earlier reading would
        // otherwise remain.
        mUserIds.clear();
        fields(archive);
    };
    // A reading that failed midway may have left some entries behind.
    if (load(mPath, fresh).outcome != Loading::Outcome::Loaded) mUserIds.clear();
}

std::string AccountBook::answer(const WebRequest& request) {
    const std::string account = request.value("account");
    if (!isSigned(request)) return engine::concat(Text::RegistrationRefused);
    if (!isAccountName(account)) return engine::concat(Text::AccountInvalid);
    if (mUserIds.contains(account)) return engine::concat(Text::AccountTaken);

    // Works on a copy, so a failed save leaves the book as it was.
    auto grown = mUserIds;
    // Ids follow the size of the book: the first account gets 100001, the third 100003. They stay
    // unique only as long as no account is removed.
    grown[account] = kFirstUserId + static_cast<int>(mUserIds.size());
    try {
        save(mPath, bookFields(grown));
    } catch (const std::exception& error) {
        // An account the book can't keep would be lost at the next start: refuse it while the player can be told.
        engine::logError("practice server: ", error.what());
        return engine::concat(Text::RegistrationRefused);
    }
    mUserIds = std::move(grown);
    return std::to_string(mUserIds[account]);
}

bool AccountBook::isSigned(const WebRequest& request) const {
    std::string text = mSigningKey;
    // The key comes first, then the values in this order; the sender must hash the same sequence.
    for (const char* name : {"account", "password", "game", "time", "ip"}) text += request.value(name);
    const std::string expected = upperCaseMd5(text);
    const std::string given = request.value("sign");
    // The sizes must match first, since the comparison reads that many bytes from both. Its
    // duration doesn't depend on where they differ. Digits in lower case don't match.
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace practice
