// The client's top state. Each change of it becomes a scene, its music and the event that opens the matching screen.
#pragma once

#include <memory>
#include <string>

#include "core/Singleton.h"

class ModalDialogDelegate;

class MainGame : public Singleton<MainGame> {
public:
    enum class GAME_RUN_STATE { Logo, Connecting, Login, RoleCreation, MainPage, Battle };

    MainGame();
    ~MainGame() override;

    void Initial();
    void Release();
    void Tick(unsigned) {}

    GAME_RUN_STATE state() const { return mState; }
    void SetGameMainProState(GAME_RUN_STATE state);

    void ConnectServer(const std::string& ip, int port);
    // The network's report, once for each attempt, and once more, as a failure, for a connection that is lost or goes
    // unanswered before the role list.
    void ConnectServerDone(bool connected);
    // Disconnects, and shows the reason in the failed-connection dialog, whose OK leads back to the logo.
    void EndLogin(const std::string& reason);
    void AskRolelist();

    // Returns to the screen where the fight began.
    void EndBattle(bool win);

    // The delegates of the failed-connection dialog and of the new-version dialog.
    ModalDialogDelegate* getDelegate();
    ModalDialogDelegate* getNewVersionDelegate();

private:
    GAME_RUN_STATE mState = GAME_RUN_STATE::Logo;
    std::unique_ptr<ModalDialogDelegate> mNetErrorDelegate;
    std::unique_ptr<ModalDialogDelegate> mNewVersionDelegate;
};
