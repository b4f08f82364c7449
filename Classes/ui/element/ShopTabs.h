// The four tabs by which the recruit screen, the store, the hero book and the recharge screen lead to each other. Each
// screen's layout draws them, its own as the current one.
#pragma once

namespace engine {
class Bindings;
}

enum class ShopTab { Recruit, Store, HeroBook, Recharge };

// Gives the tabs their handlers; the screen's own only clicks.
void bindShopTabs(engine::Bindings& layout, ShopTab current);
