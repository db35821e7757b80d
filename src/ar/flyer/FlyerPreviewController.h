#pragma once

#include "ar/session/ArImageTarget.h"
#include "engine/Singleton.h"

#include <array>

namespace Skarn {

class ArWorld;
class CharacterModel;

/// Stands two mechs on the promotional flyer and lets them play a short scripted fight.
class FlyerPreviewController final : public Component, public Singleton<FlyerPreviewController> {
public:
    struct FlyerPreviewAction {
        std::string actionId;
        /// 0 is the first mech, anything else the second.
        int modelIndex = 0;
        /// The wait after the action.
        float duration = 0;
    };
    struct FlyerPreviewActions {
        std::vector<FlyerPreviewAction> flyerBattleActions;
    };

    /// Makes the flyer's target under `parent`, with the controller below it, and teaches the tracker its picture.
    static FlyerPreviewController& Create(ArWorld& world, GameObject& parent);

    FlyerPreviewController(
        ArImageTarget* flyerTargetBehaviour, std::vector<FlyerPreviewActions> flyerBattleActionsList);

    void EnableTargetBehaviour(bool isEnable);
    /// Does nothing outside the card preview.
    void CreateFlyerPreview();
    void DestroyFlyerPreview();
    static void PlayAction(const FlyerPreviewAction& action, CharacterModel& model);

private:
    struct Mech {
        const char* charId;
        GameObject& modelRoot;
        Weak<CharacterModel> characterModel{};
    };

    void Awake() override { RegisterInstance(); }
    Routine CreateModel(Mech* mech);
    void StartFight();
    Routine PlayScript();

    Weak<ArImageTarget> m_flyerTargetBehaviour;
    std::vector<FlyerPreviewActions> m_flyerBattleActionsList;
    std::array<Mech, 2> m_mechs{{
        {"mech_02", GameObject::Create("ModelRoot1", &Object())},
        {"mech_01", GameObject::Create("ModelRoot2", &Object())},
    }};
};

/// Starts the flyer's scene when the flyer is found, and removes it when the flyer is lost.
class FlyerTrackableEventHandler final : public TrackableEventHandler {
private:
    void Start() override;
    void OnTrackingFound() override { m_flyerPreview->CreateFlyerPreview(); }
    void OnTrackingLost() override { m_flyerPreview->DestroyFlyerPreview(); }

    Weak<FlyerPreviewController> m_flyerPreview;
};

} // namespace Skarn
