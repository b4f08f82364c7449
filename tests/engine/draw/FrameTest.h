// A fixture that draws the stage off screen and reads its pixels back.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/StageTest.h"
#include "tests/support/TestRenderer.h"

class FrameTest : public StageTest {
protected:
    // Pictures are written as rows of letters: Red, Green, Blue, White, blacK, and a dot for a clear pixel.
    static engine::Pixel pixelFor(char letter) {
        if (letter == '.') return {};
        const auto level = [letter](char channel) -> std::uint8_t {
            return letter == channel || letter == 'W' ? 255 : 0;
        };
        return engine::Pixel::of({level('R'), level('G'), level('B')});
    }

    static engine::Image pictureOf(const std::vector<std::string>& rows, int blockSide) {
        engine::Image image(static_cast<int>(rows[0].size()) * blockSide, static_cast<int>(rows.size()) * blockSide);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) image.at(x, y) = pixelFor(rows[y / blockSide][x / blockSide]);
        }
        return image;
    }

    void writePicture(std::string_view name, const std::vector<std::string>& rows, int blockSide = 1) {
        ASSERT_TRUE(pictureOf(rows, blockSide).savePng(pack.path(name)));
    }

    template <class T>
    T* put(T* node, engine::Point corner, int z = 0) {
        node->setAnchorPoint(engine::anchor::kBottomLeft);
        node->setPosition(corner);
        return scene->addChild(node, z);
    }

    void drawFrame() { frame = renderer.drawFrame(); }

    // Counted from the bottom-left corner, like the scene.
    engine::Color colorAt(int x, int y) const { return frame.at(x, frame.height() - 1 - y).color(); }

    static bool isNear(engine::Color first, engine::Color second) {
        return std::abs(first.r - second.r) + std::abs(first.g - second.g) + std::abs(first.b - second.b) < 12;
    }

    // The letters for the colours at these places, with a question mark for any other colour.
    std::string lettersAt(const std::vector<std::pair<int, int>>& places) const {
        std::string letters;
        for (const auto& place : places) {
            letters += '?';
            for (const char letter : std::string_view("RGBWK")) {
                if (isNear(colorAt(place.first, place.second), pixelFor(letter).color())) letters.back() = letter;
            }
        }
        return letters;
    }

    TestRenderer renderer{kSide, kSide};
    engine::Image frame;
};
