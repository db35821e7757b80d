#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Gives a view a public widget `name` that its QML binds to. Tests find the control by that name.
#define SKARN_WIDGET(Type, name)                                                                                       \
    Q_PROPERTY(Skarn::Type* name READ name##Widget CONSTANT)                                                           \
public:                                                                                                                \
    Skarn::Type name{this, #name};                                                                                     \
                                                                                                                       \
private:                                                                                                               \
    Skarn::Type* name##Widget()                                                                                        \
    {                                                                                                                  \
        return &name;                                                                                                  \
    }

/// Gives a view a public List<Item> `name`; see engine/widgets/List.h.
#define SKARN_LIST(Item, name)                                                                                         \
    Q_PROPERTY(Skarn::ListBase* name READ name##List CONSTANT)                                                         \
public:                                                                                                                \
    Skarn::List<Item> name{this, #name};                                                                               \
                                                                                                                       \
private:                                                                                                               \
    Skarn::ListBase* name##List()                                                                                      \
    {                                                                                                                  \
        return &name;                                                                                                  \
    }

/// Gives a view a plain value that QML reads as `name`, and C++ through Name() and SetName().
#define SKARN_PROPERTY(Type, name, Name, initial)                                                                      \
    Q_PROPERTY(Type name READ Name NOTIFY name##Changed)                                                               \
public:                                                                                                                \
    Type Name() const                                                                                                  \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void Set##Name(Type newValue)                                                                                      \
    {                                                                                                                  \
        if (m_##name == newValue)                                                                                      \
            return;                                                                                                    \
        m_##name = std::move(newValue);                                                                                \
        Q_EMIT name##Changed();                                                                                        \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name = initial;
