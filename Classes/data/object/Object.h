// The base of everything that the server knows by an identity: players, heroes, skills and items.
#pragma once

#include "core/Handle.h"
#include "server/Common/X_GUID.h"

enum class OBJECT_TYPE { None = -1, Item, Player, Self, Hero, Monster, Skill, Farm };

class Object : public Tracked {
public:
    virtual ~Object() = default;

    // Called just before the object manager destroys this one object, to take its dependants along.
    virtual void Release() {}
    virtual void Tick(unsigned /*elapsed*/) {}

    OBJECT_TYPE GetObjectType() const { return mObjectType; }
    X_GUID GetGUID() const { return mGuid; }

protected:
    Object(OBJECT_TYPE type, X_GUID guid) : mObjectType(type), mGuid(guid) {}

private:
    OBJECT_TYPE mObjectType;
    X_GUID mGuid;
};
