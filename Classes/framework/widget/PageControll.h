// A row of dots, one for each page, centred in an area whose bottom-left corner is the node's position.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class PageControll : public engine::Layer {
public:
    PageControll(std::string_view selectedDot, std::string_view normalDot, int pageCount, engine::Size area);
    static PageControll* create(std::string_view selectedDot, std::string_view normalDot, int pageCount,
                                engine::Size area);

    int pageNum() const { return mCurrentPage; }
    // Ignores a page that there is no dot for.
    void setPageNum(int page);

private:
    std::string mSelectedDot;
    std::string mNormalDot;
    std::vector<engine::RefPtr<engine::Sprite>> mDots;
    int mCurrentPage = 0;
};
