// Moves the fields of a message to or from its body, so that a message lists them once for both directions.
// All bounds are checked here: a reader never looks outside the body it was given, and after the first fault it
// moves nothing more.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "server/Common/BoundedList.h"
#include "server/Common/FixedText.h"
#include "server/Common/X_GUID.h"

static_assert(std::endian::native == std::endian::little, "fields travel as their memory image");
static_assert(sizeof(int) == 4 && sizeof(X_GUID) == 8);

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

enum class EM_TYPE_MSG_MODE { Write = 0, Read = 1 };

// A type whose memory image is its wire image. A bool is not one: a peer may send any byte for it.
template <class T>
inline constexpr bool kIsPlainField = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;
template <>
inline constexpr bool kIsPlainField<X_GUID> = true;
template <std::size_t Width>
inline constexpr bool kIsPlainField<FixedText<Width>> = true;
template <class T, std::size_t Size>
inline constexpr bool kIsPlainField<std::array<T, Size>> = kIsPlainField<T>;

class Wire {
public:
    static Wire reading(ByteView body) { return Wire(body, nullptr); }
    // A writer appends to the bytes and never changes a field.
    static Wire writing(Bytes& out) { return Wire({}, &out); }

    EM_TYPE_MSG_MODE mode() const { return mOut ? EM_TYPE_MSG_MODE::Write : EM_TYPE_MSG_MODE::Read; }
    bool isReading() const { return mode() == EM_TYPE_MSG_MODE::Read; }
    std::size_t moved() const { return mOut ? mOut->size() - mOutStart : static_cast<std::size_t>(mNext - mBegin); }

    bool ok() const { return mFault.empty(); }
    std::string_view fault() const { return mFault; }
    // The reason must be a literal. Only the first one is kept.
    void fail(std::string_view reason);

    // Numbers, enumerators, identities, texts, arrays, records with `fields`, and lists with an int32 count.
    template <class... Fields>
    void operator()(Fields&... fields) {
        (move(fields), ...);
    }

    // A field that travels with another width than it has in memory.
    template <class OnWire, class T>
    void as(T& field) {
        auto value = static_cast<OnWire>(field);
        move(value);
        if (!isReading()) return;
        field = static_cast<T>(value);
        if (!std::is_same_v<T, bool> && static_cast<OnWire>(field) != value) fail("a value is out of range");
    }

    // A count of the given width, then that many elements.
    template <class Count, class T, std::size_t Capacity>
    void list(BoundedList<T, Capacity>& elements) {
        auto count = static_cast<Count>(elements.size());
        move(count);
        if (!isReading()) {
            for (T& element : elements) move(element);
            return;
        }
        elements.clear();
        if (static_cast<std::size_t>(count) > Capacity) return fail("a count is negative or above its capacity");
        for (; count > 0 && ok(); --count) move(elements.emplace_back());
    }

    // A field that is on the wire only when `present`. A writer must hold it then.
    template <class T>
    void optional(bool present, std::optional<T>& field) {
        if (isReading()) field = present ? std::optional<T>(std::in_place) : std::nullopt;
        if (present) move(field.value());
    }

    // A 32-bit change mask, bit 0 for the first field, then the fields whose bits are set.
    template <class... T>
    void masked(std::optional<T>&... fields) {
        static_assert(sizeof...(T) <= 32);
        std::uint32_t mask = 0;
        unsigned bit = 0;
        ((mask |= std::uint32_t{fields.has_value()} << bit++), ...);
        move(mask);
        bit = 0;
        (optional((mask >> bit++) & 1, fields), ...);
    }

private:
    Wire(ByteView body, Bytes* out)
        : mBegin(body.data()), mNext(mBegin), mEnd(mBegin + body.size()), mOut(out), mOutStart(out ? out->size() : 0) {}

    template <class T>
    void move(T& field) {
        if constexpr (!kIsPlainField<T>) {
            moveComposite(field);
        } else if (static_cast<std::size_t>(mEnd - mNext) >= sizeof field) {
            std::memcpy(static_cast<void*>(&field), mNext, sizeof field);
            mNext += sizeof field;
        } else {
            writeOrFail(&field, sizeof field);
        }
    }

    template <class Record>
    void moveComposite(Record& record) {
        record.fields(*this);
    }
    template <class T, std::size_t Size>
    void moveComposite(std::array<T, Size>& elements) {
        for (T& element : elements) move(element);
    }
    template <class T, std::size_t Capacity>
    void moveComposite(BoundedList<T, Capacity>& elements) {
        list<std::int32_t>(elements);
    }

    // A writer has nothing to read, so the one test in `move` serves both directions.
    void writeOrFail(const void* field, std::size_t size);

    const std::uint8_t* mBegin;
    const std::uint8_t* mNext;
    const std::uint8_t* mEnd;
    Bytes* mOut;
    std::size_t mOutStart;
    std::string_view mFault;
};
