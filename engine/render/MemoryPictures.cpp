#include "engine/render/MemoryPictures.h"

#include <unordered_map>

namespace engine {

namespace {
// No sprite file of the asset set can have this name: its names are words without a colon.
constexpr const char* kPrefix = "memory:";

struct Store {
    std::unordered_map<std::string, std::string> bytes;
    int next = 0;
};
Store& TheStore() {
    static Store store;
    return store;
}
}  // namespace

std::string MemoryPictures::Add(std::string bytes) {
    Store& store = TheStore();
    std::string name = kPrefix + std::to_string(store.next++);
    store.bytes.emplace(name, std::move(bytes));
    return name;
}

const std::string* MemoryPictures::Find(const std::string& name) {
    const Store& store = TheStore();
    const auto it = store.bytes.find(name);
    return it == store.bytes.end() ? nullptr : &it->second;
}

bool MemoryPictures::IsMemoryName(const std::string& name) { return name.starts_with(kPrefix); }

}  // namespace engine
