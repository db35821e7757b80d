#pragma once

#include "engine/widgets/Widget.h"

namespace Skarn {

/// A widget that takes input. Its lower-case operations are the player's, called by QML, and do nothing while it is
/// inactive or not interactable.
class Control : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ControlWidget)
    SKARN_PROPERTY(bool, interactable, Interactable, true)

public:
    using Widget::Widget;

protected:
    bool TakesInput() const { return Active() && Interactable(); }
};

class Button : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonWidget)

public:
    using Control::Control;

    Q_INVOKABLE void press();
    Q_INVOKABLE void release();
    Q_INVOKABLE void click();

    Event<> OnPress;
    /// Follows every OnPress, wherever the finger is by then.
    Event<> OnRelease;
    Event<> OnClick;

private:
    bool m_isDown = false;
};

class Toggle : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleWidget)
    Q_PROPERTY(bool on READ IsOn NOTIFY switched)

public:
    using Control::Control;

    bool IsOn() const { return m_isOn; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

    Q_INVOKABLE void click();

    Event<bool> OnValueChanged;

Q_SIGNALS:
    void switched();

private:
    bool m_isOn = false;
};

/// A value from 0 to 1.
class Slider : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderWidget)
    Q_PROPERTY(float value READ Value NOTIFY valueChanged)

public:
    using Control::Control;

    float Value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    Q_INVOKABLE void slide(float value);

    Event<float> OnValueChanged;

Q_SIGNALS:
    void valueChanged();

private:
    float m_value = 0;
};

class TextField : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextFieldWidget)
    Q_PROPERTY(QString text READ QmlText NOTIFY textChanged)
    /// 0 for none.
    SKARN_PROPERTY(int, characterLimit, CharacterLimit, 0)

public:
    using Control::Control;

    std::string Text() const { return m_text.toStdString(); }
    /// Raises no event: those report the player's edits.
    void SetText(std::string_view text);

    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void endEdit();

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

Q_SIGNALS:
    void textChanged();

private:
    QString QmlText() const { return m_text; }

    QString m_text;
};

} // namespace Skarn
