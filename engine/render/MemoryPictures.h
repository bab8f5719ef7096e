#pragma once
#include <string>

namespace engine {

// Pictures that arrive as bytes instead of files of the asset set (a promoted game's picture,
// downloaded or read from the data folder). Each is kept under a name of its own and draws as the
// sprite of that name; its bytes are decoded when a renderer first draws it.
class MemoryPictures {
public:
    // Keeps the bytes and answers the sprite name that draws them.
    static std::string Add(std::string bytes);
    // The bytes kept under a sprite name; nullptr for any other name.
    static const std::string* Find(const std::string& name);
    static bool IsMemoryName(const std::string& name);
};

}  // namespace engine
