// A farm, known by a running index. No message creates one.
#pragma once

#include "data/object/ObjectFactory.h"

class ObjectFarm final : public Object {
public:
    static constexpr OBJECT_TYPE kType = OBJECT_TYPE::Farm;
    using Factory = ObjectFactoryOf<ObjectFarm>;

    explicit ObjectFarm(X_GUID guid) : Object(kType, guid) {}

    unsigned GetFarmIndex() const { return mIndex; }
    void SetFarmIndex(unsigned index) { mIndex = index; }

private:
    unsigned mIndex = ~0u;
};
