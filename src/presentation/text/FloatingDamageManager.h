#pragma once

#include "data/battle/EPlayerTeam.h"
#include "engine/Curve.h"
#include "engine/Singleton.h"
#include "engine/scene/WorldText.h"
#include "presentation/text/FloatTextSettings.h"
#include "presentation/text/FloatingDamageSettings.h"

namespace Skarn {

class Camera;
class CharacterContainer;

/// One pooled floating text.
class FloatingDamage final : public WorldText {
public:
    void UpdateParams(const FloatTextData& data, const std::string& defaultFont);
    void UpdateParams(const FloatingDamageSettings::FloatTextSettings& data);
    /// Both are factors of what the style gives.
    void Animate(float scale, float alpha);

private:
    float m_alphaOrigin = 1;
    float m_originScale = 1;
};

/// Shows the numbers that rise from the fighters. Without an instance the static operations do nothing.
class FloatingDamageManager final : public Component, public Singleton<FloatingDamageManager> {
public:
    /// Seconds between the starts of texts that are shown together, and the length of a text's flight.
    static constexpr float FloatDelay = 0.2f;
    static constexpr float FloatTime = 0.5f;

    explicit FloatingDamageManager(FloatTextSettings settings = FloatTextSettings::Defaults());

    static void RegisterTarget(EPlayerTeam team, CharacterContainer* target);
    /// Also stops that team's texts.
    static void ClearTarget(EPlayerTeam team);
    static void ClearTargets();
    static void Restart();

    /// The camera that the texts turn to.
    void SetUiCamera(Camera* camera);

    /// The style is that of `src`; the text rises from `dst`. Nothing is shown without both.
    static void ShowDamage(EEffectType type, CharacterContainer* src, CharacterContainer* dst, float value,
        float factor, const std::optional<std::string>& customFmt = {});
    static void ShowDamage(EEffectType type, EPlayerTeam dstTeam, float value, float origin,
        const std::optional<std::string>& customFmt = {});
    /// Backslash escapes in the text are resolved.
    static void ShowDamage(EEffectType type, CharacterContainer* src, CharacterContainer* dst, const std::string& text);

    /// A reflection of nothing becomes Unknown, which has no text, and a critical hit of nothing plain damage.
    static EEffectType ValidateEffectType(EEffectType type, float value);
    static std::string ValueToString(EEffectType type, float value, float factor, const std::string& format);
    const FloatTextData& GetFloatTextData(const CharacterContainer& src, EEffectType type) const;

    /// The texts on screen, oldest first.
    std::vector<const FloatingDamage*> SpawnedItems() const;
    /// Hides them at once. Each returns to the pool only when its flight ends.
    void DespawnAllItems();

private:
    struct RoutineHandler {
        FloatingDamage* Item = nullptr;
        EPlayerTeam Team = EPlayerTeam::Unknown;
        RoutineHandle Routine;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    void Show(const FloatTextData& style, CharacterContainer& dst, const std::string& text);
    Routine Float(FloatingDamage* item, Weak<CharacterContainer> target, float delay);
    void UpdateItem(FloatingDamage& item, const CharacterContainer& target, float progress) const;
    void StopTexts(const std::function<bool(const RoutineHandler&)>& matches);
    void GrowPool(int count);

    FloatTextSettings m_settings;
    Curve m_floatHeight;
    Curve m_scaleCurve;
    Curve m_alphaCurve;
    Weak<Camera> m_uiCamera;
    std::map<EPlayerTeam, Weak<CharacterContainer>> m_targets;
    std::vector<RoutineHandler> m_floatRoutines;
    std::vector<FloatingDamage*> m_itemsPool;
    float m_cumulativeDelay = 0;
    int m_shownCount = 0;
};

} // namespace Skarn
