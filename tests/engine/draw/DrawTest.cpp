/*
 * Draws small letter-coded pictures on the test stage and reads single pixels of the finished
 * frame back as letters: R, G, B and W for the colours and K for black. quarters.png has a
 * different colour in each quarter, so a turn, flip or cut shows in the letters read around the
 * middle of the stage. Further tests follow pictures from their headers through TextureCache and
 * PixelCache to the frame, and check sheets, clips, blending and the reports of damaged files.
 */
#include <thread>

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/draw/ColorLayer.h"
#include "engine/draw/NineSliceSprite.h"
#include "engine/draw/PixelCache.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sdl.h"
#include "engine/draw/Sprite.h"
#include "tests/engine/draw/FrameTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct DrawTest : FrameTest {
    DrawTest() { writePicture("quarters.png", {"RG", "BW"}, 10); }

    // Clockwise from the top left, around the middle of the stage.
    std::string quarters() {
        // The points lie 4 from the middle, well inside the 20 by 20 picture centred there, which
        // reads RGWB when unchanged.
        drawFrame();
        return lettersAt({{46, 54}, {54, 54}, {54, 46}, {46, 46}});
    }

    // The quarters at the best quality, in blocks as large as the encoder's, so that their colours stay true.
    void writeJpegQuarters() {
        constexpr int kBest = 100;
        const Image picture = pictureOf({"RG", "BW"}, 16);
        ASSERT_EQ(IMG_SaveJPG(sdl::viewOf(picture).get(), pack.path("quarters.jpg").c_str(), kBest), 0);
    }

    Sprite* addCentered(std::string_view picture) {
        Sprite* sprite = scene->addChild(Sprite::create(picture));
        sprite->setPosition(50, 50);
        return sprite;
    }
};

struct Window : Node {
    std::optional<Rect> clipRect() const override { return Rect{0, 0, 20, 20}; }
};

std::string sheetOf(std::string_view frames) {
    return concat("<plist><dict><key>frames</key><dict>", frames, "</dict></dict></plist>");
}

TEST_F(DrawTest, ASpriteIsDrawnTheWayItIsPlaced) {
    // An angle of 90 turns clockwise: blue comes from the bottom left to the top left, which gives
    // BRGW. A flip comes before the turn, RGWB to GRBW to WGRB. At scale 500 around 2500 the
    // picture spans -2500 to 7500, and the whole stage lies in its blue quarter. Turned by 80 it
    // is too narrow to reach the points, and a scale that is not a number draws nothing.
    const std::vector<std::pair<std::function<void(Sprite&)>, std::string>> cases{
        {[](Sprite&) {}, "RGWB"},
        {[](Sprite& sprite) { sprite.setScale(3); }, "RGWB"},
        {[](Sprite& sprite) {
             sprite.setScale(500);
             sprite.setPosition(2500, 2500);
         },
         "BBBB"},
        {[](Sprite& sprite) { sprite.setRotation(90); }, "BRGW"},
        {[](Sprite& sprite) { sprite.setRotation(180); }, "WBRG"},
        {[](Sprite& sprite) { sprite.setFlippedX(true); }, "GRBW"},
        {[](Sprite& sprite) { sprite.setScaleY(-1); }, "BWGR"},
        {[](Sprite& sprite) {
             sprite.setFlippedX(true);
             sprite.setRotation(90);
         },
         "WGRB"},
        {[](Sprite& sprite) { sprite.setTurn(80); }, "KKKK"},
        {[](Sprite& sprite) { sprite.setColor(color::kRed); }, "RKRK"},
        {[](Sprite& sprite) { sprite.setVisible(false); }, "KKKK"},
        {[](Sprite& sprite) { sprite.setScale(std::nanf("")); }, "KKKK"},
    };
    for (const auto& [change, expected] : cases) {
        scene->removeAllChildren();
        change(*addCentered("quarters.png"));
        EXPECT_EQ(quarters(), expected);
    }
}

