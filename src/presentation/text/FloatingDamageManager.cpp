/*
 * Shows short texts that wait at a fighter, rise and fade, using a pool of reusable items. The
 * public calls settle the style and the wording, then `Show` takes an item, queues it behind the
 * texts still waiting and starts a routine that moves it each frame. An item is either in the pool
 * or held by a handler in `m_floatRoutines`, and `StopTexts` is the way back for finished and
 * cancelled texts alike.
 */
#include "presentation/text/FloatingDamageManager.h"

#include "core/helpers/Format.h"
#include "core/helpers/SingletonHelpers.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Translator.h"
#include "engine/scene/Camera.h"
#include "presentation/fighters/CharacterContainer.h"

#include <QRegularExpression>

namespace Skarn {

namespace {

constexpr int InitialPoolSize = 10;
constexpr int PoolGrowth = 5;
constexpr QVector3D Up(0, 1, 0);
/// Over a slot whose fighter has no anchor.
constexpr float TargetOffset = 1.3f;

std::string Unescape(const std::string& text)
{
    static const QRegularExpression escape(R"(\\(u[0-9a-fA-F]{4}|x[0-9a-fA-F]{2}|.))");
    constexpr QStringView letters = u"abefnrtv";
    constexpr QStringView controls = u"\a\b\x1b\f\n\r\t\v";

    const QString source = QString::fromStdString(text);
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : escape.globalMatch(source)) {
        const QString code = match.captured(1);
        result += source.mid(copied, match.capturedStart() - copied);
        // Only the hexadecimal forms are longer than two characters here, as the backslash is not
        // captured.
        if (code.size() > 2)
            result += QChar(code.mid(1).toUShort(nullptr, 16));
        else
            result += letters.contains(code) ? QString(controls[letters.indexOf(code)]) : code;
        copied = match.capturedEnd();
    }
    return (result + source.mid(copied)).toStdString();
}

} // namespace

void FloatingDamage::UpdateParams(const FloatTextData& data, const std::string& defaultFont)
{
    // `rgb()` drops the alpha of the text colour. It is kept apart and comes back through the
    // opacity in `Animate`, so it does not count twice.
    style = {data.font.empty() ? defaultFont : data.font, data.textColor.rgb(), data.outlineColor, data.underlayColor};
    m_alphaOrigin = data.textColor.alphaF();
    m_originScale = data.scale;
}

void FloatingDamage::UpdateParams(const FloatingDamageSettings::FloatTextSettings& data)
{
    const QColor& underlay = data.underlayColor;
    Log::Info(QString::asprintf("Set <color=#%02X%02X%02X%02X>underlay</color> color", underlay.red(), underlay.green(),
        underlay.blue(), underlay.alpha())
                  .toStdString());
    const FloatTextData converted = {.textColor = data.mainColor,
        .underlayColor = data.underlayColor,
        .outlineColor = data.UseOutline() ? data.outlineColor : QColor(Qt::transparent),
        .font = data.font,
        .scale = data.scale};
    // Handing over the current font as the default makes an empty font in `data` leave it
    // unchanged.
    UpdateParams(converted, style.font);
}

void FloatingDamage::Animate(float scale, float alpha)
{
    Object().SetLocalScale(QVector3D(1, 1, 1) * m_originScale * scale);
    // The clamp keeps the fade between nothing and the style's own alpha: a style alpha of 0.5
    // with a factor of 0.5 gives 0.25.
    opacity = m_alphaOrigin * std::clamp(alpha, 0.0f, 1.0f);
}

// A text waits at progress 0, so it is readable there, and then leaps clear of the next one.
FloatingDamageManager::FloatingDamageManager(FloatTextSettings settings)
    : m_settings(std::move(settings))
    , m_floatHeight({{0, 0, 2.2f, 2.2f}, {0.35f, 0.42f, 0.4f, 0.4f}, {1, 0.55f}})
    , m_scaleCurve({{0, 1}, {0.15f, 1.3f}, {0.45f, 1.05f}, {1, 0.95f}})
    , m_alphaCurve({{0, 1}, {0.75f, 1}, {1, 0}})
{
}

