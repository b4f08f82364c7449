// The short way to build a view in code. Each function makes a node, places it and adds it to its parent:
//   addText(row, name, point + windowAt(-0.18f, 0.045f), {.color = palette::kLime, .anchor = anchor::kLeft});
#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/BitmapLabel.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SystemLabel.h"
#include "engine/widget/Menu.h"
#include "framework/Palette.h"

namespace anchor = engine::anchor;

// A point or an offset, and a size, in fractions of the window.
engine::Point windowAt(float across, float up);
engine::Size windowPart(float across, float up);

// The art is made for a window of 640 x 960; these are the present window's measures in proportion to that.
float widthScale();
float heightScale();

struct Placement {
    engine::Point anchor = anchor::kCenter;
    float scale = 1;
    int z = 0;
};

// Of the hint in an empty edit box.
inline constexpr float kPlaceholderFontSize = 22;

struct TextStyle {
    std::string_view font = engine::kDefaultFont;
    float size = 24;
    engine::Color color = palette::kWhite;
    engine::Point anchor = anchor::kCenter;
    // Lines wrap inside the box; a side of 0 follows the text.
    engine::Size box = {};
    engine::HAlign align = engine::HAlign::Left;
    engine::VAlign valign = engine::VAlign::Top;
    int z = 0;
};

template <std::derived_from<engine::Node> T>
T* addAt(engine::Node* parent, T* node, engine::Point at, Placement placement = {}) {
    node->setAnchorPoint(placement.anchor);
    node->setScale(placement.scale);
    node->setPosition(at);
    return parent->addChild(node, placement.z);
}

engine::Sprite* addPicture(engine::Node* parent, std::string_view picture, engine::Point at, Placement placement = {});
// On the centre of its parent.
engine::Sprite* addCentredPicture(engine::Node* parent, std::string_view picture, float scale = 1);
// Scaled by widthScale() and heightScale().
engine::Sprite* addStretchedPicture(engine::Node* parent, std::string_view picture, engine::Point at,
                                    engine::Point anchorPoint = anchor::kCenter);

engine::SystemLabel* addText(engine::Node* parent, std::string_view text, engine::Point at,
                             const TextStyle& style = {});
engine::BitmapLabel* addBitmapText(engine::Node* parent, std::string_view text, std::string_view font, engine::Point at,
                                   Placement placement = {});

// A value in the green figures that stand beside captions and on icons.
engine::BitmapLabel* addGreenValue(engine::Node* parent, std::string_view text, engine::Point at,
                                   engine::Point anchorPoint = anchor::kCenter, int z = 0);

// One picture for both states.
engine::MenuItem* addButton(engine::Menu* menu, std::string_view picture, engine::Point at, engine::TapHandler handler,
                            Placement placement = {});
// The game's standard button with a caption picture on it, which keeps its own scale whatever the button's is.
engine::MenuItem* addCaptionedButton(engine::Menu* menu, std::string_view caption, engine::Point at,
                                     engine::TapHandler handler, float buttonScale = 1, float captionScale = 1);
// A disabled button is tinted.
void setAvailable(engine::Button* button, bool available, engine::Color tint = palette::kDimmed);

// Swells and shrinks for ever, to draw the eye.
engine::Action* pulse(float halfPeriod);
// Brings a node that was enlarged down to its own size, with a bounce.
engine::Action* stampDown();

// Takes the node, if there is one, out of the scene and forgets it.
template <class Pointer>
void discard(Pointer& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

// Puts an empty node in the place of one that is rebuilt at every redraw.
engine::Node* renew(engine::RefPtr<engine::Node>& layer, engine::Node* parent, int z = 0);
