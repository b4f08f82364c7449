/*
 * Lays an overlay over a screen that points at one spot: a button there, an arrow beside it and,
 * if the step has a text, the guide with his panel. setGuidePos() builds all of it anew from the
 * step's table row and the spot. A press runs the handler, clears the step from the screen's
 * controller, removes the overlay and then calls HandleTip().
 */
#include "framework/guide/guidelinesLayer.h"

#include "core/table/Columns.h"
#include "data/DataPool.h"
#include "data/progress/GuideData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/Compose.h"
#include "framework/UI.h"

using namespace engine;

namespace {

// Where the guide stands when his usual place would hide the spot. Shifts are in window heights.
struct FigurePlace {
    bool flipped = false;
    Point figureShift = {};
    Point panelShift = {};
};

// Horizontal shifts are in window heights too. For OpenSkill in a window 1000 high, the guide
// moves 260 left and 220 up while the panel moves 200 right and 220 up, and both are mirrored.
FigurePlace figurePlaceFor(GuideStep step) {
    switch (step) {
        case GuideStep::OpenHeroUpgrade: return {false, {0, 0.15f}, {0, 0.15f}};
        case GuideStep::OpenSkill: return {true, {-0.26f, 0.22f}, {0.2f, 0.22f}};
        case GuideStep::OpenAltar:
        case GuideStep::ScrollActivities:
        case GuideStep::OpenBloodBattle: return {true, {-0.26f, 0}, {0.2f, 0}};
        case GuideStep::StartBloodBattle: return {false, {0, 0.17f}, {0, 0.17f}};
        default: return {};
    }
}

// The arrow's turn, and the ends of its bounce in its own width and height.
struct ArrowPath {
    float rotation;
    Point far;
    Point near;
};

std::optional<ArrowPath> arrowPathFor(GUIDEDIRECTION direction) {
    switch (direction) {
        case GUIDEDIRECTION::Left: return ArrowPath{-90, {-1.2f, -0.005f}, {-1, -0.005f}};
        case GUIDEDIRECTION::Above: return ArrowPath{0, {0, 1}, {0, 0.85f}};
        case GUIDEDIRECTION::Right: return ArrowPath{90, {1.2f, -0.005f}, {1, -0.005f}};
        case GUIDEDIRECTION::Below: return ArrowPath{180, {0, -1}, {0, -0.85f}};
    }
    // The direction comes from the table as a plain integer, so it may match none of the cases.
    return {};
}

}  // namespace

guidelinesLayer::guidelinesLayer(GuideStep step, BaseView* target, std::function<void()> onPress, bool animated)
    : mStep(step), mTarget(target), mOnPress(std::move(onPress)), mAnimated(animated) {
    // Relies on the step having a row, which createLayer() checks before it constructs the
    // overlay.
    const Row row = GuideData::getTableData(step);
    setGuidePos(windowAt(row.real(Guide::X), row.real(Guide::Y)));
}

guidelinesLayer* guidelinesLayer::createLayer(GuideStep step, BaseView* target, std::function<void()> onPress,
                                              bool animated) {
    // Callers have to expect null, for no step as well as for one without a row.
    if (step == GuideStep::None || !GuideData::getTableData(step)) return nullptr;
    return make<guidelinesLayer>(step, target, std::move(onPress), animated);
}

void guidelinesLayer::setGuidePos(Point spot) {
    mSpot = spot;
    // The menu goes with the other children, so it is created again before the button is added.
    removeAllChildren();
    addMenu(Menu::create());
    addButton(menu(), "m_guide_mask.png", mSpot, [this] { guideMenuItemCallback(); })->setName("guideMenuItemCallback");

    const Row row = GuideData::getTableData(mStep);
    if (row.text(Guide::Text) != kNoValue) addFigure(row);
    addArrow(GUIDEDIRECTION{row.integer(Guide::Direction)});
}

void guidelinesLayer::addFigure(Row row) {
    const FigurePlace place = figurePlaceFor(mStep);
    const float unit = winSize().height;
    Sprite* figure = addPicture(this, "n_guide_human.png", windowAt(0.7f, 0.45f) + place.figureShift * unit);
    Sprite* panel = addPicture(this, "n_guide_text_bg.png", windowAt(0.38f, 0.37f) + place.panelShift * unit);
    figure->setFlippedX(place.flipped);
    panel->setFlippedX(place.flipped);
    // The row's group picks the picture with the text, which sits a tenth of the panel's height
    // below the panel's position.
    addPicture(this, concat("n_guide_model_", row.integer(Guide::Group), ".png"),
               panel->position() - Point{0, 0.1f * panel->height()});
}

void guidelinesLayer::addArrow(GUIDEDIRECTION direction) {
    Sprite* arrow = addPicture(this, "n_guide_direction.png", {});
    const std::optional<ArrowPath> path = arrowPathFor(direction);
    if (!path) return;

    // With the direction Above and an arrow 100 high, it bounces between 100 and 85 above the
    // spot.
    const Point far = mSpot + arrow->contentSize().at(path->far.x, path->far.y);
    const Point near = mSpot + arrow->contentSize().at(path->near.x, path->near.y);
    arrow->setRotation(path->rotation);
    // An animated arrow starts at the far end, where each round also finishes, so the loop repeats
    // without a jump. A still one rests at the near end.
    arrow->setPosition(mAnimated ? far : near);
    if (mAnimated) {
        using namespace action;
        arrow->runAction(forever(sequence(moveTo(0.5f, near), moveTo(0.5f, far))));
    }
}

void guidelinesLayer::guideMenuItemCallback() {
    // The handler may remove this overlay, redraw the screen or replace the whole view.
    const RefPtr<Node> keepAlive = this;
    // Fetched before the handler runs, since that may replace the target view, while the
    // controller outlives its views.
    UI* screen = mTarget ? mTarget->controller() : nullptr;
    if (mTarget && mOnPress) mOnPress();

    if (screen) {
        screen->setGuideStep(GuideStep::None);
        // Asked anew because the screen may have a different view by now, or none.
        if (screen->view()) screen->view()->removeGuide();
    }
    removeFromParent();
    // Comes last, so that whatever it sets off finds the old step cleared and this overlay
    // removed.
    guideData().HandleTip();
}
