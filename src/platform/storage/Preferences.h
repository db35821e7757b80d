#pragma once

#include "platform/codec/Json.h"

#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

namespace Skarn {

/// The key-value preference store: one owner-only file, replaced atomically shortly after a burst of changes.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);
    ~Preferences();

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    /// Deletes every key but those kept for the device.
    void DeleteAll();
    /// Keeps a key through `DeleteAll`, for a value that belongs to the device rather than to the game.
    void KeepThroughDeleteAll(std::string key);

    /// Writes pending changes now.
    void Save();

private:
    void Set(const std::string& key, Json value);
    void MarkChanged();

    std::filesystem::path m_file;
    Json m_values = Json::object();
    std::vector<std::string> m_keptKeys;
    bool m_isChanged = false;
    /// The file has failed and that was logged; it is logged again only after the file has worked once more.
    bool m_hasFailed = false;
    QTimer m_saveTimer;
};

} // namespace Skarn
