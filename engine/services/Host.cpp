#include "engine/services/Host.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace engine {
namespace {
std::vector<int>& Sent() {
    static std::vector<int> sent;
    return sent;
}
}  // namespace

void Host::Send(int message) {
    Sent().push_back(message);
    Log::Info("host message " + std::to_string(message));
}

const std::vector<int>& Host::SentMessages() { return Sent(); }

void Host::ClearSentMessages() { Sent().clear(); }

void Host::Deliver(std::string objectName, std::string method, std::string argument) {
    World::Get().Post([objectName = std::move(objectName), method = std::move(method), argument = std::move(argument)] {
        GameObject* target = GameObject::Find("/" + objectName);
        if (!target) {
            Log::Error("host callback " + method + ": no scene object '" + objectName + "'");
            return;
        }
        for (const auto& component : target->Components())
            if (auto* receiver = dynamic_cast<HostCallbackReceiver*>(component.get()))
                if (receiver->OnHostCallback(method, argument)) return;
        Log::Error("host callback " + method + ": '" + objectName + "' has no such callback");
    });
}

}  // namespace engine
