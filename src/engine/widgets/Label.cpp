/*
 * Holds a fixed or composed text; both kinds end in Show(), which signals only a real change.
 */
#include "engine/widgets/Label.h"

#include "engine/Translator.h"

namespace Skarn {

void Label::SetText(std::string text)
{
    // Otherwise the next language change would overwrite this text with the earlier binding's.
    m_languageChanged.Reset();
    Show(std::move(text));
}

void Label::SetTerm(std::string term)
{
    BindText([term = std::move(term)] { return Translate(term); });
}

void Label::BindText(std::function<std::string()> compose)
{
    Show(compose());
    m_languageChanged = Translator::Current().OnLanguageChanged.Subscribe([this, compose] { Show(compose()); });
}

void Label::Show(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    Q_EMIT textChanged();
}

} // namespace Skarn
