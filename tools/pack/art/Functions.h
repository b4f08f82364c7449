// The functions that templates may call: arithmetic, dice, colours, motifs and lettering.
#pragma once

#include <string_view>
#include <vector>

#include "tools/pack/art/Expression.h"

namespace pack {

using Function = Value (*)(const Scope&, const std::vector<Value>&);

// Throws unless there is such a function and it takes that many arguments.
Function findFunction(std::string_view name, std::size_t argumentCount);

}  // namespace pack
