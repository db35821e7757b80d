#pragma once

#include "engine/widgets/Widget.h"

namespace Skarn {

/// A text.
class Label : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelWidget)
    Q_PROPERTY(QString text READ QmlText NOTIFY textChanged)

public:
    using Widget::Widget;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    /// Shows a term's text, and follows the language.
    void SetTerm(std::string term);
    /// Shows what `compose` returns, and asks it again whenever the language changes.
    void BindText(std::function<std::string()> compose);

Q_SIGNALS:
    void textChanged();

private:
    QString QmlText() const { return QString::fromStdString(m_text); }
    void Show(std::string text);

    std::string m_text;
    Subscription m_languageChanged;
};

} // namespace Skarn
