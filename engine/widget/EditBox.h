// A one-line text field. A tap gives it the keyboard; text that outgrows it scrolls out to the left.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/touch/Keyboard.h"
#include "engine/touch/Touchable.h"

namespace engine {

class SystemLabel;

class EditBox : public Touchable<Node>, public TextReceiver {
public:
    static constexpr int kPriority = 1;

    EditBox(Size size, std::string_view background);
    // The background picture is stretched as a nine-slice.
    static EditBox* create(Size size, std::string_view background);

    const std::string& text() const { return mText; }
    // Filters like typing: control characters go, and what exceeds the maximum length is cut.
    void setText(std::string_view text);
    void setPlaceholder(std::string_view text);

    void setPlaceholderFont(std::string_view font, float size);
    void setFontColor(Color color);
    void setPlaceholderColor(Color color);
    // In characters.
    void setMaxLength(std::size_t length) { mMaxLength = length; }
    void setPassword(bool hidden);
    // Takes the place of the default, which dismisses the keyboard; a handler that wants it closed
    // must do that itself.
    void setOnReturn(std::function<void()> handler) { mOnReturn = std::move(handler); }

    bool hasFocus() const { return Keyboard::focused() == this; }

    std::optional<Rect> clipRect() const override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void pressReturn() override;

private:
    static constexpr std::size_t kDefaultMaxLength = 256;

    void onFocusChanged() override;
    // Has to follow each change to the text, the password mode or the focus, as nothing else
    // updates the label's text.
    void showText();

    // The real text, even while the label shows dots.
    std::string mText;
    // Checked only as text is inserted, so lowering it leaves a longer text as it is.
    std::size_t mMaxLength = kDefaultMaxLength;
    bool mPassword = false;
    std::function<void()> mOnReturn;
    RefPtr<SystemLabel> mLabel;
    RefPtr<SystemLabel> mPlaceholder;
    RefPtr<Node> mCaret;
};

}  // namespace engine
