/*
 * Creates the node for a layout element and applies the attributes that all kinds share. The two
 * steps are separate: createLayoutNode() handles what depends on the kind, and placeLayoutNode()
 * then works on a node of whatever kind. An attribute that is absent or unreadable falls back on a
 * default here or on what the node already has. Handlers and child elements are left to the
 * caller.
 */
#include "engine/layout/LayoutNodes.h"

#include <algorithm>

#include "engine/draw/BitmapLabel.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/NineSliceSprite.h"
#include "engine/draw/SystemLabel.h"
#include "engine/layout/LayoutElement.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/Menu.h"

namespace engine {
namespace {

constexpr float kDefaultFontSize = 24;
constexpr float kLargestFontSize = 256;
// Converting a float that an int cannot hold is undefined, so numbers are cut to this bound first.
// It fits an int of 32 bits.
constexpr float kLargestNumber = 1e9f;
constexpr float kCaptionWidthShare = 0.86f;

int wholeNumber(float value) {
    // The cast drops the fraction: 2.7 gives 2 and -2.7 gives -2.
    return static_cast<int>(std::clamp(value, -kLargestNumber, kLargestNumber));
}

Size sizeOf(const LayoutElement& element, Size parentSize, Size fallback) {
    // Each axis falls back by itself, so an element may give a width alone.
    return {element.length("w", parentSize.width).value_or(fallback.width),
            element.length("h", parentSize.height).value_or(fallback.height)};
}

Label* aligned(Label* label, const LayoutElement& element, Size parentSize) {
    // The index of the word is cast straight to the enumerator, so these lists must keep the order
    // of HAlign and VAlign. The default, 1, is "center".
    label->setAlignment(static_cast<HAlign>(element.choice("align", {"left", "center", "right"}).value_or(1)),
                        static_cast<VAlign>(element.choice("valign", {"top", "center", "bottom"}).value_or(1)));
    label->setMaxWidth(element.length("maxWidth", parentSize.width).value_or(0));
    return label;
}

SystemLabel* createText(const LayoutElement& element) {
    const float size = std::clamp(element.length("size").value_or(kDefaultFontSize), 1.0f, kLargestFontSize);
    SystemLabel* label = SystemLabel::create(element.text("text"), element.text("font", kDefaultFont), size);
    if (const auto width = element.length("outline")) {
        // An outline is never wider than the font size, nor negative.
        label->setOutline(std::clamp(*width, 0.0f, size), element.color("outlineColor").value_or(color::kBlack));
    }
    // The design's y axis points up, so a positive length drops the shadow below the text.
    if (const auto drop = element.length("shadow")) label->setShadow({0, -*drop});
    return label;
}

Node* createPanel(const LayoutElement& element) {
    NineSliceSprite* panel = NineSliceSprite::create(element.text("image"));
    // An absent or faulty list comes back empty, and the panel then keeps the insets it has.
    if (const auto insets = element.lengths("insets", 4); !insets.empty()) {
        panel->setInsets({insets[0], insets[1], insets[2], insets[3]});
    }
    return panel;
}

Node* createSprite(const LayoutElement& element) {
    Sprite* sprite = element.has("image") ? Sprite::create(element.text("image")) : Sprite::create();
    sprite->setFlippedX(element.flag("flipX", false));
    sprite->setFlippedY(element.flag("flipY", false));
    return sprite;
}

template <class Kind>
Node* createButton(const LayoutElement& element, Size parentSize) {
    // The handler stays empty here, because the owner's handlers are known only once the whole
    // layout has been read and bound.
    Kind* button = Kind::create(element.text("image"), TapHandler{});
    button->setSelectedImage(element.text("pressed"));
    button->setDisabledImage(element.text("disabled"));
    button->setEnabled(element.flag("enabled", true));
    if (!element.has("text")) return button;

    // The button gets its size from placeLayoutNode() only later, so the caption is laid out for
    // the size that it will have then. For a width of 200, the caption may take 172.
    const Size size = sizeOf(element, parentSize, button->contentSize());
    Label* caption = button->addChild(createText(element), 1);
    caption->setAlignment(HAlign::Center);
    caption->setMaxWidth(size.width * kCaptionWidthShare);
    caption->setColor(element.color("textColor").value_or(color::kWhite));
    // A percentage in textY is a share of the button's height, not of the parent's.
    caption->setPosition(size.width / 2, element.length("textY", size.height).value_or(size.height / 2));
    return button;
}

Point anchorOf(const LayoutElement& element, Point fallback) {
    // A comma marks a pair of numbers such as "0.5,1"; anything else must be one of the nine
    // words.
    if (element.text("anchor").find(',') != std::string_view::npos) {
        const auto pair = element.lengths("anchor", 2);
        return pair.empty() ? fallback : Point{pair[0], pair[1]};
    }
    // The words go row by row from the bottom, three to a row, and the arithmetic below relies on
    // that. "right" has index 5, so column 2 and row 1, which halved give (1, 0.5).
    const auto named = element.choice(
        "anchor", {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    return named ? Point{*named % 3, *named / 3} * 0.5f : fallback;
}

}  // namespace

Node* createLayoutNode(const LayoutElement& element, Size parentSize) {
    const std::string_view kind = element.kind();
    if (kind == "node") return Node::create();
    if (kind == "layer") return Layer::create();
    if (kind == "colorLayer") return ColorLayer::create(color::kBlack);
    if (kind == "sprite") return createSprite(element);
    if (kind == "panel") return createPanel(element);
    if (kind == "label") return aligned(createText(element), element, parentSize);
    if (kind == "bitmapLabel") {
        return aligned(BitmapLabel::create(element.text("text"), element.text("font")), element, parentSize);
    }
    if (kind == "menu") return make<Menu>(wholeNumber(element.length("priority").value_or(Menu::kPriority)));
    if (kind == "button") return createButton<MenuItem>(element, parentSize);
    if (kind == "control") return createButton<ControlButton>(element, parentSize);
    return nullptr;
}

void placeLayoutNode(Node& node, const LayoutElement& element, Size parentSize) {
    if (element.has("w") || element.has("h")) {
        // When a label is given only one of the two lengths, the other becomes zero rather than
        // the size it has now.
        const bool followsText = dynamic_cast<Label*>(&node) != nullptr;
        node.setContentSize(sizeOf(element, parentSize, followsText ? Size{} : node.contentSize()));
    }
    node.setPosition(element.length("x", parentSize.width).value_or(node.position().x),
                     element.length("y", parentSize.height).value_or(node.position().y));
    // A node without this attribute keeps both its anchor and its way of being placed.
    if (element.has("anchor")) {
        node.setAnchorPoint(anchorOf(element, node.anchorPoint()));
        node.setPlacedByCorner(false);
    }

    const float scale = element.length("scale").value_or(1);
    // The factors multiply with the scale that the node already has. The root of an included
    // layout is placed twice, by its own element and then by the include, so 0.5 in the file and 2
    // on the include give 1. Position, by contrast, is replaced.
    node.setScale(node.scaleX() * scale * element.length("scaleX").value_or(1),
                  node.scaleY() * scale * element.length("scaleY").value_or(1));
    if (const auto degrees = element.length("rotation")) node.setRotation(*degrees);
    if (const auto z = element.length("z")) node.setZOrder(wholeNumber(*z));
    if (const auto tag = element.length("tag")) node.setTag(wholeNumber(*tag));
    if (const auto tint = element.color("color")) node.setColor(*tint);
    if (const auto opacity = element.length("opacity")) {
        // The value is cut to the range before the cast, so a negative one counts as 0 and one
        // above kOpaque as kOpaque.
        node.setOpacity(static_cast<Opacity>(std::clamp<float>(*opacity, 0, kOpaque)));
    }
    node.setVisible(element.flag("visible", node.isVisible()));
}

}  // namespace engine
