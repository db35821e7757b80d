/*
 * Registers a picture with ArWorld for each collectible hero and each booster. When a copy is
 * first seen, the picture's factory builds its card: a holder with the hero or booster, an event
 * handler and the image target. From then on a hero's handler passes found and lost to the current
 * registry.
 */
#include "ar/targets/ArCardTargets.h"

#include "ar/session/ArWorld.h"
#include "core/helpers/Format.h"
#include "data/tables/SkarnSettings.h"
#include "data/tables/TableRow.h"
#include "presentation/boosters/Boosters.h"
#include "presentation/targets/ArTargetsController.h"

namespace Skarn {
namespace {

template <typename Handler>
void AddCard(ArWorld& world, GameObject& parent, const std::string& id, std::function<void(GameObject&)> fillHolder)
{
    // Runs long after AddCard has returned, so it holds copies of the id and the filler; the
    // parent is held by reference and must outlive the world's pictures. Copy 1 of "flyer" becomes
    // the object "flyer_1".
    const auto createTarget = [&parent, id, fillHolder](int copy) {
        GameObject& card = GameObject::Create(Format("{0}_{1}", id, copy), &parent);
        // The holder is filled before the handler is added, because the handler's Start takes the
        // first matching child and relies on there being one.
        fillHolder(GameObject::Create("Holder", &card));
        card.AddComponent<Handler>();
        return &card.AddComponent<ArImageTarget>();
    };
    world.AddPicture({"cards/" + id, CardWidth, createTarget});
}

} // namespace

void ArCharTrackableEventHandler::Start()
{
    // This must precede the base Start, which may report the card as found at once and so use
    // m_character.
    m_character = Object().GetComponentsInChildren<ARChar>().front();
    TrackableEventHandler::Start();
}

void ArCharTrackableEventHandler::OnTrackingFound()
{
    // The registry is fetched for each event, so a change of registry takes effect without telling
    // the handlers.
    ArTargetsController::CardTargets()->TargetFound(Object(), *m_character);
}

void ArCharTrackableEventHandler::OnTrackingLost()
{
    ArTargetsController::CardTargets()->TargetDestroy(Object(), *m_character);
}

void ArBoosterTrackableEventHandler::Start()
{
    m_booster = Object().GetComponentsInChildren<ARBooster>().front();
    TrackableEventHandler::Start();
}

void AddCardPictures(ArWorld& world, GameObject& parent)
{
    for (const CharacterModelInfo& hero : SkarnSettings::Instance()->CharactersSettings().characters) {
        const auto addSlot = [id = hero.id](GameObject& holder) { holder.AddComponent<ARChar>().SetCharId(id); };
        // Other heroes get no picture, so the tracker has no card of theirs to look for.
        if (hero.isCollectible)
            AddCard<ArCharTrackableEventHandler>(world, parent, hero.id, addSlot);
    }
    for (const TableRow& row : TableRow::Open(Assets::ContentFolder() / "tables" / "boosters.json").Rows("boosters")) {
        const auto addBooster = [](GameObject& holder) { holder.AddComponent<ARBooster>(); };
        AddCard<ArBoosterTrackableEventHandler>(world, parent, row.Text("id"), addBooster);
    }
}

} // namespace Skarn
