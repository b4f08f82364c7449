/*
 * Fills an envoy's picture, quality and name from its table row, with fallbacks for what the row
 * lacks.
 */
#include "ui/activity/escort/EnvoyCard.h"

#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/Text.h"

bool hasPicture(Row envoy) {
    return envoy && envoy.text(QuJing::Picture) != kNoValue;
}

// An empty text means that the cell holds a number, so the integer is read instead.
FormatArgument storedCell(Row envoy, TableIndex column) {
    const std::string_view text = envoy.text(column);
    return text.empty() ? FormatArgument(envoy.integer(column)) : FormatArgument(text);
}

void EnvoyCard::bind(engine::Bindings& layout) {
    layout.member("mShiZheSprite", mShiZheSprite);
    layout.member("mShiZheColor", mShiZheColor);
    layout.member("mShiZheName", mShiZheName);
}

void EnvoyCard::show(Row envoy) {
    if (!envoy) return mShiZheName->setText("");
    mShiZheName->setText(langText(Text::EnvoyName, storedCell(envoy, QuJing::Name)));
    mShiZheSprite->setPicture(hasPicture(envoy) ? envoy.text(QuJing::Picture) : kUnknownEnvoyPicture);
    // The key becomes part of the file name: envoy 3 gets qj_color3.png. A key outside the range
    // keeps the colour already there.
    if (envoy.key() >= kLowestEnvoy && envoy.key() <= kTopEnvoy) {
        mShiZheColor->setPicture(engine::concat("qj_color", envoy.key(), ".png"));
    }
}
