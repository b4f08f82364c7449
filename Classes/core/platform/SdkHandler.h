// What the game asks of its distribution platform. Login and purchases go to the account platform; the other hooks
// have nothing to do on this one.
#pragma once

#include <string>

class SdkHandler {
public:
    SdkHandler() = delete;

    // The zone of the last purchase order.
    static inline int chargerZone = 0;
    // The text that shareWeiBo() is to share.
    static inline std::string shareInfo;

    static void loginPressDown();
    static std::string getUserId();
    static void buyGold(int price, const std::string& name, const std::string& text, int zone, int billNumber,
                        int chargeId);

    static std::string getMoneyName();
    static std::string getMoneyName1();
    static std::string getAppId();
    static std::string getLogoImageAndText(std::string& image);
    static void onGameVersionError(bool refused);

    static void requestShopInfo() {}
    static void inGameShowToolBar() {}
    static void onGameCenter() {}
    static void shareWeiBo() {}
    static void shakeBegin() {}
    static void shakeRestart() {}
    static void shakePause() {}
    static void shakeEnd() {}
    static void downNewVersion() {}
    static void pauseGame() {}
};
