// The tower and the den. Each offers three levels that may be tried three times a day.
#pragma once

#include <array>
#include <string_view>

#include "data/FightKind.h"
#include "data/activity/HuoDong.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/draw/Sprite.h"
#include "engine/widget/MenuItem.h"
#include "ui/activity/hub/ActivityPage.h"

// The fixed underlying type makes this declaration complete enough for refuse() to take a Text by
// value without the header of the texts.
enum class Text : int;

class TrialPage final : public ActivityPage {
public:
    // What sets one place apart from the other; the page's code is otherwise shared.
    struct Place {
        EM_HUODONG_TYPE kind;
        FightKind fight;
        // What the layout's names for it are made of.
        std::string_view name;
        // Kept apart from the name because the labels of the tries do not follow the pattern of
        // the other names.
        std::string_view triesLabel;
    };
    static constexpr Place kTower{EM_HUODONG_TYPE::Tower, FightKind::Tower, "Tower", "mGank"};
    static constexpr Place kCreep{EM_HUODONG_TYPE::Creep, FightKind::Creep, "Creep", "mCreepNum"};

    // The place is copied, and its string views point at literals when kTower or kCreep is passed.
    TrialPage(cheeseActivityUIView& view, const Place& place) : ActivityPage(view), mPlace(place) {}

    void bind(engine::Bindings& layout) override;
    void show() override;
    void hide() override { mPage->setVisible(false); }
    void dialogDidClick(int button, ModalDialogView* dialog) override;

private:
    struct Stage {
        engine::RefPtr<engine::MenuItem> button;
        engine::RefPtr<engine::Sprite> picture;
        engine::RefPtr<engine::SystemLabel> hours;
        engine::RefPtr<engine::BitmapLabel> tries;

        void show(const HuoDong& trial) const;
    };

    void onButtonStage(const engine::Node* sender);
    void attempt(const HuoDong& trial);
    void refuse(Text reason);

    Place mPlace;
    engine::RefPtr<engine::Node> mPage;
    // A stage's index here is also the index of its trial in the fetched list.
    std::array<Stage, 3> mStages;
};
