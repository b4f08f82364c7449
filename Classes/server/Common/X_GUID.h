// The identity of a player, hero or item: two 32-bit words, the low one first. All bits set means none, which is
// also what a default-constructed identity is.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

struct X_GUID {
    std::uint32_t low = UINT32_MAX;
    std::uint32_t high = UINT32_MAX;

    constexpr X_GUID() = default;
    constexpr explicit X_GUID(std::uint64_t number)
        : low(static_cast<std::uint32_t>(number)), high(static_cast<std::uint32_t>(number >> 32)) {}

    constexpr std::uint64_t value() const { return std::uint64_t{high} << 32 | low; }
    constexpr bool isNone() const { return value() == UINT64_MAX; }
    // Some messages say "nobody" with 0 instead.
    constexpr bool isNoneOrZero() const { return isNone() || value() == 0; }

    friend constexpr bool operator==(X_GUID, X_GUID) = default;
    friend constexpr std::strong_ordering operator<=>(X_GUID a, X_GUID b) { return a.value() <=> b.value(); }
};

inline constexpr X_GUID kNoGuid{};

template <>
struct std::hash<X_GUID> {
    std::size_t operator()(X_GUID guid) const noexcept { return std::hash<std::uint64_t>{}(guid.value()); }
};
