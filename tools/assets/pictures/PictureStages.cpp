/*
 * Turns drawings under content/art into PNG files and copies the interface glyphs unchanged. The
 * painting stages first expand their inputs into a flat list of jobs, then paint these
 * independently of one another. The stage functions at the end only describe the work: the
 * pipeline decides from their lists whether to run it, so a list must name whatever its stage
 * reads.
 */
#include "pictures/PictureStages.h"

#include "common/AssetFiles.h"
#include "pictures/DrawingPainter.h"

#include <nlohmann/json.hpp>

namespace Skarn {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

/// One picture to paint.
struct PictureJob {
    // The path of the result below assets/, without its extension.
    QString key;
    QString drawing;
    DrawingVariables variables;
};

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

/// The files that lie directly in a folder, without their extension.
QStringList DrawingsIn(const fs::path& folder)
{
    QStringList names;
    for (const fs::path& file : ListFiles(folder)) {
        if (!file.has_parent_path())
            names.append(Text(file.stem()));
    }
    return names;
}

void AddVariables(DrawingVariables& variables, const Json& values)
{
    for (const auto& entry : values.items())
        variables[Text(entry.key())] = Text(entry.value());
}

/// A set yields each of its pictures for each drawing of its folder and each of its variants.
void AddJobs(std::vector<PictureJob>& jobs, const Json& set, const fs::path& art, const DrawingVariables& tints)
{
    // A set without a folder or without variants still makes one round, with an empty name in its
    // place. Three drawings, two variants and four pictures give 24 jobs.
    const QStringList names = set.contains("folder") ? DrawingsIn(art / set.value("folder", "")) : QStringList{""};
    // Held in a local because items() only refers to its object, and a temporary would be gone
    // before the loop starts.
    const Json variants = set.value("variants", Json{{"", Json::object()}});
    for (const QString& name : names) {
        for (const auto& variant : variants.items()) {
            DrawingVariables variables{{"name", name}, {"variant", Text(variant.key())}};
            if (tints.contains(variables["variant"]))
                variables["tint"] = tints[variables["variant"]];
            // Later values replace earlier ones, so a variant can override the set's values, and
            // either can override the class colour given as tint.
            AddVariables(variables, set.value("values", Json::object()));
            AddVariables(variables, variant.value());
            for (const auto& picture : set.at("pictures").items()) {
                const QString key = Substitute(Text(picture.key()), variables);
                jobs.push_back({key, Substitute(Text(picture.value()), variables), variables});
            }
        }
    }
}

void Paint(const StageContext& context, const std::vector<PictureJob>& jobs)
{
    // Jobs share only data that they read, and each writes the file of its own key, so no two jobs
    // may have the same key.
    ParallelFor(jobs.size(), [&](size_t index) {
        const PictureJob& job = jobs[index];
        const QImage picture = PaintDrawing(LoadDrawing(context.content / "art", job.drawing, job.variables));
        WriteImage(context.output / "assets" / (job.key.toStdString() + ".png"), picture);
    });
}

void CopyGlyphs(const StageContext& context)
{
    // Drawings in subfolders, such as icons/painted, are left out here.
    for (const QString& name : DrawingsIn(context.content / "art/icons")) {
        const fs::path file = "icons/" + name.toStdString() + ".svg";
        CopyFile(context.content / "art" / file, context.output / "assets" / file);
    }
}

void PaintPictures(const StageContext& context)
{
    const Json classTable = ReadJsonFile(context.content / "tables/classes.json");
    DrawingVariables classColors;
    for (const Json& row : classTable.at("classes"))
        classColors[Text(row.at("id"))] = Text(row.at("color"));

    const Json recipe = ReadJsonFile(context.content / "art/pictures.json");
    std::vector<PictureJob> jobs;
    for (const Json& set : recipe.at("sets"))
        AddJobs(jobs, set, context.content / "art", classColors);
    Paint(context, jobs);
}

void PaintBackgrounds(const StageContext& context)
{
    std::vector<PictureJob> jobs;
    for (const QString& name : DrawingsIn(context.content / "art/backgrounds"))
        jobs.push_back({"backgrounds/" + name, "backgrounds/" + name, {}});
    Paint(context, jobs);
}

} // namespace

Stage GlyphStage()
{
    return {"glyphs", {"pictures"}, {"art/icons"}, {}, CopyGlyphs};
}

Stage PictureStage()
{
    // A set in pictures.json that draws on another folder needs that folder added here, or changes
    // to its drawings would not repaint it.
    return {"pictures", {"pictures"},
        {"art/pictures.json", "art/avatars", "art/frames", "art/gear", "art/icons/painted", "art/languages",
            "art/symbols", "tables/classes.json"},
        {}, PaintPictures};
}

Stage BackgroundStage()
{
    return {"backgrounds", {"pictures"}, {"art/backgrounds"}, {}, PaintBackgrounds};
}

} // namespace Skarn
