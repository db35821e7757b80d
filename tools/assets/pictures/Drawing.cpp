/*
 * Loads SVG templates and expands them into a tree of plain elements. Load parses a file and hands
 * its root to Expand, which evaluates attributes, drops, repeats or mirrors elements, and goes
 * back to Load for a `use`. A single Expander serves a drawing and its inclusions, so they draw
 * from one sequence of random numbers.
 */
#include "pictures/Drawing.h"

#include "common/AssetFiles.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <random>

namespace Skarn {

namespace {

// Passes the first capture group of each match to `replace` and copies the text between matches.
// Replacements are not scanned again.
QString ReplaceMatches(
    const QString& text, const QRegularExpression& pattern, const std::function<QString(const QString&)>& replace)
{
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += text.mid(copied, match.capturedStart() - copied) + replace(match.captured(1));
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

// The reader must stand on a start element and is left at its end. Text between elements is
// skipped. A syntax error ends the loops early with a partial tree, which is why Load checks for
// errors afterwards.
DrawingNode ReadElement(QXmlStreamReader& reader)
{
    DrawingNode node{reader.name().toString(), {}, {}};
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        node.attributes[attribute.qualifiedName().toString()] = attribute.value().toString();
    while (reader.readNextStartElement())
        node.children.push_back(ReadElement(reader));
    return node;
}

/// Turns a drawing with template features into plain SVG elements.
class Expander {
public:
    explicit Expander(std::filesystem::path folder)
        : m_folder(std::move(folder))
    {
    }

    DrawingNode Load(const QString& name, const DrawingVariables& variables)
    {
        const auto path = m_folder / (name.toStdString() + ".svg");
        QXmlStreamReader reader(QByteArray::fromStdString(ReadFile(path)));
        reader.readNextStartElement();
        const DrawingNode root = ReadElement(reader);
        if (reader.hasError())
            throw std::runtime_error(path.string() + ": " + reader.errorString().toStdString());
        // The third number of the view box is the width: `0 0 64 32` gives 64, the width that
        // mirrors use.
        return Expand(root, {variables, root.attributes["viewBox"].section(' ', 2, 2), 0});
    }

private:
    struct Scope {
        DrawingVariables variables;
        QString width;
        /// From 0 to 1 over the copies of the innermost repetition.
        double progress;
    };

    DrawingNode Expand(const DrawingNode& source, Scope scope)
    {
        DrawingNode node{source.tag, source.attributes, {}};
        // The element's own attributes are evaluated once, before its repetition starts, so they
        // see the progress of the outer one. The children are expanded from the source for every
        // copy and can get new random values each time.
        for (QString& value : node.attributes)
            value = Evaluate(value, scope);
        if (node.attributes.take("data-if") == "no")
            return {"g", {}, {}};
        // An inclusion returns before the repetition and mirroring below, so these belong on an
        // element around it.
        if (node.tag == "use")
            return Include(std::move(node), scope.variables);

        const int count = node.attributes.value("data-repeat", "1").toInt();
        for (int copy = 0; copy < count; ++copy) {
            // Five copies get 0, 0.25, 0.5, 0.75 and 1. A single copy keeps the outer progress,
            // which also avoids dividing by zero.
            if (count > 1)
                scope.progress = double(copy) / (count - 1);
            for (const DrawingNode& child : source.children)
                node.children.push_back(Expand(child, scope));
        }
        return node.attributes.contains("data-mirror") ? Mirror(std::move(node), scope.width) : node;
    }

    // The variables are a copy, so `data-set-` values reach the included drawing but not the
    // siblings of the `use`. The root of the included drawing is dropped and its children move
    // into this group.
    DrawingNode Include(DrawingNode use, DrawingVariables variables)
    {
        const QString prefix = "data-set-";
        for (const auto& [name, value] : use.attributes.asKeyValueRange()) {
            if (name.startsWith(prefix))
                variables[name.mid(prefix.size())] = value;
        }
        use.children = Load(use.attributes.take("href"), variables).children;
        use.tag = "g";
        use.attributes["data-split"] = "yes";
        return use;
    }

    static DrawingNode Mirror(DrawingNode node, const QString& width)
    {
        // Maps x to width - x: in a drawing 64 wide, 10 lands on 54.
        const DrawingNode reflection{"g", {{"transform", "matrix(-1 0 0 1 " + width + " 0)"}}, {node}};
        DrawingNode pair{"g", node.attributes, {node, reflection}};
        // Both halves still carry the full attributes, so the pair keeps just the `data-` ones. A
        // transform left here would apply twice.
        pair.attributes.removeIf([](auto entry) { return !entry.key().startsWith("data-"); });
        return pair;
    }

    QString Evaluate(const QString& text, const Scope& scope)
    {
        if (!text.contains('$') && !text.contains('{'))
            return text;
        thread_local const QRegularExpression braces(R"(\{([^}]*)\})");
        // Variables go in first, so they can stand inside braces, as in `{$low:$high}`. `{a|b}`
        // picks one choice, `{10~20}` a random number in that range, and `{0:90}` follows the
        // repetition: 45 at progress 0.5.
        return ReplaceMatches(Substitute(text, scope.variables), braces, [&](const QString& expression) {
            if (const QStringList choices = expression.split('|'); choices.size() > 1)
                return choices[m_random() % choices.size()];
            const bool isRandom = expression.contains('~');
            const QStringList ends = expression.split(isRandom ? '~' : ':');
            const double share = isRandom ? double(m_random()) / double(m_random.max()) : scope.progress;
            return QString::number(std::lerp(ends.first().toDouble(), ends.last().toDouble(), share));
        });
    }

    std::filesystem::path m_folder;
    // Default seeded, so a template with the same variables gives the same drawing on every run.
    // An extra random value shifts those that come after it.
    std::mt19937 m_random;
};

} // namespace

QString DrawingNode::ToXml() const
{
    QString xml = '<' + tag;
    for (const auto& [name, value] : attributes.asKeyValueRange())
        xml += ' ' + name + "=\"" + value.toHtmlEscaped() + '"';
    xml += '>';
    for (const DrawingNode& child : children)
        xml += child.ToXml();
    return xml + "</" + tag + '>';
}

DrawingNode LoadDrawing(const std::filesystem::path& folder, const QString& name, const DrawingVariables& variables)
{
    return Expander(folder).Load(name, variables);
}

QString Substitute(const QString& text, const DrawingVariables& variables)
{
    // Names consist of letters alone, so `$size2` is the variable `size` followed by a 2.
    thread_local const QRegularExpression variable(R"(\$([A-Za-z]+))");
    return ReplaceMatches(text, variable, [&](const QString& name) {
        if (!variables.contains(name))
            throw std::runtime_error("no value for $" + name.toStdString() + " in " + text.toStdString());
        return variables[name];
    });
}

} // namespace Skarn
