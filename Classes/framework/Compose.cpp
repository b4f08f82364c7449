/*
 * Builds scene nodes from short calls: a function creates the node, and addAt sets its anchor,
 * scale and position and hands it to the parent. Window fractions give places and sizes, while
 * widthScale and heightScale fit the art to the window. The actions are only built here, for the
 * caller to run on a node.
 */
#include "framework/Compose.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/SceneManger.h"

using namespace engine;

namespace {

constexpr Size kArtSize = SceneManger::kStandardSize;

}  // namespace

Point windowAt(float across, float up) {
    return winSize().at(across, up);
}

Size windowPart(float across, float up) {
    return {winSize().width * across, winSize().height * up};
}

float widthScale() {
    // A window 768 wide gives 768 / 640 = 1.2.
    return winSize().width / kArtSize.width;
}

float heightScale() {
    return winSize().height / kArtSize.height;
}

Sprite* addPicture(Node* parent, std::string_view picture, Point at, Placement placement) {
    return addAt(parent, Sprite::create(picture), at, placement);
}

Sprite* addCentredPicture(Node* parent, std::string_view picture, float scale) {
    return addPicture(parent, picture, parent->contentSize().center(), {.scale = scale});
}

Sprite* addStretchedPicture(Node* parent, std::string_view picture, Point at, Point anchorPoint) {
    Sprite* sprite = addPicture(parent, picture, at, {.anchor = anchorPoint});
    // Replaces the uniform scale that addPicture set. The factors differ when the window's shape
    // does, which distorts the picture: 768 x 1024 gives 1.2 and about 1.07.
    sprite->setScale(widthScale(), heightScale());
    return sprite;
}

SystemLabel* addText(Node* parent, std::string_view text, Point at, const TextStyle& style) {
    SystemLabel* label = SystemLabel::create(text, style.font, style.size, style.box, style.align, style.valign);
    label->setColor(style.color);
    return addAt(parent, label, at, {.anchor = style.anchor, .z = style.z});
}

BitmapLabel* addBitmapText(Node* parent, std::string_view text, std::string_view font, Point at, Placement placement) {
    return addAt(parent, BitmapLabel::create(text, font), at, placement);
}

BitmapLabel* addGreenValue(Node* parent, std::string_view text, Point at, Point anchorPoint, int z) {
    return addBitmapText(parent, text, "n_largeGreen.fnt", at,
                         {.anchor = anchorPoint, .scale = widthScale() * 0.5f, .z = z});
}

MenuItem* addButton(Menu* menu, std::string_view picture, Point at, TapHandler handler, Placement placement) {
    return addAt(menu, MenuItem::create(picture, std::move(handler)), at, placement);
}

MenuItem* addCaptionedButton(Menu* menu, std::string_view caption, Point at, TapHandler handler, float buttonScale,
                             float captionScale) {
    MenuItem* button = addButton(menu, "n_home_button.png", at, std::move(handler), {.scale = buttonScale});
    button->setSelectedImage("n_home_button_sel.png");
    // A child inherits its parent's scale, and the division cancels it: with 0.8 and 1 the caption
    // gets 1.25, and 1.25 x 0.8 = 1. So buttonScale must not be 0.
    addCentredPicture(button, caption, captionScale / buttonScale);
    return button;
}

void setAvailable(Button* button, bool available, Color tint) {
    button->setEnabled(available);
    // Enabling sets plain white, so any other colour the button had is lost.
    button->setColor(available ? palette::kWhite : tint);
}

Action* pulse(float halfPeriod) {
    using namespace action;
    return forever(sequence(scaleTo(halfPeriod, 1.2f), scaleTo(halfPeriod, 1)));
}

Action* stampDown() {
    using namespace action;
    // Passes the final size twice, at 0.95 and 1.03, and settles after 0.12 + 0.08 + 0.08 = 0.28
    // in all.
    return sequence(scaleTo(0.12f, 0.95f), scaleTo(0.08f, 1.03f), scaleTo(0.08f, 1));
}

Node* renew(RefPtr<Node>& layer, Node* parent, int z) {
    // The old layer leaves with its children, so pointers into it must not be kept across a
    // redraw.
    discard(layer);
    layer = parent->addChild(Node::create(), z);
    return layer;
}
