// The account platform's registration. No request ever checks a password, so none is kept.
#pragma once

#include <map>
#include <string>

#include "practice/io/WebPort.h"

namespace practice {

class AccountBook {
public:
    AccountBook(std::string path, std::string signingKey);

    // The new user's id or, for a refusal, the id of the text that explains it.
    std::string answer(const WebRequest& request);

private:
    bool isSigned(const WebRequest& request) const;

    std::string mPath;
    std::string mSigningKey;
    std::map<std::string, int> mUserIds;
};

}  // namespace practice
