// A monster in the world. No message creates one: the monsters of a fight are battle objects.
#pragma once

#include "data/object/ObjectFactory.h"

struct MonsterData {};

class ObjectMonster final : public Object {
public:
    static constexpr OBJECT_TYPE kType = OBJECT_TYPE::Monster;
    using Factory = ObjectFactoryOf<ObjectMonster>;

    explicit ObjectMonster(X_GUID guid) : Object(kType, guid) {}

    MonsterData data;
};
