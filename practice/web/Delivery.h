// The purchase endpoint, which credits an order once the store has taken the money.
#pragma once

#include "practice/io/WebPort.h"

namespace practice {

class World;

// The endpoint answers with the number.
enum class Delivery {
    Credited = 0,
    UnknownUser = -1,
    UnknownOrder = -2,
    WrongProduct = -3,
    Repeated = -4,
    Failed = -5
};

Delivery deliver(World& world, const WebRequest& request);

}  // namespace practice
