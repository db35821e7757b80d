/*
 * Looks up the text of a term, first through the aliases, then by language. LoadFolder merges JSON
 * files into the two maps that Find reads; Get turns a miss into the term itself, while the Qt
 * hook turns it into a null string and a warning. Both follow the current language, whose change
 * is announced by an event.
 */
#include "engine/Translator.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <fmt/format.h>

namespace Skarn {

constexpr const char* FallbackLanguage = "en";

Translator::Translator()
    : m_language(FallbackLanguage)
{
    // Installing needs an application object. Without one, Find and Get still work, but Qt does
    // not ask this translator.
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(this);
}

Translator& Translator::Current()
{
    return *Engine::Current().m_translator;
}

void Translator::LoadFolder(const std::filesystem::path& folder)
{
    std::error_code unreadable;
    // With the error code, a folder that cannot be opened gives no entries instead of an
    // exception, and is logged after the loop.
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        QFile file(entry.path());
        if (entry.path().extension() != ".json" || !file.open(QIODevice::ReadOnly))
            continue;

        QJsonParseError error;
        const QJsonObject terms = QJsonDocument::fromJson(file.readAll(), &error).object();
        // A file that fails to parse leaves terms empty, so the loop below adds nothing and the
        // next file is still read.
        if (error.error != QJsonParseError::NoError)
            Log::Error(fmt::format("{}: {}", entry.path().string(), error.errorString().toStdString()));

        for (auto term = terms.begin(); term != terms.end(); ++term) {
            if (term->isString()) {
                m_aliases[term.key().toStdString()] = term->toString().toStdString();
                continue;
            }
            // Files add to a term that is already known; for the same language, the text read last
            // wins.
            auto& known = m_terms[term.key().toStdString()];
            const QJsonObject texts = term->toObject();
            for (auto text = texts.begin(); text != texts.end(); ++text)
                known[text.key().toStdString()] = text->toString().toStdString();
        }
    }
    if (unreadable)
        Log::Error(fmt::format("{}: {}", folder.string(), unreadable.message()));
}

void Translator::SetLanguage(std::string code)
{
    if (code == m_language)
        return;
    // The new code is stored before the event, so handlers that look up a text already get the new
    // language.
    m_language = std::move(code);
    OnLanguageChanged.Raise();
}

std::optional<std::string> Translator::Find(std::string_view term) const
{
    const auto alias = m_aliases.find(term);
    // One alias step is taken: with A worded like B and B like C, A is looked up as B among the
    // terms, not as C.
    const auto texts = m_terms.find(alias == m_aliases.end() ? term : alias->second);
    if (texts == m_terms.end())
        return std::nullopt;
    for (const std::string& language : {m_language, std::string(FallbackLanguage)}) {
        if (const auto text = texts->second.find(language); text != texts->second.end())
            return text->second;
    }
    return std::nullopt;
}

std::string Translator::Get(std::string_view term) const
{
    return Find(term).value_or(std::string(term));
}

QString Translator::translate(const char* context, const char* term, const char*, int) const
{
    // Qt asks for its own texts too; those come with a context.
    if (context && *context)
        return {};
    const auto text = Find(term);
    if (!text)
        qWarning("No text for the term \"%s\"", term);
    return text ? QString::fromStdString(*text) : QString();
}

std::string Translate(std::string_view term)
{
    return Translator::Current().Get(term);
}

} // namespace Skarn
