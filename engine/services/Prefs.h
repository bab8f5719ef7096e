#pragma once
#include <string>

namespace engine {

// The persistent key-value store of integers, floats and strings: one SQLite file in the data
// folder. Every Set is committed before it returns, so killing the process loses nothing set.
// Each key remembers its type; reading it as another type answers the default.
class Prefs {
public:
    // Creates the folder and the store as needed. A store that is not a sound database is moved
    // aside (kept under a timestamped name) and a fresh one started. False when none can be opened.
    static bool Open(const std::string& dataDir);
    static void Close();
    static bool IsOpen();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

}  // namespace engine
