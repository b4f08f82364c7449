/*
 * Takes one snapshot of the running scene and answers questions about it. The constructor walks
 * the node tree, keeps in drawing order the nodes that are in sight, and then settles which node
 * holds the touches. A script's word is looked up by filtering that list, first by sight and then
 * by reach, and locate turns the winner into a point. Listing the targets goes the other way: a
 * name is offered only if the same lookup leads back to its node. The list holds bare pointers
 * into the scene, so it must not be used once the scene has changed.
 */
#include "tools/drive/Stage.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/Menu.h"
#include "engine/widget/ScrollView.h"
#include "framework/ModalLayer.h"
#include "framework/UI.h"
#include "framework/UISystem.h"

namespace drive {
namespace {

using engine::Node;
using engine::Point;
using engine::Rect;

// Smaller pictures are not worth decoding to learn whether they hide something.
constexpr float kBackdropShareOfWindow = 0.4f;

template <class Kind>
const Kind* as(const Node& node) {
    return dynamic_cast<const Kind*>(&node);
}

Rect window() {
    return {Point{}, engine::winSize()};
}

// An empty result means that the node lies outside the window, which isInSight relies on.
Rect visibleBox(const Node& node) {
    return node.unclippedWorldBox().intersection(window());
}

// A node without a size of its own, such as a layout's marker, is touched where it stands.
Point touchPoint(const Node& node) {
    // The middle of the visible part is used, not of the whole node. In a window 640 wide, a node
    // from x 600 to 700 is touched at 620, as its own middle at 650 would be outside.
    return node.contentSize().empty() ? node.convertToWorldSpace({}) : visibleBox(node).center();
}

bool isInSight(const Node& node) {
    // Only the node's own opacity counts here. Its children are judged by themselves, since
    // collect visits them either way.
    if (node.opacity() == 0) return false;
    if (!node.contentSize().empty()) return !visibleBox(node).empty();
    const Point point = touchPoint(node);
    // A sizeless label is never in sight, while other sizeless nodes count as long as their
    // position is in the window and not clipped.
    return !as<engine::Label>(node) && window().contains(point) && !node.isClippedAt(point);
}

bool isSolidInTheMiddle(const engine::SpriteFrame& frame) {
    // The answer is kept for the whole run under the frame's name, so the pixels are fetched once
    // for each name. A JPEG has no transparency, so it is entered as solid and its pixels are
    // never fetched.
    static std::map<std::string, bool> known;
    const auto [entry, isNew] = known.try_emplace(frame.name, frame.name.ends_with(".jpg"));
    if (isNew && !entry->second) {
        const auto image = frame.texture->pixels();
        const Point middle = frame.source.center();
        const int x = static_cast<int>(middle.x);
        const int y = static_cast<int>(middle.y);
        // A middle beyond the picture's edge leaves the entry false, and then the picture hides
        // nothing.
        entry->second = x < image->width() && y < image->height() && image->at(x, y).a == engine::kOpaque;
    }
    return entry->second;
}

// Such a node hides what was drawn before it. In a window of 1000 by 500, the visible part must
// cover 200000 square units: 600 by 400 is enough, 400 by 400 is not. The area is compared first,
// so the pixels of small pictures are not fetched.
bool isBackdrop(const Node& node) {
    const auto* sprite = as<engine::Sprite>(node);
    if (!sprite || !sprite->hasPicture() || node.opacity() != engine::kOpaque) return false;
    const auto area = [](const Rect& rect) { return rect.size.width * rect.size.height; };
    return area(visibleBox(node)) >= area(window()) * kBackdropShareOfWindow && isSolidInTheMiddle(sprite->frame());
}

bool isWithin(const Node& node, const Node* ancestor) {
    return &node == ancestor || node.isChildTransfer(ancestor);
}

// A button counts only while it is enabled, and so must be the menu if its direct parent is one.
// Edit boxes and scroll views count in any state.
bool isControl(const Node& node) {
    const auto* button = as<engine::Button>(node);
    if (!button) return as<engine::EditBox>(node) || as<engine::ScrollView>(node);
    const auto* menu = node.parent() ? as<engine::Menu>(*node.parent()) : nullptr;
    return button->isEnabled() && (!menu || menu->isEnabled());
}

// A node that a layout made has its member name and its selector in its name, with a space between.
std::vector<std::string> layoutNames(const Node& node) {
    std::vector<std::string> names;
    for (auto& word : splitWords(node.name())) names.push_back(std::move(word.text));
    return names;
}

// Quoted text may be any part of a label, with case respected. An unquoted word must equal the
// whole picture name or one whole word of the node's name.
bool matches(const Node& node, const Word& word) {
    if (word.quoted) {
        const auto* label = as<engine::Label>(node);
        return label && label->text().find(word.text) != std::string::npos;
    }
    const auto* sprite = as<engine::Sprite>(node);
    return (sprite && sprite->pictureName() == word.text) || std::ranges::count(layoutNames(node), word.text) > 0;
}

// Nothing is returned for a word that is not meant as a point, so that the caller can try it as a
// name. An unquoted word with a comma is always meant as one: "120,45" gives x 120 and y 45, while
// "1,2,3" throws because "2,3" is not a number.
std::optional<Point> parsePoint(const Word& word) {
    const auto comma = word.text.find(',');
    if (word.quoted || comma == std::string::npos) return std::nullopt;
    const auto x = parseNumber(word.text.substr(0, comma));
    const auto y = parseNumber(word.text.substr(comma + 1));
    if (!x || !y || !window().contains({*x, *y})) throw ScriptError(word.text + " is not a point in the window");
    return Point{*x, *y};
}

// The registry is asked before the ending is judged, so a registered name passes whatever its
// ending. While there is no UISystem, a word that ends in UI or Ui throws too.
bool isScreenName(const Word& word) {
    if (word.quoted) return false;
    const auto* system = UISystem::GetSingleton();
    const auto named = [&](const auto& ui) { return ui->className() == word.text; };
    if (system && std::ranges::any_of(system->registry(), named)) return true;
    // A misspelt screen must not pass for one that is hidden.
    if (word.text.ends_with("UI") || word.text.ends_with("Ui")) throw ScriptError("there is no screen " + word.text);
    return false;
}

}  // namespace

Stage::Stage() {
    if (const Node* scene = engine::Director::instance().runningScene()) collect(*scene);

    const auto& dispatcher = engine::TouchDispatcher::instance();
    const auto handlers = dispatcher.reachableNodes();
    // The handlers come front first, so the first ModalLayer found is the foremost one. Without
    // one, the focus is the front node, and that may be null.
    const auto modal =
        std::ranges::find_if(handlers, [](const Node* node) { return as<ModalLayer>(*node) != nullptr; });
    mFocus = modal == handlers.end() ? dispatcher.frontNode() : *modal;
}

// Follows the drawing order: children with a negative z-order, then the node, then the other
// children. It needs the children sorted by z-order: with -1, 0 and 2, the first is drawn behind
// the node and the others over it. An invisible node takes its whole subtree out.
void Stage::collect(const Node& node) {
    if (!node.isVisible()) return;
    const auto& children = node.children();
    const auto inFront = std::ranges::find_if(children, [](const auto& child) { return child->zOrder() >= 0; });
    std::for_each(children.begin(), inFront, [this](const auto& child) { collect(*child); });
    if (isBackdrop(node)) {
        // A node is dropped when its touch point is covered, even if its edges still show. The
        // backdrop's ancestors are kept, because a dialog or button must not vanish behind its own
        // picture. This runs before the node itself is added, so it is not tested against its own
        // box.
        std::erase_if(mVisible, [&, box = visibleBox(node)](const Node* behind) {
            return !node.isChildTransfer(behind) && box.contains(touchPoint(*behind));
        });
    }
    if (isInSight(node)) mVisible.push_back(&node);
    std::for_each(inFront, children.end(), [this](const auto& child) { collect(*child); });
}

std::vector<std::string> Stage::screens() {
    std::vector<std::string> names;
    const auto* system = UISystem::GetSingleton();
    if (!system) return names;
    for (const UI* ui : system->showList()) {
        if (ui->isShown()) names.emplace_back(ui->className());
    }
    // Adds the shown controllers that the show list lacks. They follow the listed ones, and a name
    // already present is not repeated.
    for (const auto& ui : system->registry()) {
        if (ui->isShown() && std::ranges::count(names, ui->className()) == 0) names.emplace_back(ui->className());
    }
    return names;
}

std::vector<std::string> Stage::texts() const {
    std::vector<std::string> found;
    for (const Node* node : mVisible) {
        const auto* label = as<engine::Label>(*node);
        if (label && !label->text().empty()) found.push_back(label->text());
    }
    return found;
}

// A line holds the names and then the point, as in: closeButton "Back" 320,48. The point has the
// form that parsePoint reads, so a control without a name can still be given in a script.
std::vector<std::string> Stage::targets() const {
    std::vector<std::string> lines;
    for (const Node* control : controls()) {
        std::string line;
        for (const auto& name : namesOf(*control)) line += name.spelling() + ' ';
        const Point point = touchPoint(*control);
        lines.push_back(line + fmt::format("{:.0f},{:.0f}", point.x, point.y));
    }
    return lines;
}

// Goes through the same controls in the same order as targets, so equal indexes mean the same
// control.
std::vector<Point> Stage::targetPoints() const {
    std::vector<Point> points;
    for (const Node* control : controls()) points.push_back(touchPoint(*control));
    return points;
}

bool Stage::isModal() const {
    return mFocus && as<ModalLayer>(*mFocus);
}

// Only controls within the focus are listed. This is narrower than canReach, which also admits
// what a button of the focus covers.
Stage::Nodes Stage::controls() const {
    Nodes found = mVisible;
    std::erase_if(found, [this](const Node* node) { return !isControl(*node) || !isWithin(*node, mFocus); });
    return found;
}

// A screen's name is decided by the shown controllers alone. Anything else is counted in a fresh
// snapshot, where being visible is enough, even under a dialog: a word with #3 needs at least
// three matches, and one without a number needs one.
bool Stage::shows(const Word& word) {
    if (isScreenName(word)) return std::ranges::count(screens(), word.text) > 0;
    return Stage().visibleMatches(word).size() >= word.ordinal.value_or(1);
}

// A point is returned as it is, without asking what would take the touch there. Ordinals count
// from 1, so #2 takes element 1; takeWord refuses #0, which has no element.
Point Stage::locate(const Word& target) const {
    if (const auto point = parsePoint(target)) return *point;
    const auto reachable = reachableMatches(target);
    const auto ordinal = target.ordinal.value_or(1);
    if (ordinal <= reachable.size()) return touchPoint(*reachable[ordinal - 1]);

    // The reasons go from the nearest miss to the farthest: too few reachable matches, none
    // visible, or visible ones that can't be touched.
    if (!reachable.empty())
        throw ScriptError(target.spelling() + ": there are only " + std::to_string(reachable.size()));
    if (visibleMatches(target).empty()) throw ScriptError(target.spelling() + " is not visible");
    throw ScriptError(target.spelling() +
                      " is out of reach: another screen, a dialog or the tutorial takes the touches");
}

Stage::Nodes Stage::visibleMatches(const Word& word) const {
    Nodes found;
    std::ranges::copy_if(mVisible, std::back_inserter(found), [&](const Node* node) { return matches(*node, word); });
    return found;
}

// The nearest meaning wins: what is in the dialog over what shows through it, and a whole text over part of one.
Stage::Nodes Stage::reachableMatches(const Word& word) const {
    auto found = visibleMatches(word);
    // Narrows the list to the better matches if there are any, and otherwise leaves it alone, so a
    // preference never empties it.
    const auto prefer = [&found](const auto& isBetter) {
        if (std::ranges::any_of(found, isBetter))
            std::erase_if(found, [&](const Node* node) { return !isBetter(node); });
    };
    // Must come before the preferences, or a match out of reach could push out one that can be
    // touched.
    std::erase_if(found, [this](const Node* node) { return !canReach(*node); });
    prefer([this](const Node* node) { return isWithin(*node, mFocus); });
    // With labels "Play" and "Play again", the word "Play" means only the first. If "Play again"
    // is alone, it still matches. The cast can't give null, because only labels match a quoted
    // word.
    if (word.quoted) prefer([&word](const Node* node) { return as<engine::Label>(*node)->text() == word.text; });
    // Ordinals follow this order, not the drawing order of mVisible.
    std::ranges::sort(found, {}, &Node::arrival);
    return found;
}

// What lies outside the focus can still be pointed at where a button of the focus covers it, as the tutorial's does.
bool Stage::canReach(const Node& node) const {
    if (!mFocus) return false;
    return isWithin(node, mFocus) || std::ranges::any_of(mVisible, [&](const Node* other) {
               const auto* button = as<engine::Button>(*other);
               return button && isWithin(*button, mFocus) && button->isHitAt(touchPoint(node));
           });
}

// Finds the ordinal by running the lookup that locate uses. The second match gets #2; the first
// gets none, since locate takes the first by default. Nothing is returned when the word would not
// lead to this node.
std::optional<Word> Stage::nameFor(const Node& node, Word word) const {
    const auto rivals = reachableMatches(word);
    const auto place = std::ranges::find(rivals, &node);
    if (place == rivals.end()) return std::nullopt;
    if (place != rivals.begin()) word.ordinal = static_cast<std::size_t>(place - rivals.begin()) + 1;
    return word;
}

std::vector<Word> Stage::namesOf(const Node& control) const {
    std::vector<Word> names;
    const auto add = [&](const Node& node, const std::string& text, bool quoted) {
        // An empty text is no name: as quoted text it would be found in every label.
        if (auto name = text.empty() ? std::nullopt : nameFor(node, {text, quoted, {}})) names.push_back(*name);
    };
    for (const auto& name : layoutNames(control)) add(control, name, false);
    // A list goes by its own names only. Otherwise every label of the focus that lies over it
    // would become a name for it.
    if (as<engine::ScrollView>(control)) return names;

    for (const Node* node : mVisible) {
        const auto* sprite = as<engine::Sprite>(*node);
        const auto* label = as<engine::Label>(*node);
        // A picture must be a direct child of the control, but a label need only lie on it,
        // wherever it hangs in the tree. Either name leads to the touch point of the picture or
        // label, not to that of the control.
        if (sprite && node->parent() == &control) add(*node, sprite->pictureName(), false);
        if (label && isWithin(*node, mFocus) && control.containsWorldPoint(touchPoint(*node)))
            add(*node, label->text(), true);
    }
    return names;
}

}  // namespace drive
