#pragma once

#include "engine/Event.h"

#include <QTranslator>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Skarn {

/// The texts of all terms in all languages, and the current language. QML reads it with qsTrId("TERM").
class Translator final : public QTranslator {
public:
    Translator();

    static Translator& Current();

    /// Adds every JSON file of a folder, each of the form {"TERM": {"en": "…", "uk": "…"}}. A term
    /// that is worded like another is written "TERM": "OTHER_TERM". A broken file is logged.
    void LoadFolder(const std::filesystem::path& folder);

    /// A code such as "en", which is also the language to begin with and the fallback for a missing text.
    const std::string& Language() const { return m_language; }
    void SetLanguage(std::string code);

    std::optional<std::string> Find(std::string_view term) const;
    /// The term itself when it is unknown.
    std::string Get(std::string_view term) const;

    Event<> OnLanguageChanged;

private:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* term, const char* disambiguation, int count) const override;

    std::map<std::string, std::map<std::string, std::string>, std::less<>> m_terms;
    std::map<std::string, std::string, std::less<>> m_aliases;
    std::string m_language;
};

/// The text of a term in the current language.
std::string Translate(std::string_view term);

} // namespace Skarn