// The renderer keeps a copy of a picture for each tint and opacity, and for each angle it is turned by.
TEST_F(DrawTest, EachSpriteKeepsItsOwnLookWhenOthersShowTheSamePictureOtherwise) {
    Sprite* left = addCentered("quarters.png");
    Sprite* right = addCentered("quarters.png");
    left->setPosition(25, 50);
    right->setPosition(75, 50);
    const auto looks = [this] {
        drawFrame();
        return lettersAt({{21, 54}, {29, 54}, {29, 46}, {21, 46}}) + ' ' +
               lettersAt({{71, 54}, {79, 54}, {79, 46}, {71, 46}});
    };
    left->setRotation(90);
    right->setRotation(180);
    EXPECT_EQ(looks(), "BRGW WBRG");
    EXPECT_EQ(looks(), "BRGW WBRG");
    left->setRotation(180);
    right->setRotation(90);
    EXPECT_EQ(looks(), "WBRG BRGW");

    left->setRotation(0);
    right->setRotation(0);
    right->setColor(color::kGreen);
    EXPECT_EQ(looks(), "RGWB KGGK");
    // A fade changes the opacity in every frame.
    for (const Opacity opacity : {Opacity{128}, Opacity{64}, Opacity{200}, kOpaque}) {
        right->setOpacity(opacity);
        drawFrame();
        // The white quarter, tinted green and faded over black; the left sprite's white must not
        // change with it.
        EXPECT_TRUE(isNear(colorAt(79, 46), {0, modulate(255, opacity), 0})) << int{opacity};
        EXPECT_EQ(colorAt(29, 46), color::kWhite);
    }
}

TEST_F(DrawTest, ASlantedSpriteLeavesTheCornersOfItsBoxClear) {
    Sprite* sprite = addCentered("quarters.png");
    sprite->setPosition({20, 20});
    sprite->setRotation(45);
    drawFrame();
    // The picture's corners now point up, right, down and left, 14 from its middle. (31, 31) lies
    // inside the upright box around it but beyond its slanted edge.
    EXPECT_EQ(lettersAt({{20, 27}, {27, 20}, {20, 13}, {13, 20}, {31, 31}}), "RGWBK");
}

TEST_F(DrawTest, APictureThatFillsTheLargestFrameIsDrawnLikeAnyOther) {
    // What shows of a picture that overhangs the frame is as large as the frame, and larger than a copy may be.
    constexpr int kLargest = 4'096;
    constexpr int kNear = 10;
    constexpr int kFar = kLargest - kNear;
    constexpr int kQuarter = 320;
    writePicture("large.png", {"RG", "BW"}, kQuarter);
    TestRenderer large{kLargest, kLargest};
    // Stretches 640 pixels to 1.2 times the stage, a tenth over on each side: about 4915 pixels
    // across a frame of 4096.
    put(Sprite::create("large.png"), {-kSide / 10.0f, -kSide / 10.0f})->setScale(kSide * 1.2f / (2 * kQuarter));
    frame = large.drawFrame();
    EXPECT_EQ(lettersAt({{kNear, kFar}, {kFar, kFar}, {kFar, kNear}, {kNear, kNear}}), "RGWB");
}

TEST_F(DrawTest, DecodedPicturesKeepToTheirBudgetAndAreDecodedAgainWhenNeeded) {
    Sprite* sprite = addCentered("quarters.png");
    sprite->frame().texture->decodeAhead();
    EXPECT_EQ(quarters(), "RGWB");

    // Only the size that a texture states counts, so these need no files.
    for (int count = 0; count < 100; ++count) make<Texture>("large", pack.path("none"), Size{512, 512})->decodeAhead();
    // A hundred requests fill the budget to the byte and do not pass it; the next step brings the
    // count back to 0.
    EXPECT_EQ(PixelCache::bytes(), PixelCache::kBudgetBytes);
    director.step(0);
    EXPECT_EQ(PixelCache::bytes(), 0u);

    sprite->setScale(2);
    EXPECT_EQ(quarters(), "RGWB");
}

TEST_F(DrawTest, AJpegIsSizedByItsHeaderAndDecodedOnlyWhenDrawn) {
    writeJpegQuarters();
    const Texture* texture = TextureCache::find("quarters.jpg");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), Size(32, 32));
    EXPECT_FALSE(texture->isDecoded());

    addCentered("quarters.jpg");
    EXPECT_EQ(quarters(), "RGWB");
}

