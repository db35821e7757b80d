/*
 * Defines the stages that write the heroes' models and their pictures. Each builds a `Workshop`
 * from the content folder, then works through its forms in parallel and adds the boosters. The
 * jobs share the workshop but only read it, and each writes to files named after its own form, so
 * they need no lock.
 */
#include "heroes/HeroStages.h"

#include "common/AssetFiles.h"
#include "heroes/DesignerRecord.h"
#include "heroes/GlbWriter.h"
#include "heroes/Sitter.h"

namespace Skarn {
namespace {

/// A fighter as it is, or transformed.
struct Form {
    // Also the name of the form's files, so it must be unique.
    std::string name;
    RosterEntry fighter;
    Recipe recipe;
};

/// What both stages work from.
struct Workshop {
    // The body reads `book`, which is ready by then because members are built before it.
    explicit Workshop(const std::filesystem::path& content)
        : kit(content / HeroArtFolder)
        , book(content)
    {
        // A fighter with the id "x" and a legendary form yields two forms, "x" and "x_legendary",
        // which share its roster entry but not the recipe.
        for (const RosterEntry& fighter : ReadRoster(content)) {
            forms.push_back({fighter.id, fighter, book.Hero(fighter.id, fighter.classId, false)});
            if (fighter.hasLegendaryForm)
                forms.push_back({fighter.id + "_legendary", fighter, book.Hero(fighter.id, fighter.classId, true)});
        }
    }

    Kit kit;
    RecipeBook book;
    std::vector<Form> forms;
};

void GenerateModels(const StageContext& context)
{
    const Workshop workshop(context.content);
    const std::filesystem::path folder = context.output / "remote/models";
    const auto writeRecord = [&](const std::string& name, const Json& record) {
        WriteFile(folder / (name + ".json"), record.dump(1) + '\n');
    };
    // A recipe without a style has no clips, so its model is written without a skin.
    const auto writeProp = [&](const std::string& name, const Recipe& recipe) {
        const Figure figure(workshop.kit, recipe);
        WriteFile(folder / (name + ".glb"), EncodeGlb(figure, MakeClips(workshop.kit, figure)));
    };

    ParallelFor(workshop.forms.size(), [&](size_t index) {
        const auto& [name, fighter, recipe] = workshop.forms[index];
        const Figure figure(workshop.kit, recipe);
        // The same clips go into the model and the record, which keeps the hit times in step with
        // the animations.
        const std::vector<Clip> clips = MakeClips(workshop.kit, figure);
        WriteFile(folder / (name + ".glb"), EncodeGlb(figure, clips));
        writeRecord(name, MakeHeroRecord(name, recipe, figure, clips, fighter.skills));
        // Parts get a model of their own but no record file; `MakeHeroRecord` lists them in the
        // hero's, under the same `PartModelName`.
        for (const auto& part : recipe.parts.items())
            writeProp(PartModelName(name, part.key()), workshop.book.Part(recipe, part.key()));
    });
    // Boosters have no fighter behind them, so their record is the recipe's, without measures or
    // timings.
    for (const std::string& id : workshop.book.BoosterIds()) {
        writeProp(id, workshop.book.Booster(id));
        writeRecord(id, MakeRecord(id, workshop.book.Booster(id)));
    }
    writeProp("stand", workshop.book.Stand());
}

void GeneratePortraits(const StageContext& context)
{
    const Workshop workshop(context.content);
    const std::filesystem::path folder = context.output / "assets";

    ParallelFor(workshop.forms.size(), [&](size_t index) {
        const auto& [name, fighter, recipe] = workshop.forms[index];
        const Sitter sitter(workshop.kit, workshop.book, recipe);
        WriteImage(folder / "heroes" / (name + ".png"), sitter.FullFigure());
        WriteImage(folder / "portraits" / (name + ".png"), sitter.Portrait(fighter.classColor));
    });
    // Fetched once, so that the count and the jobs' indices refer to the same list.
    const std::vector<std::string> boosters = workshop.book.BoosterIds();
    ParallelFor(boosters.size(), [&](size_t index) {
        const Sitter sitter(workshop.kit, workshop.book, workshop.book.Booster(boosters[index]));
        // Boosters share the folder with the heroes, so their ids must differ from the forms'
        // names. They get no portrait.
        WriteImage(folder / "heroes" / (boosters[index] + ".png"), sitter.FullFigure());
    });
}

} // namespace

Stage ModelStage()
{
    return {"models", {"heroes"}, RosterFilesAnd({HeroArtFolder}), {}, GenerateModels};
}

// Names the same inputs as the model stage, since both read them through `Workshop`.
Stage PortraitStage()
{
    return {"portraits", {"heroes"}, RosterFilesAnd({HeroArtFolder}), {}, GeneratePortraits};
}

} // namespace Skarn
