// One page of the hero base. It lives as long as the base's view, and takes its nodes and buttons from that layout.
#pragma once

#include "engine/layout/Bindings.h"

class heroBaseActivityUIView;

class HeroBaseActivityUIViewHandle {
public:
    explicit HeroBaseActivityUIViewHandle(heroBaseActivityUIView& owner) : mOwnerView(owner) {}
    HeroBaseActivityUIViewHandle(const HeroBaseActivityUIViewHandle&) = delete;
    HeroBaseActivityUIViewHandle& operator=(const HeroBaseActivityUIViewHandle&) = delete;
    virtual ~HeroBaseActivityUIViewHandle() = default;

    virtual void bind(engine::Bindings& layout) = 0;
    // Hides the page. Every page is hidden before one is drawn.
    virtual void SetLayerDisable() = 0;

protected:
    heroBaseActivityUIView& ownerView() const { return mOwnerView; }

private:
    heroBaseActivityUIView& mOwnerView;
};