// Headers alone, which are all that a picture's size is read from.
TEST_F(DrawTest, AJpegsSizeIsFoundInItsFrameWhereverThatLies) {
    const auto bytes = [](std::initializer_list<int> values) {
        std::string text;
        for (const int value : values) text += static_cast<char>(value);
        return text;
    };
    // ff d8 starts a JPEG. A segment is ff, a marker byte and a two-byte length that counts
    // itself, high byte first. The frame header's 11 is thus 2 for the length, 1 for the depth, 2
    // each for height and width, 1 for the number of components and 3 for the one component.
    const std::string start = bytes({0xff, 0xd8});
    // 32 pixels high and 48 wide.
    const auto frameHeader = [&](int marker) { return bytes({0xff, marker, 0, 11, 8, 0, 32, 0, 48, 1, 1, 0x11, 0}); };
    const std::string comment = bytes({0xff, 0xfe, 0, 4, 'h', 'i'});
    // Its seven data bytes look like the start of a frame header. A reader that searched for ff
    // c0, instead of stepping over segments by their length, would take a wrong size from them.
    const std::string thumbnail = bytes({0xff, 0xe1, 0, 9, 0xff, 0xc0, 0, 11, 8, 0, 9});
    // A further ff before a marker is padding, ff d0 stands alone without a length, and ff c4
    // holds tables although its number lies among the frame markers. There is no size if a length
    // is below the 2 bytes it takes itself, if the scan comes before a frame, or if the header
    // ends after the height, as its first 7 bytes do.
    const struct {
        const char* name;
        std::string header;
        std::optional<Size> size;
    } cases[] = {
        {"baseline.jpg", start + frameHeader(0xc0), Size(48, 32)},
        {"progressive.jpg", start + comment + frameHeader(0xc2), Size(48, 32)},
        {"filled.jpg", start + bytes({0xff, 0xff}) + frameHeader(0xc0), Size(48, 32)},
        {"restarted.jpg", start + bytes({0xff, 0xd0}) + frameHeader(0xc1), Size(48, 32)},
        {"tables_first.jpg", start + bytes({0xff, 0xc4, 0, 3, 0}) + frameHeader(0xc0), Size(48, 32)},
        {"thumbnail.jpg", start + thumbnail + frameHeader(0xc0), Size(48, 32)},
        {"short_length.jpg", start + bytes({0xff, 0xfe, 0, 1}) + frameHeader(0xc0), std::nullopt},
        {"scan_first.jpg", start + bytes({0xff, 0xda, 0, 2}) + frameHeader(0xc0), std::nullopt},
        {"cut.jpg", start + frameHeader(0xc0).substr(0, 7), std::nullopt},
    };
    for (const auto& [name, header, size] : cases) {
        pack.write(name, header);
        const Texture* texture = TextureCache::find(name);
        EXPECT_EQ(texture ? std::optional(texture->size()) : std::nullopt, size) << name;
    }
}

