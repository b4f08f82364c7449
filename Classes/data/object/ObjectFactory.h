// The factories that make objects by type, and the register of them.
#pragma once

#include <map>
#include <memory>

#include "data/object/Object.h"

class ObjectFactory {
public:
    virtual ~ObjectFactory() = default;

    virtual OBJECT_TYPE GetType() const = 0;
    virtual std::unique_ptr<Object> CreateInstance(X_GUID guid) const = 0;
    void DestroyInstance(std::unique_ptr<Object> object) const { object->Release(); }
};

template <class T>
class ObjectFactoryOf final : public ObjectFactory {
public:
    static const ObjectFactory* __getFactory() {
        static const ObjectFactoryOf factory;
        return &factory;
    }

    OBJECT_TYPE GetType() const override { return T::kType; }
    std::unique_ptr<Object> CreateInstance(X_GUID guid) const override { return std::make_unique<T>(guid); }
};

class ObjectFactoryManager {
public:
    // The first factory of a type stays.
    void RegisterFactory(const ObjectFactory* factory);
    // Null when no factory serves the type.
    std::unique_ptr<Object> CreateInstance(OBJECT_TYPE type, X_GUID guid) const;
    void DestroyInstance(std::unique_ptr<Object> object) const;

private:
    std::map<OBJECT_TYPE, const ObjectFactory*> mFactories;
};
