// An address and a port written as one text, as in a URL.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Log.h"

namespace practice {

// An IPv6 address stands in brackets, or its colons would run into the port's.
inline std::string hostAndPort(const std::string& host, std::uint16_t port) {
    const bool colons = host.find(':') != std::string::npos;
    return engine::concat(colons ? "[" : "", host, colons ? "]" : "", ":", port);
}

}  // namespace practice
