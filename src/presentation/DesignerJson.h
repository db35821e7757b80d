#pragma once

#include "core/helpers/JsonMapper.h"

#include <QColor>
#include <QVector3D>

// Qt's value types in designer records, which are only ever read.
namespace Skarn {

/// From two or three numbers.
inline QVector3D ToVector(std::vector<float> numbers)
{
    numbers.resize(3);
    return {numbers[0], numbers[1], numbers[2]};
}

template <typename Vector>
void MapVector(JsonMapper& json, std::string_view key, Vector& member)
{
    std::optional<std::vector<float>> numbers;
    json(key, numbers);
    if (numbers)
        member = ToVector(*numbers);
}

inline void MapColor(JsonMapper& json, std::string_view key, QColor& member)
{
    std::optional<std::string> name;
    json(key, name);
    if (name)
        member = QColor(QString::fromStdString(*name));
}

} // namespace Skarn
