/*
 * Plays the story by starting all its pages at once, each with delays counted from the same
 * moment. Every page consists of two parts, its picture and its group of lines, and mPartsPlaying
 * counts the parts still running. The last of the six to end calls finish(), which the skip button
 * calls directly.
 */
#include "framework/guide/gameIntroduceLayer.h"

#include "app/MainGame.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "framework/Compose.h"
#include "framework/SceneManger.h"
#include "framework/widget/LabelTTFFont.h"

using namespace engine;
using namespace engine::action;

// Times are in seconds from the start of the story.
struct gameIntroduceLayer::Page {
    // A page that is there from the start does not fade in.
    float shownAt;
    // Excludes the fades: the second page appears at 17, is fully visible at 19, starts to fade at
    // 26 and is gone at 28.
    float stays;
    // The page's other lines are the texts that follow this one, as textAt() counts them.
    Text firstLine;
    int lines;
    float firstLineAt;
    float lineInterval;
    // Counts from the end of the last line's fade-in. On the first page that line starts at 1 + 4
    // * 3 = 13, is fully visible at 13.5 and goes at 16.5, just before the second page.
    float lastLineStays;
    bool endsWithTitle;
};

namespace {

constexpr float kStartDelay = 2;
constexpr float kPageFade = 2;
constexpr float kLineFade = 0.5f;
constexpr Color kLineColor{255, 240, 158};
constexpr float kLineFontSize = 27;
constexpr float kTitleFontSize = 60;
// Above the pictures and the lines.
constexpr int kSkipButtonZ = 20;

std::string pagePicture(std::size_t index) {
    const auto kind = SceneManger::GetSingleton()->designKind();
    const char* suffix = "";
    if (kind == SceneManger::DesignKind::Tall) suffix = "-ip5";
    if (kind == SceneManger::DesignKind::Tablet) suffix = "-ipad";
    // Indices start at 0 and file names at 1, so index 0 on a tall screen gives gi_page_1-ip5.jpg.
    return concat("gi_page_", index + 1, suffix, ".jpg");
}

}  // namespace

gameIntroduceLayer::gameIntroduceLayer() {
    for (std::size_t i = 0; i < mPictures.size(); ++i) {
        mPictures[i] = addPicture(this, pagePicture(i), {}, {.anchor = anchor::kBottomLeft});
        // The first picture is already visible during the start delay; the others wait for show()
        // in playPicture().
        mPictures[i]->setVisible(i == 0);
    }
    addSkipButton();
}

gameIntroduceLayer* gameIntroduceLayer::createLayer() {
    return make<gameIntroduceLayer>();
}

void gameIntroduceLayer::addSkipButton() {
    Menu* menu = addChild(Menu::create(), kSkipButtonZ);
    MenuItem* skip = addButton(menu, "battle_break.png", {}, [this] { finish(); }, {.scale = widthScale() * 1.5f});
    skip->setPosition(winSize().width - skip->width(), skip->height());
}

void gameIntroduceLayer::playIntroduce() {
    scheduleOnce("start", kStartDelay, [this] { startAction(); });
}

void gameIntroduceLayer::startAction() {
    static constexpr std::array<Page, 3> kPages{{
        {.shownAt = 0,
         .stays = 7,
         .firstLine = Text::IntroPage1,
         .lines = 5,
         .firstLineAt = 1,
         .lineInterval = 3,
         .lastLineStays = 3,
         .endsWithTitle = true},
        {.shownAt = 17,
         .stays = 7,
         .firstLine = Text::IntroPage2,
         .lines = 3,
         .firstLineAt = 17,
         .lineInterval = 3,
         .lastLineStays = 5,
         .endsWithTitle = false},
        {.shownAt = 29,
         .stays = 9,
         .firstLine = Text::IntroPage3,
         .lines = 3,
         .firstLineAt = 29,
         .lineInterval = 4,
         .lastLineStays = 5,
         .endsWithTitle = false},
    }};
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        playPicture(*mPictures[i], kPages[i]);
        playLines(kPages[i]);
    }
}

void gameIntroduceLayer::playPicture(Sprite& picture, const Page& page) {
    std::vector<Action*> steps;
    if (page.shownAt > 0) steps = {delay(page.shownAt), show(), fadeIn(kPageFade)};
    // Holding the picture by reference works because mPictures keeps it alive even once it has
    // left the layer.
    steps.insert(steps.end(), {delay(page.stays), fadeOut(kPageFade), call([this, &picture] { partEnded(picture); })});
    picture.runAction(sequence(steps));
    ++mPartsPlaying;
}

void gameIntroduceLayer::playLines(const Page& page) {
    // A common parent lets one removal clear all the page's lines together.
    Node* lines = addChild(Node::create());
    for (int i = 0; i < page.lines; ++i) {
        const bool last = i + 1 == page.lines;
        const bool title = last && page.endsWithTitle;
        const auto place = static_cast<float>(i);
        auto* line = LabelTTFFont::create(langText(textAt(page.firstLine, i)), kDefaultFont,
                                          title ? kTitleFontSize : kLineFontSize, 1, palette::kBlack, HAlign::Center,
                                          VAlign::Top);
        line->setColor(kLineColor);
        line->setVisible(false);
        // The larger title gets wider spacing: as the fifth line it stands at 0.92 - 0.065 * 4 =
        // 0.66 instead of 0.70.
        addAt(lines, line, windowAt(0.5f, 0.92f - (title ? 0.065f : 0.055f) * place));

        std::vector<Action*> steps{delay(page.firstLineAt + page.lineInterval * place), show(), fadeIn(kLineFade)};
        // Only the last line reports the end, so the group counts as a single part.
        if (last) steps.insert(steps.end(), {delay(page.lastLineStays), call([this, lines] { partEnded(*lines); })});
        line->runAction(sequence(steps));
    }
    ++mPartsPlaying;
}

void gameIntroduceLayer::partEnded(Node& part) {
    // The part may be destroyed by this, so it is not touched again.
    part.removeFromParent();
    if (--mPartsPlaying == 0) finish();
}

void gameIntroduceLayer::finish() {
    // The layer may be destroyed here, so what follows uses none of its members.
    removeFromParent();
    MainGame::GetSingleton()->SetGameMainProState(MainGame::GAME_RUN_STATE::RoleCreation);
}
