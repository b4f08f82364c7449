/*
 * Moves screens on and off the show list and keeps the scene in step with it. onUIShowHide() puts
 * a shown screen at the end of the list, which is the top, while CleanShowList() takes one off and
 * shows the handler that surfaces. mCurrentHandler remembers the last handler, so a screen is
 * shown again only when that changes. CheckMutex() applies the table's rules against the screens
 * on the list.
 */
#include "framework/UISystem.h"

#include <algorithm>
#include <array>

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/SceneManger.h"
#include "framework/Screens.h"
#include "framework/UI.h"

namespace {

constexpr int kMutexGroups = 10;

// What UIMutexTable.tab says of one group towards another.
enum class MutexRule { None = -1, BlockedBy = 1, Hides = 2 };

bool takesPartInMutex(int group) {
    return group >= 0 && group < kMutexGroups;
}

// A screen without a view does not count as leaving, so it can still be shown again.
bool isLeavingWithItsScene(const UI& ui) {
    return ui.view() && ui.view()->parent() != SceneManger::GetSingleton()->GetCurrentScene();
}

}  // namespace

UISystem::UISystem() = default;
UISystem::~UISystem() = default;

void UISystem::Initial() {
    Release();
    for (auto& ui : createScreens()) add(std::move(ui));
}

void UISystem::Release() {
    // The list holds bare pointers into the registry, so it is emptied before the controllers are
    // destroyed.
    mShowList.clear();
    mRegistry.clear();
    mCurrentHandler = nullptr;
    mHideLock = false;
}

UI* UISystem::add(std::unique_ptr<UI> ui) {
    ui->Init();
    return mRegistry.emplace_back(std::move(ui)).get();
}

void UISystem::OnGameEvent(const tGameEventData* event, void* owner) {
    // The cast from void* checks nothing, so the owner must have been registered as a UI*.
    if (owner) static_cast<UI*>(owner)->OnGameEvent(event);
}

void UISystem::forgetGuideSteps() {
    for (const auto& ui : mRegistry) ui->setGuideStep(GuideStep::None);
}

void UISystem::onUIShowHide(UI* ui, bool show) {
    if (!ui) return;
    // Erasing first moves a screen that is already listed to the top instead of listing it twice:
    // showing A in [A, B] gives [B, A].
    std::erase(mShowList, ui);
    if (show) {
        mShowList.push_back(ui);
        mCurrentHandler = getCurrentHanlerUi();
    }

    // The counted reference keeps the view alive even if OnShow() or the removal from the scene
    // drops it.
    const engine::RefPtr<BaseView> view = ui->view();
    if (!view) return;
    if (show) {
        ui->OnShow();
        // OnShow() may have replaced or dropped the view; the old one must not enter the scene
        // then.
        if (ui->view() == view) SceneManger::GetSingleton()->AddChildToScene(view, ui->isHandler());
    } else {
        SceneManger::GetSingleton()->RemoveChildFormScene(view);
        // A scene that has yet to take the stage tells its views nothing of their removal.
        view->leaveScreen();
        // Like a scene, a screen leaves holes in the heap.
        engine::Director::instance().trimHeapAfterStep();
    }
}

bool UISystem::CheckMutex(const UI* ui) {
    if (!ui) return false;
    const int own = ui->mutexGroup();
    if (!takesPartInMutex(own)) return true;

    std::array<std::vector<UI*>, kMutexGroups> shown;
    for (UI* other : mShowList) {
        if (other != ui && other->isShown() && takesPartInMutex(other->mutexGroup())) {
            shown[other->mutexGroup()].push_back(other);
        }
    }

    const Row rules = findRow(TableId::UIMutexTable, own);
    if (!rules) return false;
    // If the cell of the row for group 2 towards group 5 holds 1, a shown screen of group 5 keeps
    // group 2 out; if it holds 2, that screen is hidden.
    const auto ruleTowards = [&](int group) { return MutexRule{rules.integer(columnAt(UIMutexTable::Group0, group))}; };
    const auto hideGroup = [&](int group) {
        for (UI* other : shown[group]) other->Show(false);
    };

    // Every blocking rule is checked before anything is hidden, so a refusal leaves the other
    // screens as they were.
    for (int group = 0; group < kMutexGroups; ++group) {
        if (group != own && ruleTowards(group) == MutexRule::BlockedBy && !shown[group].empty()) return false;
    }
    // Towards its own group, any value but -1 hides the others, even the 1 that blocks between
    // different groups.
    if (ruleTowards(own) != MutexRule::None) hideGroup(own);
    for (int group = 0; group < kMutexGroups; ++group) {
        if (group != own && ruleTowards(group) == MutexRule::Hides) hideGroup(group);
    }
    return true;
}

void UISystem::CleanShowList(const UI* ui) {
    std::erase(mShowList, ui);
    if (mHideLock) return;

    UI* handler = getCurrentHanlerUi();
    // An unchanged handler means that the screen taken off was not the one in focus, so nothing
    // needs building anew.
    if (!handler || handler == mCurrentHandler || isLeavingWithItsScene(*handler)) return;
    // Set before Show(), so that a nested call already finds this screen as the current handler.
    mCurrentHandler = handler;
    handler->Show(true);
}

UI* UISystem::getCurrentHanlerUi() const {
    const auto top = std::find_if(mShowList.rbegin(), mShowList.rend(), [](const UI* ui) { return ui->isHandler(); });
    if (top != mShowList.rend()) return *top;
    // With no screen that takes the focus, the bottom one stands in.
    return mShowList.empty() ? nullptr : mShowList.front();
}

bool UISystem::isCanUpdate(const UI* ui) const {
    const UI* handler = getCurrentHanlerUi();
    return !handler || handler == ui;
}

bool UISystem::isMain() const {
    return !mShowList.empty() && mShowList.back()->isHandler() && mShowList.back()->name() == kMainPageName;
}

bool UISystem::IsLayoutShow(std::string_view name, std::string_view sub) const {
    return sub.empty() && std::ranges::any_of(mShowList, [&](const UI* ui) { return ui->name() == name; });
}
