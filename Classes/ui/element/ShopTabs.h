// The four tabs, in the layout ShopTabs.ccbi, by which the recruit screen, the store, the hero book and the recharge
// screen lead to each other.
#pragma once

namespace engine {
class Bindings;
}

enum class ShopTab { Recruit, Store, HeroBook, Recharge };

// Gives the tabs their handlers and marks the screen's own, which only clicks.
void bindShopTabs(engine::Bindings& layout, ShopTab current);
