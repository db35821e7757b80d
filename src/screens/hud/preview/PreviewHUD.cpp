/*
 * Lets the player look at fighters without a battle, following what the registry of card targets
 * reports. OnShow takes the current registry and subscribes to its events, and OnHide unsubscribes
 * and drops it, so the click handlers that use m_targets check it for null. Added and destroyed
 * characters drive the message, the legendary button, the tutorial and the blocked panel. These
 * reactions, like the legendary and select buttons, work only in the Preview mode. The debug
 * buttons ignore the mode and send one command to each character in the registry.
 */
#include "screens/hud/preview/PreviewHUD.h"

#include "ar/stand/StandBattleField.h"
#include "core/GameSettings.h"
#include "core/localization/ScriptLocalization.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "presentation/targets/ArTargetsController.h"
#include "presentation/targets/RandomCharActionsExecutor.h"
#include "presentation/text/FloatingDamageManager.h"
#include "screens/shared/player/OwnedFighters.h"
#include "ui/UIManager.h"
#include "ui/hud/CardPrompt.h"

namespace Skarn {

namespace {

// ShowDamage is told the team and not the fighter, so the fighter is made TeamA's target first.
// The value and the origin are drawn independently, and either may be the larger.
void DoTestDamage(CharacterContainer& fighter)
{
    constexpr std::array Types{EEffectType::Heal, EEffectType::Damage, EEffectType::Crit, EEffectType::Block};
    constexpr int ValueLimit = 5000;

    const EEffectType type = Types.at(Random::Range(0, int(Types.size())));
    const auto value = float(Random::Range(0, ValueLimit));
    const auto origin = float(Random::Range(0, ValueLimit));
    fighter.SetPlayerTeam(EPlayerTeam::TeamA);
    FloatingDamageManager::RegisterTarget(EPlayerTeam::TeamA, &fighter);
    FloatingDamageManager::ShowDamage(type, EPlayerTeam::TeamA, value, origin);
}

} // namespace

PreviewHUD::PreviewHUD()
{
    legendaryViewButton.OnClick.Add(this, &PreviewHUD::OnLegendaryBtnClick);
    selectCharButton.OnClick.Add(this, &PreviewHUD::OnSelectCharBtnClick);
    matchmakingButton.OnClick.Add(this, &PreviewHUD::OnMatchmakingBtnClick);

    using Fighter = CharacterContainer;
    AddDebugTool("Attack1", [](Fighter& fighter) { fighter.DoAttack1(); });
    AddDebugTool("Attack2", [](Fighter& fighter) { fighter.DoAttack2(); });
    AddDebugTool("Attack3", [](Fighter& fighter) { fighter.DoAttack3(); });
    AddDebugTool("SuperSkill", [](Fighter& fighter) { fighter.DoSuperSkill(); });
    AddDebugTool("ActivateSuperSkill", [](Fighter& fighter) { fighter.DoActivateSuperSkill({}); });
    AddDebugTool("Damage", [](Fighter& fighter) { fighter.DoDamag(nullptr, true); });
    AddDebugTool("Death", [](Fighter& fighter) { fighter.DoDeath(); });
    AddDebugTool("ToLegend", [](Fighter& fighter) { fighter.DoLegendary(); });
    AddDebugTool("ToSimple", [](Fighter& fighter) { fighter.DoTransformToSimple(); });
    AddDebugTool("TestDamage", DoTestDamage);
    debugTools.SetActive(false);
}

void PreviewHUD::AddDebugTool(const std::string& name, std::function<void(CharacterContainer&)> command)
{
    SimpleButton& button = debugTools.Add();
    button.SetName(name);
    button.SetTitle(name);
    // m_targets is read at the click, because the buttons are made in the constructor, before
    // OnShow sets it.
    button.OnClick.Add(this, [this, command = std::move(command)] {
        if (!m_targets)
            return;
        // The loop walks a copy, so a command that adds or removes targets cannot upset it.
        for (const CardTargets::Target& target : std::vector(m_targets->Targets())) {
            if (target->character)
                command(*target->character);
        }
    });
}

void PreviewHUD::OnShow()
{
    const GameSettings* settings = GameSettings::Instance();
    // The exchange comes first and sets the flag even without settings, so the tools are toggled
    // here on the first show at most. Later shows leave them as they were.
    if (!std::exchange(m_wasShown, true) && settings && settings->EnableDebugButtonsHUD())
        ToggleDebugTools();

    m_fightersCache = OwnedFighters();
    // Without settings the HUD counts as not on the stand, and asks for a card.
    const bool isOnStand = settings && settings->IsPreviewWithoutAr();
    isOnStand ? HideMessage() : ShowMessage(CardPrompt());
    legendaryViewButton.SetActive(false);
    charBlockedPanel.SetActive(false);
    selectCharButton.SetActive(isOnStand);

    m_targets = ArTargetsController::CardTargets();
    if (m_targets) {
        m_targets->onCharacterAdded.Add(this, &PreviewHUD::OnCharacterAdded);
        m_targets->onCharacterDestroyed.Add(this, &PreviewHUD::OnCharacterDestroyed);
    }
}

void PreviewHUD::OnHide()
{
    TableHUD::OnHide();
    if (CardTargets* targets = std::exchange(m_targets, nullptr)) {
        // Otherwise the next OnShow with the same registry would add the handlers again, and each
        // event would be handled twice.
        targets->onCharacterAdded.RemoveAll(this);
        targets->onCharacterDestroyed.RemoveAll(this);
    }
}

void PreviewHUD::OnCharacterAdded(const CardTargets::Target& target)
{
    if (!IsGameMode(EGameMode::Preview))
        return;

    HideMessage();
    if (auto* executor = RandomCharActionsExecutor::Instance())
        executor->ResetPeriod();
    legendaryViewButton.SetActive(m_targets->IsLegendaryExists());
    // A character's tutorial opens by itself only while GameData has not recorded its id. A
    // tutorial already on the screen is hidden first.
    if (GameData& gameData = *GameData::Instance(); !gameData.IsPreviewTutorialTargetShown(target->charId)) {
        UIManager::Instance()->TutorialPreviewHide(true);
        UIManager::Instance()->TutorialPreviewShow(target->charId, true);
        gameData.PreviewTutorialTargetShown(target->charId);
    }
    charBlockedPanel.SetActive(!m_fightersCache[target->charId]);
}

void PreviewHUD::OnCharacterDestroyed(const std::string& charId)
{
    if (!IsGameMode(EGameMode::Preview))
        return;

    if (m_targets->FightersTargetsCount() == 0)
        ShowMessage(ScriptLocalization::HUD_SCAN_CARD());
    legendaryViewButton.SetActive(m_targets->IsLegendaryExists());
    UIManager& ui = *UIManager::Instance();
    // Only the tutorial of the character that has gone is closed; another's stays open.
    if (ui.IsTutorialPreviewShow() && ui.TutorialPreviewScreen()->CurrentCharId() == charId)
        ui.TutorialPreviewHide(false);
    charBlockedPanel.SetActive(false);
}

void PreviewHUD::OnHelpBtnClick()
{
    PlaySfx(ESfxType::Click);
    UIManager& ui = *UIManager::Instance();
    // The button works as a switch: an open tutorial closes, otherwise one opens for the target
    // that the registry picks, if there is one. Opening it this way does not record it as shown.
    if (ui.IsTutorialPreviewShow())
        ui.TutorialPreviewHide(false);
    else if (const CardTargets::Target target = m_targets ? m_targets->GetTargetForPreviewTutorial() : nullptr)
        ui.TutorialPreviewShow(target->charId, true);
}

void PreviewHUD::BeforeExit()
{
    if (auto* executor = RandomCharActionsExecutor::Instance(); executor && IsGameMode(EGameMode::Preview))
        executor->StopPlay();
}

void PreviewHUD::OnLegendaryBtnClick()
{
    if (!m_targets || !IsGameMode(EGameMode::Preview))
        return;
    Log::Info("[GamePlayHUD::OnLegendaryBtnClick] Show legendary view");
    m_targets->TransformToLegendaryAll();
}

void PreviewHUD::OnSelectCharBtnClick()
{
    StandBattleField* stand = StandBattleField::Instance();
    if (!m_targets || !stand || !IsGameMode(EGameMode::Preview))
        return;
    // The targets are cleared before the stand begins a new choice.
    m_targets->CleanAllTargets();
    stand->SelectMyCard();
}

void PreviewHUD::OnMatchmakingBtnClick()
{
    // The code scanner needs the camera, and a duel the table.
    LeaveTable();
    OnShowMatchmakingScreenBtnClick();
}

} // namespace Skarn
