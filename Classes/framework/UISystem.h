// Owns the screens' controllers and keeps the list of those that are shown. The topmost one that takes the focus is
// the handler screen: it alone redraws, and it is rebuilt whenever it comes to the top again.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

class UI;
struct tGameEventData;

class UISystem : public Singleton<UISystem> {
public:
    static constexpr std::string_view kMainPageName = "main";

    UISystem();
    ~UISystem() override;

    void Initial();
    void Release();
    void Tick(unsigned) {}

    // Takes a controller into the registry and has it listen to its events.
    UI* add(std::unique_ptr<UI> ui);
    const std::vector<std::unique_ptr<UI>>& registry() const { return mRegistry; }
    // The next login says where the tutorial goes on, which may be past a step that a screen still holds.
    void forgetGuideSteps();
    // From the bottom to the top.
    const std::vector<UI*>& showList() const { return mShowList; }

    // The listener that every controller registers, with itself as the owner.
    static void OnGameEvent(const tGameEventData* event, void* owner);

    void onUIShowHide(UI* ui, bool show);
    // Whether UIMutexTable.tab lets the screen show. If so, the screens that it displaces are hidden.
    bool CheckMutex(const UI* ui);
    void CleanShowList(const UI* ui);
    void setHideLock(bool locked) { mHideLock = locked; }

    UI* getCurrentHanlerUi() const;
    bool isCanUpdate(const UI* ui) const;
    // Whether the main page is on top.
    bool isMain() const;
    bool IsLayoutShow(std::string_view name, std::string_view sub) const;

private:
    std::vector<std::unique_ptr<UI>> mRegistry;
    std::vector<UI*> mShowList;
    UI* mCurrentHandler = nullptr;
    bool mHideLock = false;
};