void FloatingDamageManager::Awake()
{
    if (!RegisterInstance())
        SingletonHelpers::LogDuplicateAndDestroy(this, Instance());
}

void FloatingDamageManager::Start()
{
    GrowPool(InitialPoolSize);
}

void FloatingDamageManager::Update()
{
    // The queue drains in real time. At zero, the next text no longer waits for earlier ones.
    m_cumulativeDelay = std::max(0.0f, m_cumulativeDelay - Time::DeltaTime());
}

void FloatingDamageManager::RegisterTarget(EPlayerTeam team, CharacterContainer* target)
{
    if (!Instance() || team == EPlayerTeam::Unknown || !target)
        return;
    Log::Info(Format("Registering target: [{0}]{1}", team,
        target->Model() ? target->Model()->CharId() : "target.Model.CharId == null"));
    Instance()->m_targets[team] = target;
}

void FloatingDamageManager::ClearTarget(EPlayerTeam team)
{
    // Texts are matched by the team of the fighter they rise from, and only if that team was
    // registered.
    if (Instance() && Instance()->m_targets.erase(team) > 0)
        Instance()->StopTexts([team](const RoutineHandler& handler) { return handler.Team == team; });
}

void FloatingDamageManager::ClearTargets()
{
    // Running texts go on, because each routine holds its own target. `Restart` stops them as
    // well.
    if (Instance())
        Instance()->m_targets.clear();
}

void FloatingDamageManager::Restart()
{
    ClearTargets();
    if (Instance())
        Instance()->StopTexts([](const RoutineHandler&) { return true; });
}

void FloatingDamageManager::SetUiCamera(Camera* camera)
{
    m_uiCamera = camera;
}

void FloatingDamageManager::ShowDamage(EEffectType type, CharacterContainer* src, CharacterContainer* dst, float value,
    float factor, const std::optional<std::string>& customFmt)
{
    if (!Instance() || !src)
        return;
    // The type is settled before the style is looked up, so a critical hit of 0 gets both the look
    // and the format of plain damage.
    type = ValidateEffectType(type, value);
    const std::string format =
        customFmt ? *customFmt : Translate(Instance()->GetFloatTextData(*src, type).locFormatKey);
    ShowDamage(type, src, dst, ValueToString(type, value, factor, format));
}

void FloatingDamageManager::ShowDamage(
    EEffectType type, EPlayerTeam dstTeam, float value, float origin, const std::optional<std::string>& customFmt)
{
    if (!Instance() || !Instance()->m_targets.contains(dstTeam))
        return;
    // The slot may have been destroyed since it was registered. It then arrives as null and the
    // next overload returns. As both source and destination, it also supplies the style.
    CharacterContainer* slot = Instance()->m_targets.at(dstTeam);
    ShowDamage(type, slot, slot, value, origin, customFmt);
}

void FloatingDamageManager::ShowDamage(
    EEffectType type, CharacterContainer* src, CharacterContainer* dst, const std::string& text)
{
    if (Instance() && src && dst)
        Instance()->Show(Instance()->GetFloatTextData(*src, type), *dst, text);
}

EEffectType FloatingDamageManager::ValidateEffectType(EEffectType type, float value)
{
    if (value == 0 && type == EEffectType::Reflect)
        return EEffectType::Unknown;
    return value == 0 && type == EEffectType::Crit ? EEffectType::Damage : type;
}

std::string FloatingDamageManager::ValueToString(EEffectType type, float value, float factor, const std::string& format)
{
    if (type == EEffectType::Unknown)
        return {};
    const bool isBlank = QString::fromStdString(format).trimmed().isEmpty();
    // A blank format would hide the number, so the bare value is shown instead.
    return Format(isBlank ? "{0}" : format, value, factor);
}

const FloatTextData& FloatingDamageManager::GetFloatTextData(const CharacterContainer& src, EEffectType type) const
{
    return m_settings.GetData(src.CharId(), type);
}

std::vector<const FloatingDamage*> FloatingDamageManager::SpawnedItems() const
{
    std::vector<const FloatingDamage*> items;
    std::ranges::transform(m_floatRoutines, std::back_inserter(items), &RoutineHandler::Item);
    return items;
}

