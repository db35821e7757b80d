#pragma once

#include <QMap>
#include <QString>

#include <filesystem>
#include <vector>

namespace Skarn {

using DrawingVariables = QMap<QString, QString>;

/// An element of an SVG drawing.
struct DrawingNode {
    QString tag;
    QMap<QString, QString> attributes;
    std::vector<DrawingNode> children;

    QString ToXml() const;
};

/// Reads `<folder>/<name>.svg` and resolves its variables, inclusions, conditions, repetitions and mirrors, as
/// `docs/content.md` describes them. An included drawing becomes a group marked `data-split`.
DrawingNode LoadDrawing(const std::filesystem::path& folder, const QString& name, const DrawingVariables& variables);

/// Replaces each `$name` in a text; an unknown name is an error.
QString Substitute(const QString& text, const DrawingVariables& variables);

} // namespace Skarn
