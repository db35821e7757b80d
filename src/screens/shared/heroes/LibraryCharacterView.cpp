/*
 * Stages a hero's model under a root that drags turn, and swaps the model when a toggle changes.
 * Both setup methods store the ids, label the toggles and end in Choose(false), which drops the
 * old model, prepares the card picture and starts Load. An empty m_secondCharId marks the one-hero
 * form, and Choose decides by it which model to fetch and whether to raise CharacterChanged.
 */
#include "screens/shared/heroes/LibraryCharacterView.h"

#include "core/helpers/StringHelpers.h"
#include "core/sound/SoundManager.h"
#include "data/tables/SkarnSettings.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "presentation/fighters/CharacterModel.h"
#include "presentation/fighters/FighterTemplate.h"

namespace Skarn {
namespace {

constexpr float FirstTurnDegrees = -20;

const CharactersSettings& Characters()
{
    return SkarnSettings::Instance()->CharactersSettings();
}

} // namespace

LibraryCharacterView::LibraryCharacterView()
    : m_camera(AddChild<Camera>("Camera"))
{
    m_camera.narrowestAspect = 1;
    Light::AddStudioRig(m_camera.Object());
    DoShow();

    dragArea.OnDrag.Add(this, [this](QPointF movement) {
        if (m_characterModel) {
            // Multiplying from the left turns the model about its parent's vertical axis, one
            // degree for each unit of sideways movement.
            const auto turn = QQuaternion::fromAxisAndAngle(0, 1, 0, float(movement.x()));
            m_modelRoot.SetLocalRotation(turn * m_modelRoot.LocalRotation());
        }
    });
    for (Toggle* toggle : {&btnNormalView, &btnLegendaryView}) {
        // The new toggle value is ignored: which toggle fired is enough, as Choose sets the state
        // of both.
        toggle->OnValueChanged.Add(this, [this, toggle](bool) {
            PlaySfx(ESfxType::Click);
            Choose(toggle == &btnLegendaryView);
        });
    }
}

void LibraryCharacterView::DoShow()
{
    ShowToggles(false);
    cardImage.SetActive(false);
    m_modelRoot.SetLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, FirstTurnDegrees));
}

void LibraryCharacterView::DoClose()
{
    Clear();
    ShowToggles(false);
}

void LibraryCharacterView::SetupCharacterView(const std::string& charId)
{
    m_firstCharId = charId;
    // An id left from an earlier two-hero setup would make Choose treat this hero as one of a
    // pair.
    m_secondCharId.clear();
    normalTitle.SetTerm("HERO_FORM_NORMAL");
    legendaryTitle.SetTerm("HERO_FORM_LEGENDARY");
    ShowToggles(Characters().IsCharacterLegendary(charId));
    Choose(false);
}

void LibraryCharacterView::SetupCharacterView(const std::string& firstCharId, const std::string& secondCharId)
{
    m_firstCharId = firstCharId;
    m_secondCharId = secondCharId;
    normalTitle.SetText(Characters().GetCharacterName(firstCharId));
    legendaryTitle.SetText(Characters().GetCharacterName(secondCharId));
    // Equal ids hide the toggles, yet the view stays in the two-hero form, so CharacterChanged is
    // still raised.
    ShowToggles(firstCharId != secondCharId);
    Choose(false);
}

void LibraryCharacterView::SetCharColors(const std::string& charId)
{
    if (StringHelpers::IsValid(charId))
        SetClassColor(Characters().GetClassColor(charId));
}

void LibraryCharacterView::Clear()
{
    // A model that arrives after another was chosen must not appear.
    m_load.Stop();
    if (m_characterModel)
        m_characterModel->Destroy();
}

void LibraryCharacterView::Choose(bool isSecond)
{
    // Setting the toggles without notice keeps their handlers from calling Choose again. The
    // chosen toggle is also locked, so that a second click cannot switch it off.
    btnNormalView.SetOnWithoutNotify(!isSecond);
    btnNormalView.SetInteractable(isSecond);
    btnLegendaryView.SetOnWithoutNotify(isSecond);
    btnLegendaryView.SetInteractable(!isSecond);

    const bool isTwoHeroes = !m_secondCharId.empty();
    const std::string charId = isTwoHeroes && isSecond ? m_secondCharId : m_firstCharId;
    Clear();
    // The card gets its picture now but stays hidden; Load reveals it only if the model fails to
    // load.
    cardImage.SetActive(false);
    cardImage.SetPicture(Characters().GetCardIcon(charId));
    m_load = StartRoutine(Load(isSecond && !isTwoHeroes ? Characters().GetCharacterLegendaryModel(charId)
                                                        : Characters().GetCharacterModel(charId)));
    // This also runs for the first hero during setup, so a listener added beforehand hears of it
    // too.
    if (isTwoHeroes)
        CharacterChanged.Raise(charId);
}

void LibraryCharacterView::ShowToggles(bool areShown)
{
    btnNormalView.SetActive(areShown);
    btnLegendaryView.SetActive(areShown);
}

Routine LibraryCharacterView::Load(std::string modelKey)
{
    const auto load = FighterTemplate::Load(modelKey, *this);
    co_await load;
    if (!load.Succeeded()) {
        cardImage.SetActive(true);
        co_return;
    }

    CharacterModel& model = load.Result().InstantiateModel(m_modelRoot);
    model.SetupForUI();
    m_characterModel = &model.Object();

    // The floating texts' anchor is just above the head, so it tells how far back the camera must stand.
    const float height = std::max(load.Result().record.floatingDamageRoot.value_or(QVector3D()).y(), 1.0f);
    // An anchor at y = 2 puts the camera at (0, 1.5, 4.6), looking 0.9 above the stage's position.
    // A missing or lower anchor counts as 1, which keeps the camera from closing in on the origin.
    m_camera.Object().SetLocalPosition(QVector3D(0, 0.75f, 2.3f) * height);
    m_camera.LookAt(Object().Position() + QVector3D(0, 0.45f, 0) * height);
}

} // namespace Skarn
