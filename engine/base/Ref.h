// Reference counting: the base of counted objects, strong and weak pointers to them, and the pool that keeps new and
// discarded objects alive until the end of the frame. Render thread only.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

// An object starts with its creator's reference. make() hands that to the pool; an object that lives on the stack or
// in a unique_ptr simply never gives it up.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

private:
    template <class>
    friend class RefPtr;
    template <class>
    friend class WeakRef;
    friend class ReleasePool;

    void retain() const { ++mCount; }
    void release() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable int mCount = 1;
    mutable std::shared_ptr<bool> mAlive;
};

// Keeps its object alive. T need only be declared where the pointer is a member.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : RefPtr(object, object) {}
    RefPtr(const RefPtr& other) : RefPtr(other.mObject, other.mCounted) {}
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> RefPtr(const RefPtr<Derived>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (mCounted) mCounted->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    operator T*() const { return mObject; }
    void reset() { *this = nullptr; }

private:
    RefPtr(T* object, const Ref* counted) : mObject(object), mCounted(counted) {
        if (mCounted) mCounted->retain();
    }

    void swap(RefPtr& other) noexcept {
        std::swap(mObject, other.mObject);
        std::swap(mCounted, other.mCounted);
    }

    T* mObject = nullptr;
    const Ref* mCounted = nullptr;
};

// Refers to an object without keeping it alive, and reads as null once the object is gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : mObject(object), mAlive(object ? static_cast<const Ref*>(object)->aliveFlag() : nullptr) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> WeakRef(const RefPtr<Derived>& object) : WeakRef(object.get()) {}

    T* get() const { return mAlive && *mAlive ? mObject : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { *this = nullptr; }

private:
    T* mObject = nullptr;
    std::shared_ptr<const bool> mAlive;
};

// Holds references until the director drains it at the end of each frame.
class ReleasePool {
public:
    // Takes over the creator's reference.
    static void adopt(const Ref& object);
    // Adds a reference, so that the object outlives whichever of its own methods is running.
    static void keep(const Ref& object);
    static void drain();
};

// A new object, which is destroyed at the end of the frame unless a RefPtr or a parent holds it by then.
template <std::derived_from<Ref> T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    ReleasePool::adopt(*object);
    return object;
}

}  // namespace engine
