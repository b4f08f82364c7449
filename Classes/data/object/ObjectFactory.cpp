/*
 * Looks up the factory registered for an object's type, to create it or to release it before it is
 * destroyed.
 */
#include "data/object/ObjectFactory.h"

#include <utility>

void ObjectFactoryManager::RegisterFactory(const ObjectFactory* factory) {
    if (factory) mFactories.try_emplace(factory->GetType(), factory);
}

std::unique_ptr<Object> ObjectFactoryManager::CreateInstance(OBJECT_TYPE type, X_GUID guid) const {
    const auto found = mFactories.find(type);
    return found == mFactories.end() ? nullptr : found->second->CreateInstance(guid);
}

void ObjectFactoryManager::DestroyInstance(std::unique_ptr<Object> object) const {
    if (!object) return;
    const auto found = mFactories.find(object->GetObjectType());
    // Without a factory Release() is not called, but the object still ends with this parameter.
    if (found != mFactories.end()) found->second->DestroyInstance(std::move(object));
}
