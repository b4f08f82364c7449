// The account's identity for the login requests, and the name under which its role is created.
#pragma once

#include <string>
#include <utility>

class LoginData {
public:
    // Takes the name from the settings.
    void Initial();

    std::string getUserId() const;
    // An account that never chose a name gets one made from the device's id.
    const std::string& getLoginName();
    void setLoginName(std::string name) { mLoginName = std::move(name); }

private:
    std::string mLoginName;
};
