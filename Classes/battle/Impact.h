// The look and sound of an effect on a fighter, from Impact.tab. An id without a row gives empty texts and zeros.
#pragma once

#include <string>

#include "battle/EffectParam.h"
#include "core/table/Row.h"

// Any other value is a plain effect on the fighter too.
enum class ImpactType { OnFighter = 0, WholeSide = 1, Transformation = 2 };

class Impact {
public:
    explicit Impact(int impactId) : mId(impactId) {}

    int GetId() const { return mId; }
    ImpactType GetType() const;
    // The buff phase waits for such an effect to end.
    bool isPlayOnce() const;

    // The status effect, which stays on the fighter. Play speeds are seconds per frame.
    std::string GetEffect() const;
    std::string GetEffectSound() const;
    EffectParam GetEffectParam() const;
    float GetEffectPlaySpeed() const;

    std::string GetHitEffect() const;
    std::string GetHitEffectSound() const;
    EffectParam GetHitEffectParam() const;
    float GetHitEffectPlaySpeed() const;

private:
    Row row() const;

    int mId;
};
