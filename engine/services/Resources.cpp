#include "engine/services/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"

namespace engine {
namespace {
std::map<std::string, Resources::Factory>& factories() {
    static std::map<std::string, Resources::Factory> table;
    return table;
}
std::string contentDir = "content";
std::string assetDir = "assets";

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void Resources::RegisterTemplate(const std::string& path, Factory factory) { factories()[path] = std::move(factory); }

Resources::Factory Resources::SwapTemplate(const std::string& path, Factory factory) {
    Factory previous;
    if (auto it = factories().find(path); it != factories().end()) {
        previous = std::move(it->second);
        factories().erase(it);
    }
    if (factory) factories()[path] = std::move(factory);
    return previous;
}

bool Resources::HasTemplate(const std::string& path) { return factories().count(path) != 0; }

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
    auto it = factories().find(path);
    if (it == factories().end()) {
        Log::Error("no object template at " + path);
        return nullptr;
    }
    GameObject* root = GameObject::Create(NameOf(path), parent);
    root->SetActive(false);
    it->second(*root);
    root->SetActive(true);
    return root;
}

void Resources::SetContentDir(std::string dir) { contentDir = std::move(dir); }
void Resources::SetAssetDir(std::string dir) { assetDir = std::move(dir); }
const std::string& Resources::ContentDir() { return contentDir; }
const std::string& Resources::AssetDir() { return assetDir; }

std::optional<std::string> Resources::ReadFile(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    for (const char* extension : {".xml", ".txt"}) {
        if (auto text = ReadFile(contentDir + "/" + path + extension)) return text;
    }
    Log::Error("no text resource at " + path + " under " + contentDir);
    return std::nullopt;
}

}  // namespace engine
