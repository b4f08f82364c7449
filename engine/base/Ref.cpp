#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed, because destructors of other static objects may still discard nodes.
std::vector<const Ref*>& pooled() {
    static auto* objects = new std::vector<const Ref*>;
    return *objects;
}

}  // namespace

Ref::~Ref() {
    if (mAlive) *mAlive = false;
}

void Ref::release() const {
    if (--mCount > 0) return;
    if (mAlive) *mAlive = false;
    // A pointer that a destructor takes for a moment must not bring the count to zero again.
    mCount = 1;
    delete this;
}

const std::shared_ptr<bool>& Ref::aliveFlag() const {
    if (!mAlive) mAlive = std::make_shared<bool>(true);
    return mAlive;
}

void ReleasePool::adopt(const Ref& object) {
    pooled().push_back(&object);
}

void ReleasePool::keep(const Ref& object) {
    object.retain();
    adopt(object);
}

void ReleasePool::drain() {
    // Destructors may add to the pool.
    while (!pooled().empty()) {
        for (const Ref* object : std::exchange(pooled(), {})) object->release();
    }
}

}  // namespace engine
