#pragma once

#include <QByteArray>

#include <vector>

namespace Skarn {

/// A copy of the elements as they lie in memory, for the graphics card.
template <typename T>
QByteArray RawBytes(const std::vector<T>& elements)
{
    return {reinterpret_cast<const char*>(elements.data()), static_cast<qsizetype>(elements.size() * sizeof(T))};
}

} // namespace Skarn
