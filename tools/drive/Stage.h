// What a player would see and could touch at this moment. It holds for one moment only: a frame later, make another.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "tools/drive/Words.h"

namespace engine {
class Node;
}

namespace drive {

class Stage {
public:
    Stage();

    // The shown controllers, from the bottom to the top.
    static std::vector<std::string> screens();
    // The visible labels, in the order in which they are drawn.
    std::vector<std::string> texts() const;
    // The buttons, edit boxes and lists that a finger can reach: for each, the ways in which a script can name it.
    std::vector<std::string> targets() const;
    std::vector<engine::Point> targetPoints() const;
    // Whether a dialog or the tutorial's overlay takes the touches.
    bool isModal() const;

    // Whether that controller is shown, or something of that name, picture or text is visible.
    static bool shows(const Word& word);
    // Where to touch the target. Throws ScriptError when it is not there or is out of reach.
    engine::Point locate(const Word& target) const;

private:
    using Nodes = std::vector<const engine::Node*>;

    void collect(const engine::Node& node);
    Nodes controls() const;
    Nodes visibleMatches(const Word& word) const;
    Nodes reachableMatches(const Word& word) const;
    bool canReach(const engine::Node& node) const;
    std::optional<Word> nameFor(const engine::Node& node, Word word) const;
    std::vector<Word> namesOf(const engine::Node& control) const;

    Nodes mVisible;
    // Nothing outside it gets touches: the foremost dialog or tutorial overlay, or else the front node.
    const engine::Node* mFocus = nullptr;
};

}  // namespace drive
