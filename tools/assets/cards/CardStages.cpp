/*
 * Defines two stages of the asset pipeline. The first paints a front for each card and the flyer
 * from the figures of the heroes; the second reads those pictures back and makes the card backs,
 * the PDF file and the table views. Work on single cards and views runs through ParallelFor, where
 * jobs share only data that they read, or write to places of their own.
 */
#include "cards/CardStages.h"

#include "cards/CardFaces.h"
#include "cards/PrintSheets.h"
#include "cards/TableView.h"
#include "common/AssetFiles.h"

namespace Skarn {
namespace {

constexpr auto FigureFolder = "assets/heroes";
constexpr auto FrontFolder = "assets/cards";
constexpr auto TableViewsFile = "art/table_views.json";

/// An artist's replacement may be an SVG file.
QImage ReadPicture(const std::filesystem::path& key)
{
    // The key comes without an extension, so "flyer" tries flyer.png and then flyer.svg. A PNG
    // file that is missing or cannot be decoded falls through to the SVG file.
    for (const char* extension : {".png", ".svg"}) {
        if (const QImage image(QString::fromStdString(key.string() + extension)); !image.isNull())
            return image;
    }
    throw std::runtime_error("cannot read the picture " + key.string());
}

void GenerateFronts(const StageContext& context)
{
    const std::vector<Card> cards = ReadCards(context.content);
    const Json sceneries = ReadJsonFile(context.content / SceneriesFile);
    const auto figure = [&](const std::string& id) { return ReadPicture(context.generated / FigureFolder / id); };

    // Unprinted cards are not filtered out here, so they get a front too.
    ParallelFor(cards.size(), [&](size_t index) {
        const Card& card = cards[index];
        WriteImage(context.output / FrontFolder / (card.id + ".png"), PaintFront(card, figure(card.id), sceneries));
    });
    WriteImage(context.output / FrontFolder / "flyer.png", PaintFlyer(figure("mech_02"), figure("mech_01"), sceneries));
}

void GenerateTableViews(const StageContext& context)
{
    const Json views = ReadJsonFile(context.content / TableViewsFile).at("views");
    ParallelFor(views.size(), [&](size_t index) {
        const Json& view = views[index];
        std::vector<LaidCard> laid;
        for (const Json& card : view.at("cards")) {
            // An entry with "back" takes its picture from this run's own output, so the backs must
            // have been written before. Otherwise "front" names a picture from the generated
            // folder.
            const auto folder =
                card.contains("back") ? context.output / "print/backs" : context.generated / FrontFolder;
            const std::string id = card.contains("back") ? card.at("back") : card.at("front");
            laid.push_back({ReadPicture(folder / id), {card.at("x"), card.at("y")}, card.at("turn")});
        }
        WriteImage(context.output / "print/tables" / (view.at("name").get<std::string>() + ".png"),
            PaintTableView(laid, view.at("tilt"), view.at("distance")));
    });
}

void GeneratePrints(const StageContext& context)
{
    std::vector<Card> cards = ReadCards(context.content);
    // This must come before `fronts` is sized: cards and fronts are matched by index from here on,
    // also in MakePrintSheets.
    std::erase_if(cards, [](const Card& card) { return !card.isPrinted; });

    const QImage blankBack = PaintBlankBack();
    std::vector<QImage> fronts(cards.size());
    ParallelFor(cards.size(), [&](size_t index) {
        const Card& card = cards[index];
        // Each job writes only the element of its own index in a vector that no longer grows, so
        // no lock is needed.
        fronts[index] = ReadPicture(context.generated / FrontFolder / card.id);
        // A deep copy gives each job pixels of its own to paint on.
        QImage back = blankBack.copy();
        QPainter painter(&back);
        PaintCode(painter, card);
        WriteImage(context.output / "print/backs" / (card.id + ".png"), back);
    });

    const QImage flyer = ReadPicture(context.generated / FrontFolder / "flyer");
    WriteFile(context.output / "print/cards.pdf", MakePrintSheets(cards, fronts, flyer));
    // Comes last because the views may show the backs written above.
    GenerateTableViews(context);
}

} // namespace

Stage CardStage()
{
    return {"cards", {"cards", "heroes", "pictures"}, CardSources(), {FigureFolder}, GenerateFronts};
}

Stage PrintStage()
{
    std::vector<std::string> sources = CardSources();
    // GeneratePrints also reads this file, through GenerateTableViews, so it belongs to the
    // sources of this stage and not to those of CardStage.
    sources.emplace_back(TableViewsFile);
    return {"print", {"cards", "heroes", "pictures"}, sources, {FrontFolder}, GeneratePrints};
}

} // namespace Skarn
