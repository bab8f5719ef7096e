#pragma once
#include <functional>
#include <string>

namespace engine {

// The persistent key-value store of integers, floats and strings: one SQLite file in the data
// folder. Every Set is committed before it returns, so killing the process loses nothing set; a Set
// that would store what is already there writes nothing. Each key remembers its type; reading it as
// another type answers the default.
class Prefs {
public:
    // Creates the folder and the store as needed and locks the folder against a second game. A store
    // SQLite reports as damaged is moved aside (kept under a timestamped name) and a fresh one
    // started; any other failure (no permission, the folder locked by another game) leaves the files
    // as they are. False, with one line in the log, when the store cannot be used.
    static bool Open(const std::string& dataDir);
    static void Close();
    static bool IsOpen();

    // Reads answer what was stored, held within the range of an int.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Makes the writes of its lifetime one commit: all of them are stored or, when the process dies
    // or a write fails, none. Scopes may nest; the outermost commits.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

    // True once a write has failed since the store was opened (a full disk, a read-only file).
    static bool WriteFailed();
    // Called at the first failed write since the store was opened, which the log tells in one line;
    // later failures are neither told nor logged. One handler; a new one replaces it.
    static void SetWriteFailureHandler(std::function<void()> handler);
};

}  // namespace engine
