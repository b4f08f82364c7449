// The one way to keep a reference to a game object (a hero, an item, a skill, a mail, a quest…) beyond a call.
// Every such object has a single owner in the data pool, and any message or a log-off may destroy it. A plain pointer
// is therefore good only until the function that obtained it returns; members, captures and a node's user data hold a
// Handle, which reads as null from the moment its object is gone.
#pragma once

#include <memory>
#include <vector>

// The base of everything that a Handle can refer to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() = default;

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<const void> mLife = std::make_shared<char>();
};

// Converts to and from a plain pointer, and so tests and compares like one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : mObject(object) {
        if (object) mLife = static_cast<const Tracked*>(object)->mLife;
    }

    T* get() const { return mLife.expired() ? nullptr : mObject; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* mObject = nullptr;
    std::weak_ptr<const void> mLife;
};

// Handles for a list of pointers, place by place.
template <class T>
std::vector<Handle<T>> handlesTo(const std::vector<T*>& objects) {
    return {objects.begin(), objects.end()};
}

// Plain pointers for a list of handles or owners, place by place: null where there is no object.
template <class List>
auto pointersTo(const List& list) {
    std::vector<decltype(list.begin()->get())> objects;
    objects.reserve(list.size());
    for (const auto& entry : list) objects.push_back(entry.get());
    return objects;
}

// The same without the empty places.
template <class List>
auto livingIn(const List& list) {
    auto objects = pointersTo(list);
    std::erase(objects, nullptr);
    return objects;
}
