// The key-value store that outlives the process. The writes of one frame are committed together.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Service.h"

namespace engine {

class Preferences : public Service<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;

    // An empty folder keeps the values in memory. Throws when another process holds the folder.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    bool Has(std::string_view key) const { return mValues.contains(key); }
    std::optional<Value> Find(std::string_view key) const;
    // A key that holds another kind reads as absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);
    void RemoveAll();

    // The engine calls this at the end of each frame.
    void Commit();

private:
    class Database;
    class FolderLock;

    void Open(const std::filesystem::path& file);
    void NoteChange(std::string_view key);
    void ReportUnwritable(const std::exception& failure);

    std::map<std::string, Value, std::less<>> mValues;
    std::set<std::string> mChanged;
    std::unique_ptr<FolderLock> mLock;
    std::unique_ptr<Database> mDatabase;
    bool mCommitDue = false;
    bool mWriteFailed = false;
};

}  // namespace engine
