// The tutorial's overlay for one step of Guide.tab. It leaves one spot of the screen alive, points at it, and for most
// steps shows the guide with what he has to say. Views lay it with BaseView::showGuide().
#pragma once

#include <functional>

#include "core/table/Row.h"
#include "data/GuideStep.h"
#include "framework/ModalLayer.h"

class BaseView;

// The side of the guided spot on which the arrow stands.
enum class GUIDEDIRECTION { Left = 1, Above, Right, Below };

class guidelinesLayer : public ModalLayer {
public:
    static constexpr int kZOrder = 999'999;

    guidelinesLayer(GuideStep step, BaseView* target, std::function<void()> onPress, bool animated);
    // Null for a step that Guide.tab does not have.
    static guidelinesLayer* createLayer(GuideStep step, BaseView* target, std::function<void()> onPress = {},
                                        bool animated = true);

    GuideStep step() const { return mStep; }
    // In window coordinates.
    engine::Point getGuidePos() const { return mSpot; }
    void setGuidePos(engine::Point spot);

private:
    void addFigure(Row row);
    void addArrow(GUIDEDIRECTION direction);
    void guideMenuItemCallback();

    GuideStep mStep;
    engine::WeakRef<BaseView> mTarget;
    std::function<void()> mOnPress;
    bool mAnimated;
    engine::Point mSpot;
};
