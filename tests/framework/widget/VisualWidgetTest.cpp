/*
 * Widgets are put into a scene, simulated time is run, and the result is read back as letters for
 * the colours at chosen points, with K standing for black. The fixture builds the picture sheet
 * and its plist, samples the middle of the frame over time and counts pixels of one colour. Bar,
 * effect and outlined label are thus judged mostly by what they draw.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "engine/draw/Sprite.h"
#include "framework/widget/EffectAnimation.h"
#include "framework/widget/LabelTTFFont.h"
#include "framework/widget/ProgressView.h"
#include "tests/engine/draw/FrameTest.h"

namespace {

class VisualWidgetTest : public FrameTest {
protected:
    // Of a sheet of three frames: red, green and blue.
    EffectAnimation* playEffect(EffectAnimation::Options options) {
        writePicture("fx.png", {"RGB"}, 10);
        std::string frames;
        for (int index = 0; index < 3; ++index) {
            frames += engine::concat("<key>fx", index, ".png</key><dict><key>frame</key><string>{{", index * 10,
                                     ",0},{10,10}}</string></dict>");
        }
        pack.write("fx.plist", "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");

        // Twelve frames are asked for while the plist names fx0 to fx2, so playing has to end at
        // the first missing one.
        options.frames = 12;
        options.frameDelay = 0.1f;
        auto* effect = scene->addChild(EffectAnimation::createWith("fx", options));
        effect->setPosition(50, 50);
        effect->playAnimation();
        return effect;
    }

    // The colour in the middle, every tenth of a second from the next half on.
    std::string watch(int tenths) {
        // Sampling halfway through each 0.1-second frame keeps clear of the moments when frames
        // change.
        std::string colours;
        for (int tenth = 0; tenth < tenths; ++tenth) {
            run(0.05f);
            drawFrame();
            colours += lettersAt({{50, 50}});
            run(0.05f);
        }
        return colours;
    }

    int pixelsOf(engine::Color color) {
        drawFrame();
        return static_cast<int>(std::count_if(frame.data(), frame.data() + kSide * kSide,
                                              [color](engine::Pixel pixel) { return isNear(pixel.color(), color); }));
    }
};

TEST_F(VisualWidgetTest, ABarRunsThroughItsLapsAndSettlesOnTheTarget) {
    writePicture("bar.png", {"RRRRRRRRRR"}, 10);
    auto* bar = scene->addChild(ProgressView::createProgress("bar.png"));
    // 30 points a second in this window.
    for (const auto direction : {ProgressIdenType::Up, ProgressIdenType::Down}) {
        const auto mirrored = [direction](float value) {
            return direction == ProgressIdenType::Up ? value : 100 - value;
        };
        // Without animation the target is reached at once: 85 points would take almost three
        // seconds at 30 a second. The animated call with one lap then runs 85 to 115, which reads
        // 15 after a second, and the 25 points left fit into the next two.
        bar->setProgressValue(mirrored(85), 3, direction, false);
        run(1);
        EXPECT_EQ(bar->percentage(), mirrored(85));
        bar->setProgressValue(mirrored(40), 1, direction, true);
        run(1);
        EXPECT_NEAR(bar->percentage(), mirrored(15), 1);
        run(2);
        EXPECT_EQ(bar->percentage(), mirrored(40));
    }

    bar->setPosition(0, 50);
    drawFrame();
    // The downward pass ended at 60, so the bar 100 points wide is red at x = 58 and black at 62.
    EXPECT_EQ(lettersAt({{1, 47}, {58, 53}, {62, 50}}), "RRK");
    bar->setProgressValue(std::nanf(""));
    EXPECT_EQ(bar->percentage(), 0);
}

TEST_F(VisualWidgetTest, AnEffectPlaysTheFramesThatExistAndLeaves) {
    // The effect removes itself at its end, so a plain pointer would dangle; the weak reference
    // turns empty. The first R's cover the delay of 0.2 seconds.
    const engine::WeakRef<EffectAnimation> effect = playEffect({.delay = 0.2f});
    EXPECT_EQ(watch(6), "RRRGBK");
    EXPECT_FALSE(effect);
}

TEST_F(VisualWidgetTest, AnEffectThatHidesItselfCanBePlayedAgain) {
    EffectAnimation* effect = playEffect({.hideAtEnd = true});
    EXPECT_EQ(watch(4), "RGBK");
    effect->playAnimation();
    EXPECT_EQ(watch(4), "RGBK");
}

TEST_F(VisualWidgetTest, ALoopRunsUntilItIsStoppedButAtLeastOnce) {
    EffectAnimation* effect = playEffect({.loop = true});
    EXPECT_EQ(watch(7), "RGBRGBR");
    effect->stopAnimation();
    EXPECT_EQ(watch(1), "K");

    // Stopped before its first round is over, the loop still plays that round to its end.
    playEffect({.loop = true})->stopAnimation();
    EXPECT_EQ(watch(4), "RGBK");
}

TEST_F(VisualWidgetTest, AnOutlineSurroundsTheLettersAndFollowsTheirText) {
    // The typeface macro has to be a string literal, as it is joined to the raw strings beside it.
    pack.write("fonts.xml", R"(<fonts><font name="Arial-BoldMT" file=")" LUMO_TEST_TYPEFACE R"("/></fonts>)");
    auto* label = put(LabelTTFFont::create("I", engine::kDefaultFont, 40, 3, engine::color::kBlue), {10, 10});
    label->setColor(engine::color::kRed);
    const int outline = pixelsOf(engine::color::kBlue);
    EXPECT_GT(outline, 100);
    EXPECT_GT(pixelsOf(engine::color::kRed), 100);
    EXPECT_EQ(label->children().front()->worldBox(), label->worldBox());

    const float width = label->width();
    label->setString("III");
    EXPECT_GT(label->width(), width);
    // Three letters need more than twice the outline of one, which fails if the outline keeps the
    // old text.
    EXPECT_GT(pixelsOf(engine::color::kBlue), 2 * outline);

    label->setOpacity(0);
    EXPECT_EQ(pixelsOf(engine::color::kBlack), kSide * kSide);
}

}  // namespace
