#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The readable name of a class, as the scene object of a manager is named after its class.
std::string ClassNameOf(const std::type_info& type);

// A singleton manager living on a scene object of its own that survives scene changes. It is made by
// the first read of Instance(), never placed in a scene.
template <class T>
class ManagerBase : public engine::Component {
public:
    static T* Instance() {
        if (!instance) Initialized();
        return instance.Get();
    }

    static void Initialized() {
        engine::GameObject* object = engine::GameObject::Create(ClassNameOf(typeid(T)));
        T* manager = object->AddComponent<T>();
        instance = manager;
        // Set before the manager's own set-up, so that set-up code reading Instance() gets this one.
        static_cast<ManagerBase<T>*>(manager)->OnInitialized();
        engine::GameObject::DontDestroyOnLoad(object);
    }

protected:
    virtual void OnInitialized() {}

private:
    static inline engine::Weak<T> instance;
};
