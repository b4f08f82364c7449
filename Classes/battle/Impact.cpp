/*
 * Stores only the id and looks up the row on every call, so reloaded tables take effect at once.
 */
#include "battle/Impact.h"

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"

ImpactType Impact::GetType() const {
    // A number without a name in the enum is passed on unchanged, and a missing row gives 0,
    // OnFighter.
    return static_cast<ImpactType>(row().integer(ImpactColumn::Type));
}

bool Impact::isPlayOnce() const {
    // Rounds of 0 and 1 play once, 2 does not. A missing row counts as 0.
    return row().integer(ImpactColumn::Rounds) < 2;
}

std::string Impact::GetEffect() const {
    return row().text(ImpactColumn::Effect);
}

std::string Impact::GetEffectSound() const {
    return row().text(ImpactColumn::EffectSound);
}

EffectParam Impact::GetEffectParam() const {
    // Names the first of three neighbouring columns: scale, x and y.
    return EffectParam::read(row(), ImpactColumn::EffectScale);
}

float Impact::GetEffectPlaySpeed() const {
    return row().real(ImpactColumn::EffectFrameTime);
}

std::string Impact::GetHitEffect() const {
    return row().text(ImpactColumn::HitEffect);
}

std::string Impact::GetHitEffectSound() const {
    return row().text(ImpactColumn::HitEffectSound);
}

EffectParam Impact::GetHitEffectParam() const {
    return EffectParam::read(row(), ImpactColumn::HitEffectScale);
}

float Impact::GetHitEffectPlaySpeed() const {
    return row().real(ImpactColumn::HitEffectFrameTime);
}

Row Impact::row() const {
    return findRow(TableId::Impact, mId);
}
