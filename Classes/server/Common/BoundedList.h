// A list with room for a fixed number of elements, as messages carry them. Growing never allocates, and making,
// clearing or copying one costs only as much as it holds.
#pragma once

#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>

template <class T, std::size_t Capacity>
class BoundedList {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    BoundedList() {
        if constexpr (kOnHeap) mStorage = std::make_unique_for_overwrite<Room>();
    }
    BoundedList(std::initializer_list<T> elements) : BoundedList() { assign(elements); }
    BoundedList(const BoundedList& other) : BoundedList() { assign(other); }
    BoundedList& operator=(const BoundedList& other) {
        if (this != &other) assign(other);
        return *this;
    }
    ~BoundedList() { clear(); }

    static constexpr std::size_t capacity() { return Capacity; }
    std::size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    bool full() const { return mSize == Capacity; }

    T* begin() { return const_cast<T*>(data()); }
    T* end() { return begin() + mSize; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + mSize; }

    T& operator[](std::size_t index) {
        assert(index < mSize);
        return begin()[index];
    }
    const T& operator[](std::size_t index) const {
        assert(index < mSize);
        return begin()[index];
    }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[mSize - 1]; }
    const T& back() const { return (*this)[mSize - 1]; }

    // False when the list is full: the element is left out.
    bool push_back(const T& element) {
        if (full()) return false;
        std::construct_at(end(), element);
        ++mSize;
        return true;
    }

    // Appends an element with its default values. The list must not be full.
    T& emplace_back() {
        assert(!full());
        void* place = end();
        // Value-initialising a record would also zero the unused room of every list inside it.
        T* element = std::is_trivially_default_constructible_v<T> ? ::new (place) T{} : ::new (place) T;
        ++mSize;
        return *element;
    }

    // Keeps as many of the elements as there is room for.
    template <class Range>
    void assign(const Range& elements) {
        clear();
        for (const auto& element : elements) push_back(element);
    }

    void clear() {
        std::destroy(begin(), end());
        mSize = 0;
    }

private:
    struct Room {
        alignas(T) std::byte bytes[sizeof(T) * Capacity];
    };

    // The rounds of a fight report take megabytes, which no stack should be asked to hold.
    static constexpr bool kOnHeap = sizeof(Room) > 128 * 1024;

    const T* data() const {
        if constexpr (kOnHeap) {
            return reinterpret_cast<const T*>(mStorage->bytes);
        } else {
            return reinterpret_cast<const T*>(mStorage.bytes);
        }
    }

    std::size_t mSize = 0;
    std::conditional_t<kOnHeap, std::unique_ptr<Room>, Room> mStorage;
};
