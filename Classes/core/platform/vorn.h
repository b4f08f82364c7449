// The bridge to the account platform: the player's account, its registration, the device's user id and the start of
// a store purchase. Logging in asks the platform nothing: the game server knows the player by device id.
#pragma once

#include <string>

class vorn {
public:
    vorn() = delete;

    static inline std::string m_userAccount;
    static inline std::string m_userid;
    // The registration under way.
    static inline std::string mTempuserAccount;
    static inline std::string mTempuserPassword;
    // The last purchase order.
    static inline std::string sm_billno;
    static inline std::string sm_zone;
    // Whether to connect after a successful account check.
    static inline bool checkAndEnter = false;

    static void init();
    // Forgets all of the above.
    static void release();

    // Connects when an account is saved, and asks for one otherwise.
    static void loginPressDown();
    static void checkUserAccount(const std::string& account, const std::string& password);
    static void loginCallBack();
    // The answer comes as GAME_EVNET_USER_REG_SUCCESS or GAME_EVNET_USER_REG_FAILED, or as a tip alone.
    static void regeditDown(const std::string& account, const std::string& password);

    // Empty when the Java part cannot tell.
    static std::string getDeviceUUID();
    static std::string getUserId();
    static void buyGold(int price, const std::string& name, const std::string& text, int zone, int billNumber,
                        int chargeId);
    static void linktohelp() {}
};
