#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/services/Resources.h"
#include "game/types/EnumNames.h"

// Idle scene objects of one family, keyed by kind, handed out instead of being created and destroyed.
template <class Key>
class ObjectPool {
public:
    // `owner` is the pool manager: the parent of every idle object and the runner of delayed returns.
    ObjectPool(std::string path, engine::Component& owner) : path_(std::move(path)), owner_(owner) {}

    // An idle object of that kind, inactive and parented to the pool manager; made from its template
    // when none is idle. nullptr when the kind has no template (logged by the resource loader).
    engine::GameObject* GetObject(Key poolType) {
        auto& stack = objectPool[poolType];
        if (stack.empty()) {
            engine::GameObject* made = engine::Resources::Instantiate(path_ + std::string(EnumName(poolType)));
            if (!made) return nullptr;
            InitObject(made);
            stack.emplace_back(made);
        }
        engine::GameObject* object = stack.back().Get();
        stack.pop_back();
        // A holder that re-parented an idle object into a scene may have let it die with the scene.
        return object ? object : GetObject(poolType);
    }

    void RecycleObject(Key poolType, engine::GameObject* object) {
        if (!object) return;
        InitObject(object);
        Push(poolType, object);
    }

    // Takes the object back after `delayTime` seconds; it stays where it is, active, until then.
    void RecycleObject(Key poolType, engine::GameObject* object, float delayTime) {
        if (!object) return;
        owner_.StartCoroutine(RecycleLater(poolType, engine::Weak<engine::GameObject>(object), delayTime));
    }

    void InitObject(engine::GameObject* object) {
        object->SetParent(owner_.gameObject, false);
        object->transform.localPosition = {0.f, 10000.f, 0.f};
        object->transform.localEulerAngles = {0.f, 0.f, 0.f};
        object->SetActive(false);
    }

    std::size_t IdleCount(Key poolType) const {
        auto it = objectPool.find(poolType);
        return it == objectPool.end() ? 0 : it->second.size();
    }

    std::map<Key, std::vector<engine::Weak<engine::GameObject>>> objectPool;

private:
    // Never twice in one stack: a second push would hand the same object to two holders.
    void Push(Key poolType, engine::GameObject* object) {
        auto& stack = objectPool[poolType];
        const bool present =
            std::any_of(stack.begin(), stack.end(), [object](const auto& idle) { return idle.Get() == object; });
        if (!present) stack.emplace_back(object);
    }

    engine::Task RecycleLater(Key poolType, engine::Weak<engine::GameObject> object, float delayTime) {
        co_await engine::Wait(delayTime);
        if (engine::GameObject* o = object.Get()) RecycleObject(poolType, o);
    }

    std::string path_;
    engine::Component& owner_;
};