void FloatingDamageManager::DespawnAllItems()
{
    for (const RoutineHandler& handler : m_floatRoutines)
        handler.Item->Object().SetActive(false);
}

void FloatingDamageManager::Show(const FloatTextData& style, CharacterContainer& dst, const std::string& text)
{
    // Also covers a call made before `Start` has filled the pool.
    if (m_itemsPool.empty())
        GrowPool(PoolGrowth);
    FloatingDamage* item = m_itemsPool.back();
    m_itemsPool.pop_back();

    item->order = ++m_shownCount;
    item->text = Unescape(text);
    // The item may carry the look of an earlier text, so everything the style governs is set anew
    // before it is activated.
    item->UpdateParams(style, m_settings.defaultFont);
    item->Object().SetActive(true);
    // Places the item at once; otherwise it would be seen at its old position until the routine's
    // first update.
    UpdateItem(*item, dst, 0);
    // Added before the start, so even a lone text waits. Three texts in one frame, with an empty
    // queue, leap after 0.2, 0.4 and 0.6 seconds and end after 0.7, 0.9 and 1.1.
    m_cumulativeDelay += FloatDelay;
    m_floatRoutines.push_back({item, dst.PlayerTeam(), StartRoutine(Float(item, &dst, m_cumulativeDelay))});
}

Routine FloatingDamageManager::Float(FloatingDamage* item, Weak<CharacterContainer> target, float delay)
{
    // The first pass always waits, since `FloatTime` is above zero. `Show` has therefore stored
    // the handler before the closing `StopTexts` looks for it.
    for (float elapsed = 0; elapsed < FloatTime + delay;) {
        co_await EndOfFrame();
        // The fighter can vanish during the wait. Leaving the loop, rather than the routine, still
        // returns the item to the pool.
        if (!target)
            break;
        elapsed += Time::DeltaTime();
        // Progress stays 0 during the delay, while the text keeps following its fighter. With a
        // delay of 0.4, an elapsed 0.65 gives 0.25 / 0.5, which is halfway.
        UpdateItem(*item, *target, std::max(0.0f, elapsed - delay) / FloatTime);
    }
    StopTexts([item](const RoutineHandler& handler) { return handler.Item == item; });
}

void FloatingDamageManager::UpdateItem(FloatingDamage& item, const CharacterContainer& target, float progress) const
{
    const GameObject& slot = target.Object();
    // The text rises along the parent's up axis, so it follows a tilted table. The slot must have
    // a parent.
    const QVector3D up = slot.Parent()->Rotation() * Up;
    const GameObject* anchor = target.FloatingDamageRoot();
    const QVector3D start = anchor ? anchor->Position() : slot.Position() + up * TargetOffset;
    // The curve ends at 0.55, so over a slot without an anchor a text climbs from 1.3 to 1.85.
    const QVector3D position = start + up * m_floatHeight.Evaluate(progress);

    item.Object().SetPosition(position);
    // Without a camera the text takes the rotation of the slot.
    item.Object().SetRotation(
        m_uiCamera ? QQuaternion::fromDirection(m_uiCamera->Object().Position() - position, Up) : slot.Rotation());
    item.Animate(m_scaleCurve.Evaluate(progress), m_alphaCurve.Evaluate(progress));
}

void FloatingDamageManager::StopTexts(const std::function<bool(const RoutineHandler&)>& matches)
{
    for (RoutineHandler& handler : m_floatRoutines) {
        if (!matches(handler))
            continue;
        handler.Routine.Stop();
        handler.Item->Object().SetActive(false);
        m_itemsPool.push_back(handler.Item);
    }
    // Handlers are erased only after the loop, as erasing within it would invalidate the
    // iteration. `matches` is asked twice and must answer alike both times.
    std::erase_if(m_floatRoutines, matches);
}

void FloatingDamageManager::GrowPool(int count)
{
    for (int i = 0; i < count; ++i) {
        auto& item = AddChild<FloatingDamage>(Format("{0}_{1:D4}", "FloatingDamage", m_itemsPool.size() + 1));
        // Pooled items stay inactive until `Show` takes them.
        item.Object().SetActive(false);
        m_itemsPool.push_back(&item);
    }
}

} // namespace Skarn
