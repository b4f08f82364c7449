// What both kinds of label share: the text, and how it is broken into lines and fitted. The content size follows the
// text unless a box fixes it. The node's colour tints the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Node {
public:
    const std::string& text() const { return mText; }
    // Bytes that are not UTF-8 are shown as question marks.
    void setText(std::string_view text);

    // Lines wrap at the box's width, and text too tall for its height is made smaller. A side of 0 follows the text.
    Size box() const { return mBox; }
    void setBox(Size box);
    // Where lines lie within the content size; left and top by default.
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    // Text that would be wider is made smaller. 0 sets no limit.
    void setMaxWidth(float width);

    Size contentSize() const override { return layout().size; }
    void setContentSize(Size size) override { setBox(size); }
    int lineCount() const { return static_cast<int>(layout().lines.size()); }

protected:
    struct Line {
        std::string text;
        // In the node's space.
        Rect area;
    };
    struct Layout {
        std::vector<Line> lines;
        Size size;
        // Below 1 when the text was made smaller to fit.
        float shrink = 1;
    };

    explicit Label(std::string_view text);

    const Layout& layout() const;
    // To be called whenever the text would look different.
    virtual void invalidate();

    // Both before any shrinking.
    virtual float lineWidth(std::string_view line) const = 0;
    virtual float lineHeight() const = 0;

private:
    std::vector<std::string> breakLines(float shrink) const;
    Layout arrange() const;

    std::string mText;
    Size mBox;
    float mMaxWidth = 0;
    HAlign mHorizontal = HAlign::Left;
    VAlign mVertical = VAlign::Top;
    mutable std::optional<Layout> mLayout;
};

}  // namespace engine
