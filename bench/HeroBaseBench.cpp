// Opening and redrawing the hero base.
#include "bench/ScreenBench.h"

namespace {

[[maybe_unused]] const bool registered = benchScreens({{"heroBaseActivityUI"}});

}  // namespace
