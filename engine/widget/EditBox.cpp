/*
 * Holds one line of UTF-8 text and shows it with a label, a placeholder and a caret, which the
 * constructor builds once. Edits, password mode and focus changes all end in showText, which works
 * out the label's text and the places of label and caret afresh from the stored state. A tap that
 * starts and ends inside asks the keyboard for focus; edits arrive through the TextReceiver
 * methods.
 */
#include "engine/widget/EditBox.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/base/Utf8.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/NineSliceSprite.h"
#include "engine/draw/SystemLabel.h"

namespace engine {
namespace {

constexpr float kMargin = 14;
constexpr float kLargestDefaultFontSize = 28;
constexpr float kCaretWidth = 2;
// The caret blinks at the start of an empty field, and would cut into the placeholder's first letter.
constexpr float kPlaceholderIndent = kCaretWidth + 4;
constexpr float kBlinkSeconds = 0.5f;
constexpr std::string_view kPasswordDot = "•";

bool isControl(char32_t character) {
    return character < ' ' || character == 0x7f;
}

// UTF-8 marks the later bytes of a character with the top bits 10: in "é", c3 a9, only a9 gives 80
// here.
bool continuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

}  // namespace

EditBox::EditBox(Size size, std::string_view background) : Touchable({.priority = kPriority}) {
    setAnchorPoint(anchor::kCenter);
    Node::setContentSize(size);

    Sprite* back = addChild(NineSliceSprite::create(background));
    back->setContentSize(size);
    back->setPosition(size.center());

    // A height of 40 gives 22; from about 51 up, the cap of 28 holds.
    const float fontSize = std::min(size.height * 0.55f, kLargestDefaultFontSize);
    mLabel = addChild(SystemLabel::create("", fontSize));
    mPlaceholder = addChild(SystemLabel::create("", fontSize));
    mPlaceholder->setColor(color::kGray);
    mPlaceholder->setMaxWidth(size.width - 2 * kMargin - kPlaceholderIndent);
    mLabel->setAnchorPoint(anchor::kLeft);
    mPlaceholder->setAnchorPoint(anchor::kLeft);
    mPlaceholder->setPosition(kMargin + kPlaceholderIndent, size.height / 2);

    using namespace action;
    mCaret = addChild(ColorLayer::create(color::kWhite, kOpaque, {kCaretWidth, fontSize}));
    mCaret->runAction(forever(sequence(delay(kBlinkSeconds), fadeOut(0), delay(kBlinkSeconds), fadeIn(0))));
    showText();
}

EditBox* EditBox::create(Size size, std::string_view background) {
    return make<EditBox>(size, background);
}

void EditBox::setText(std::string_view text) {
    mText.clear();
    insertText(text);
}

void EditBox::setPlaceholder(std::string_view text) {
    mPlaceholder->setText(text);
}

void EditBox::setPlaceholderFont(std::string_view font, float size) {
    mPlaceholder->setFontName(font);
    mPlaceholder->setFontSize(size);
}

void EditBox::setFontColor(Color color) {
    mLabel->setColor(color);
    mCaret->setColor(color);
}

void EditBox::setPlaceholderColor(Color color) {
    mPlaceholder->setColor(color);
}

void EditBox::setPassword(bool hidden) {
    mPassword = hidden;
    showText();
}

std::optional<Rect> EditBox::clipRect() const {
    return Rect{{}, contentSize()};
}

void EditBox::onExit() {
    // Done while the box still counts as focused, so the keyboard doesn't stay up for a field that
    // has left the scene.
    if (hasFocus()) Keyboard::dismiss();
    Touchable::onExit();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    return containsWorldPoint(touch.location);
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (containsWorldPoint(touch.location)) Keyboard::focus(this);
}

void EditBox::insertText(std::string_view utf8) {
    const std::string typed = utf8::repaired(utf8);
    std::size_t length = utf8::length(mText);
    for (std::string_view rest = typed; !rest.empty() && length < mMaxLength;) {
        const std::string_view before = rest;
        // take() shortens rest by one character, so the difference in size is that character's
        // bytes. A control character is used up but neither stored nor counted: an "a", a line
        // break and a "b" with a limit of 2 become "ab".
        if (isControl(utf8::take(rest))) continue;
        mText += before.substr(0, before.size() - rest.size());
        ++length;
    }
    showText();
}

// Removes a whole character, not a byte: for "é" the loop drops a9, then the last pop drops c3.
void EditBox::deleteBackward() {
    while (!mText.empty() && continuesACharacter(mText.back())) mText.pop_back();
    if (!mText.empty()) mText.pop_back();
    showText();
}

void EditBox::pressReturn() {
    // The handler may remove this box from its parent; the reference keeps the box and the running
    // mOnReturn alive until the call returns.
    const RefPtr<EditBox> keepAlive = this;
    if (mOnReturn) {
        mOnReturn();
    } else {
        Keyboard::dismiss();
    }
}

void EditBox::onFocusChanged() {
    showText();
}

void EditBox::showText() {
    std::string dots;
    for (std::size_t count = mPassword ? utf8::length(mText) : 0; count > 0; --count) dots += kPasswordDot;
    mLabel->setText(mPassword ? dots : mText);
    mPlaceholder->setVisible(mText.empty());

    const float textWidth = mText.empty() ? 0 : mLabel->width();
    // In a box 200 wide, a text of 100 puts the caret at 114 and the label at 14. A text of 250
    // holds the caret at 186 and pushes the label to -64, where clipRect cuts off its beginning.
    const float end = std::min(kMargin + textWidth, width() - kMargin);
    mLabel->setPosition(end - textWidth, height() / 2);
    mCaret->setPosition(end, (height() - mCaret->height()) / 2);
    mCaret->setVisible(hasFocus());
}

}  // namespace engine