// For ThreadSanitizer above all.
TEST_F(DrawTest, PicturesAreDecodedOnSeveralThreadsAtOnce) {
    const auto decodeOften = [bytes = Files::read("quarters.png").value()] {
        for (int count = 0; count < 2'000; ++count) ASSERT_TRUE(Image::decode(bytes));
    };
    // Runs a copy of the lambda while this thread runs the original, and is joined when the test
    // leaves its scope.
    const std::jthread other(decodeOften);
    decodeOften();
}

TEST_F(DrawTest, APictureStaysSharpBetweenPixelsAndLosesNoStripesWhenReduced) {
    // Drawn on whole pixels, from 10 to 30, with the colours meeting exactly at 20.
    put(Sprite::create("quarters.png"), {10.4f, 10.4f});
    writePicture("stripes.png", std::vector<std::string>(16, "WKKWWKKWWKKWWKKW"));
    // Each pixel drawn stands for WKKW, two white and two black, so the mean is 128. Picking
    // single pixels would give pure white or black.
    put(Sprite::create("stripes.png"), {60, 60})->setScale(0.25f);
    drawFrame();
    EXPECT_EQ(lettersAt({{19, 25}, {20, 25}, {15, 20}, {15, 19}}), "RGRB");
    EXPECT_TRUE(isNear(colorAt(61, 61), {128, 128, 128}));
}

TEST_F(DrawTest, NegativeZLiesBehindTheParent) {
    Node* parent = put(ColorLayer::create(color::kRed, kOpaque, {20, 20}), {});
    parent->addChild(ColorLayer::create(color::kGreen, kOpaque, {10, 10}));
    parent->addChild(ColorLayer::create(color::kBlue, kOpaque, {30, 30}), -1);
    drawFrame();
    // Green ends at 10, red at 20 and blue at 30, so blue shows only where its parent does not
    // cover it.
    EXPECT_EQ(lettersAt({{9, 9}, {10, 10}, {20, 20}, {30, 30}}), "GRBK");
}

TEST_F(DrawTest, OpacityBlendsAndReachesChildrenOnlyWhenItCascades) {
    Node* parent = addNode();
    parent->setOpacity(128);
    parent->addChild(ColorLayer::create(color::kWhite));
    drawFrame();
    EXPECT_EQ(colorAt(5, 5), color::kWhite);

    parent->setCascading(true);
    put(ColorLayer::create(color::kRed, kOpaque, {10, 10}), {})->setBlend(Blend::Additive);
    drawFrame();
    EXPECT_TRUE(isNear(colorAt(50, 50), {128, 128, 128}));
    // Red is added to the grey and stops at 255, as 128 + 255 must not wrap round.
    EXPECT_TRUE(isNear(colorAt(5, 5), {255, 128, 128}));
}

TEST_F(DrawTest, NestedClipsConfineChildrenAndNothingElse) {
    Node* inner = put(make<Window>(), {10, 10})->addChild(make<Window>());
    inner->setPosition(10, 10);
    Node* fill = inner->addChild(ColorLayer::create(color::kRed));
    put(ColorLayer::create(color::kBlue, kOpaque, {5, 5}), {90, 90});
    drawFrame();
    // The outer clip is 10 to 30 and the inner one 20 to 40, so red shows only from 20 to 30. The
    // blue layer beside them is not cut.
    EXPECT_EQ(lettersAt({{19, 19}, {20, 20}, {29, 29}, {30, 30}, {92, 92}}), "KRRKB");
    EXPECT_FALSE(fill->isClippedAt({25, 25}));
    EXPECT_TRUE(fill->isClippedAt({35, 35}));
    EXPECT_EQ(fill->unclippedWorldBox(), Rect(20, 20, 10, 10));
}

// A picture shown at its own size is drawn from its pixels, any other from a copy: both keep to the clip.
TEST_F(DrawTest, APictureKeepsToItsClipWithOrWithoutACopy) {
    Sprite* sprite = put(make<Window>(), {10, 10})->addChild(Sprite::create("quarters.png"));
    sprite->setAnchorPoint(anchor::kBottomLeft);
    sprite->setPosition(10, 10);
    // The window covers 10 to 30 and the sprite 20 to 40, so only the blue quarter shows. The
    // second tint looks almost the same but is no longer plain white, so it takes the way through
    // a copy.
    for (const Color tint : {color::kWhite, Color{255, 255, 254}}) {
        sprite->setColor(tint);
        drawFrame();
        EXPECT_EQ(lettersAt({{25, 25}, {35, 25}, {25, 35}, {15, 15}}), "BKKK");
    }
}

TEST_F(DrawTest, ANineSliceKeepsItsBordersAndHasNoSeams) {
    writePicture("panel.png", {"RRG", "RWB", "RBB"}, 3);
    Sprite* panel = put(NineSliceSprite::create("panel.png"), {10, 10});
    // The borders keep their 3 pixels: the left one is x 10 to 12, and the top right corner starts
    // at (67, 47).
    panel->setContentSize({60, 40});
    drawFrame();
    EXPECT_EQ(lettersAt({{12, 30}, {13, 30}, {66, 46}, {67, 47}, {40, 12}, {70, 30}}), "RWWGBK");

    writePicture("plain.png", {"WWW", "WWW", "WWW"});
    panel->setPicture("plain.png");
    // The panel then spans x 10.5 to 78.7 and y 10.3 to 55.8, with its inner edges between pixels.
    // The loops stay inside that, so a pixel that is not white is a seam.
    panel->setScale(1.137f);
    panel->setPosition(10.5f, 10.3f);
    drawFrame();
    for (int y = 11; y < 55; ++y) {
        for (int x = 11; x < 78; ++x) ASSERT_EQ(lettersAt({{x, y}}), "W") << x << ", " << y;
    }
}

TEST_F(DrawTest, AProgressBarIsCutOffRatherThanSqueezed) {
    ProgressTimer* bar = put(ProgressTimer::create("quarters.png"), {});
    // 60% of 20 is 12, so red keeps its 10 pixels and green is cut to 2. A squeezed picture would
    // change colour at 6.
    bar->setPercentage(60);
    drawFrame();
    EXPECT_EQ(lettersAt({{9, 15}, {11, 15}, {12, 15}}), "RGK");
}

TEST_F(DrawTest, ScalingLeavesNoDarkFringe) {
    writePicture("dot.png", {"...", ".W.", "..."}, 2);
    scene->addChild(ColorLayer::create(color::kWhite));
    // The picture grows from 6 pixels to 60, x 20 to 80. If the colour of its clear pixels were
    // mixed in, the edge of the dot would darken the white behind.
    addCentered("dot.png")->setScale(10);
    drawFrame();
    for (int x = 20; x < 80; ++x) ASSERT_EQ(lettersAt({{x, 50}}), "W") << x;
}

TEST_F(DrawTest, SheetFramesAreUntrimmedAndTurnedBack) {
    writePicture("sheet.png", {"RGBR", "BWWG"}, 10);
    // f0 is 20 wide in a sprite of 40, its middle moved 10 right and 10 down to (60, 40). It
    // covers x 50 to 70 and y 30 to 50, so only the lower right point meets it, in red. f1 lies in
    // the sheet turned clockwise, as BRGW, and is shown as RGWB.
    pack.write("sheet.plist", sheetOf(R"(
        <key>f0.png</key><dict><key>frame</key><string>{{0,0},{20,20}}</string>
            <key>offset</key><string>{10,-10}</string><key>sourceSize</key><string>{40,40}</string></dict>
        <key>f1.png</key><dict><key>textureRect</key><string>{{20,0},{20,20}}</string>
            <key>textureRotated</key><true/></dict>
        <key>f3.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>)"));
    ASSERT_TRUE(SpriteFrameCache::addSheet("sheet.plist", "sheet.png"));
    EXPECT_EQ(SpriteFrameCache::series(9, [](int index) { return concat('f', index, ".png"); }).size(), 2u);

    Sprite* sprite = addCentered("f0.png");
    EXPECT_EQ(sprite->contentSize(), Size(40, 40));
    EXPECT_EQ(quarters(), "KKRK");
    sprite->setPicture("f1.png");
    EXPECT_EQ(quarters(), "RGWB");
}

TEST_F(DrawTest, SpritesOutliveTheTextureCache) {
    addCentered("quarters.png");
    director.step(0);
    // The sprite must have its own hold on the texture, since the cache lets go of it here.
    TextureCache::clear();
    EXPECT_EQ(quarters(), "RGWB");
}

TEST_F(DrawTest, ARenderTextureAddsUpWhatIsPaintedAndStaysClearElsewhere) {
    scene->addChild(ColorLayer::create(color::kBlue));
    RenderTexture* picture = put(RenderTexture::create({40, 40}), {});
    ColorLayer* brush = ColorLayer::create(color::kRed, 128, {20, 20});
    // Two passes of 128 add up to full red, where one would leave it half dark. Where nothing is
    // painted, the blue layer behind shows through.
    picture->paint(*brush, Blend::Additive);
    picture->paint(*brush, Blend::Additive);
    picture->paint(*ColorLayer::create(color::kGreen, kOpaque, {10, 10}));
    drawFrame();
    EXPECT_EQ(lettersAt({{5, 5}, {15, 15}, {30, 30}}), "GRB");
    EXPECT_FALSE(RenderTexture::create({0, 40}));
}

TEST_F(DrawTest, BadPicturesAreReportedByNameAndDrawNothing) {
    pack.write("garbage.png", "not a picture");
    pack.write("cut.png", pack.read("quarters.png").substr(0, 40));
    writeJpegQuarters();
    // Before its size, and after it.
    pack.write("headless.jpg", pack.read("quarters.jpg").substr(0, 30));
    pack.write("cut.jpg", pack.read("quarters.jpg").substr(0, 200));
    EXPECT_FALSE(pictureExists("absent.png"));
    for (const char* name : {"absent.png", "garbage.png", "cut.png", "headless.jpg", "cut.jpg"}) addCentered(name);
    scene->addChild(NineSliceSprite::create("gone.png"))->setContentSize({200, 200});
    // Whichever is decoded first, they are reported in the order they are drawn.
    const Texture* drawnLast = TextureCache::find("cut.jpg");
    drawnLast->decodeAhead();
    while (!drawnLast->isDecoded()) std::this_thread::yield();

    EXPECT_EQ(quarters(), "KKKK");
    // A second frame must not report the same pictures again.
    drawFrame();
    // The first four have no readable size and are reported when their sprites are made. cut.png
    // and cut.jpg still have theirs, so they fail only once decoded, and come in drawing order
    // although cut.jpg was decoded first.
    EXPECT_THAT(missing, ElementsAre("absent.png", "garbage.png", "headless.jpg", "gone.png", "cut.png", "cut.jpg"));
}

TEST_F(DrawTest, BadSheetsAreReportedByName) {
    pack.write("garbage.plist", "<plist><dict>");
    // The frame runs from x 15 to 24 in a picture only 20 wide.
    pack.write("outside.plist", sheetOf("<key>a</key><dict><key>frame</key><string>{{15,0},{9,9}}</string></dict>"));
    const std::vector<std::string> names{"absent.plist", "garbage.plist", "outside.plist"};
    for (const std::string& name : names) EXPECT_FALSE(SpriteFrameCache::addSheet(name, "quarters.png"));
    EXPECT_EQ(missing, names);
}

}  // namespace
}  // namespace engine
