#pragma once

#include "platform/codec/Json.h"

#include <QTimer>

#include <filesystem>
#include <string>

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
    void DeleteAll();

    /// Writes pending changes now.
    void Save();

private:
    void Set(const std::string& key, Json value);
    void MarkChanged();

    std::filesystem::path m_file;
    Json m_values = Json::object();
    bool m_isChanged = false;
    QTimer m_saveTimer;
};

} // namespace Skarn
