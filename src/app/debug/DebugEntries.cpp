/*
 * Builds the entries of the debug panel, grouped in categories. An entry is either something to
 * run, perhaps with a state to show, or a value that is read and written as text. Small helpers
 * make each kind, and DescribeDebugOptions puts them together. The callbacks refer to the options
 * object and to a flag of the ContentController instead of copying them, so both must outlive the
 * list, and the controller must exist when it is built.
 */
#include "app/debug/DebugEntries.h"

#include "app/content/ContentController.h"
#include "app/debug/DebugOptions.h"
#include "core/helpers/FieldAttributes.h"
#include "core/helpers/Format.h"
#include "core/log/FileDebugWrapper.h"
#include "engine/Engine.h"
#include "engine/Translator.h"
#include "ui/UIManager.h"

namespace Skarn {
namespace {

// The members that are not named here stay empty, so such an entry has nothing to read or write.
DebugEntry Action(std::string name, std::function<void()> run)
{
    return {.name = std::move(name), .run = std::move(run)};
}

// Both callbacks hold a reference to the caller's string, which must live as long as the entry.
// Reading returns a copy, and any text is accepted, even an empty one.
DebugEntry Text(std::string name, std::string& value)
{
    return {.name = std::move(name),
        .read = [&value] { return value; },
        .write = [&value](const std::string& text) { value = text; }};
}

// The value keeps its type while the panel deals in text. The reference must outlive the entry,
// whereas the range is copied into the callback.
template <typename T>
DebugEntry Number(const std::string& name, T& value, std::optional<ProbabilityAttribute> range = {})
{
    const auto write = [&value, range](const std::string& text) {
        bool isNumber = false;
        const float number = QString::fromStdString(text).toFloat(&isNumber);
        // Text that is no number, "nan" and "inf" leave the value as it was. With a range of 0 to
        // 1, "1.5" is stored as 1. The limits are applied before the cast, which cuts the fraction
        // if T is a whole number: "2.9" becomes 2. Digits are read in the C locale, so "0,5" is
        // refused.
        if (isNumber && std::isfinite(number))
            value = T(range ? std::clamp(number, range->MinValue, range->MaxValue) : number);
    };
    // Only a limited number gets a display name, which tells the user the limits that `write`
    // applies.
    return {.name = name,
        .displayName = range ? Format("{0} ({1} to {2})", name, range->MinValue, range->MaxValue) : "",
        .read = [&value] { return Format("{0}", value); },
        .write = write};
}

DebugEntry Effect(EEffectType& type)
{
    const auto write = [&type](const std::string& text) {
        // The result is looked for among the declared values, so a number that belongs to none of
        // them is refused. An empty result equals no value and counts 0, which is why it may be
        // dereferenced inside the test.
        const std::optional<EEffectType> named = EnumHelpers::TryToEnum<EEffectType>(text);
        if (std::ranges::count(EnumHelpers::Values<EEffectType>(), named) > 0)
            type = *named;
    };
    return {.name = "Type",
        .displayName = "Type (name or number)",
        .read = [&type] { return EnumHelpers::ToString(type); },
        .write = write};
}

DebugEntry Language(std::string name, std::string displayName, const char* code)
{
    // The members are given by position, so this line depends on their order in DebugEntry. Only
    // the pointer to the code is captured: pass a literal, or text that outlives the entry.
    return {std::move(name), std::move(displayName), [code] { Translator::Current().SetLanguage(code); }};
}

DebugEntry StackTrace(const std::string& level, void (*apply)())
{
    // "Full" gives an entry named "SetStackTraceToFull". The level is captured by value, since the
    // entry outlives the argument.
    return Action("SetStackTraceTo" + level, [level, apply] {
        apply();
        Log::Info("Stack Trace changed to " + level);
    });
}

DebugEntry FrameRate(int rate)
{
    // A rate of 30 gives "Set_30_FrameRate". The engine is looked up when the entry runs, not when
    // the list is built.
    return Action(Format("Set_{0}_FrameRate", rate), [rate] { Engine::Current().SetTargetFrameRate(rate); });
}

DebugEntry HDTextures()
{
    // The reference is taken while the list is built, so this line is what needs the controller to
    // exist by then. A ContentTextureController reads the flag only on awaking, so switching it
    // leaves those that are already awake as they are.
    bool& isOn = ContentController::Instance()->HdTextures;
    return {.name = "HDTextures", .run = [&isOn] { isOn = !isOn; }, .isOn = [&isOn] { return isOn; }};
}

} // namespace

std::vector<DebugCategory> DescribeDebugOptions(DebugOptions& options)
{
    // Binds a member function to the options object, the same one whose fields the value entries
    // edit. Static functions need no object and go straight to Action.
    const auto own = [&options](std::string name, auto operation) {
        return Action(std::move(name), std::bind_front(operation, &options));
    };
    // One range serves both rank fields. Each is limited by itself, so neither is held above or
    // below the other.
    const ProbabilityAttribute ranks(DebugOptions::LowestRank, DebugOptions::HighestRank);
    // Copying the list copies the callbacks, not the values behind them: two lists made from the
    // same options edit the same fields. StartLogSession likewise reads the file name when it
    // runs, so an edit made in the panel counts.
    return {
        {"UI",
            {
                Action("CloseAllScreens", UIManager::HideAllScreens),
                Action("TakeQRScreenshot", DebugOptions::TakeQRScreenshot),
                Action("ToggleDebugTools", DebugOptions::ToggleDebugTools),
            }},
        {"Battle.Choose.",
            {
                Text("FighterId", options.FighterId),
                own("ChooseFighterId", &DebugOptions::ChooseFighterId),
                Text("BoosterId", options.BoosterId),
                own("ChooseBooster", &DebugOptions::ChooseBooster),
                Number("GaugeTime", options.GaugeTime, ProbabilityAttribute(0, 1)),
                own("Bless", &DebugOptions::Bless),
            }},
        {"CardActivation",
            {
                Text("CardId", options.CardId),
                own("ActivateCard", &DebugOptions::ActivateCard),
                own("FetchCards", &DebugOptions::FetchCards),
                own("ActivateCardOnBackend", &DebugOptions::ActivateCardOnBackend),
            }},
        {"CardsValidation", {Text("UserId", options.UserId), own("ValidateCards", &DebugOptions::ValidateCards)}},
        {"FloatingDamage",
            {
                Effect(options.Type),
                Number("ValA", options.ValA),
                Number("ValB", options.ValB),
                own("SpawnRandomValues", &DebugOptions::SpawnRandomValues),
                own("SpawnValues", &DebugOptions::SpawnValues),
            }},
        {"Gear",
            {
                Action("ShowGears", DebugOptions::ShowGears),
                Action("BindGear", DebugOptions::BindGear),
                Action("UnbindGear", DebugOptions::UnbindGear),
                Action("ReforgeGear", DebugOptions::ReforgeGear),
            }},
        {"LocalizationSwitch",
            {
                Language("SetUkrainian", "Set Ukrainian localization", "uk"),
                Language("SetRussian", "Set Russion localization", "ru"),
                Language("SetEnglish", "Set English localization", "en"),
            }},
        {"Log",
            {
                Text("LogFileName", options.LogFileName),
                Action("StartLogSession", [&options] { FileDebugWrapper::StartSession(options.LogFileName); }),
                Action("StopLogSession", FileDebugWrapper::StopSession),
                StackTrace("Full", FileDebugWrapper::SetStackTraceToFull),
                StackTrace("ScriptOnly", FileDebugWrapper::SetStackTraceToScriptOnly),
                StackTrace("None", FileDebugWrapper::SetStackTraceToNone),
                Action("OpenFolderWithFiles", [] { Log::Info("WIP..."); }),
                Action("ClearLogFiles", FileDebugWrapper::ClearLogFiles),
            }},
        {"Optimization", {FrameRate(30), FrameRate(60), {"EnableFullPingLogs"}, {"DisableFullPingLogs"}, HDTextures()}},
        {"Utils.IO", {Action("PrintDataFoldersLocation", DebugOptions::PrintDataFoldersLocation)}},
        {"Server.Credits",
            {
                Action("RemoveCreditsOverride", DebugOptions::RemoveCreditsOverride),
                Action("ApplyCreditsOverride", DebugOptions::ApplyCreditsOverride),
                {"EnableDataCompression"},
                {"DisableDataCompression"},
                {"EnableServerPings"},
                {"DisableServerPings"},
            }},
        {"UI.Rank",
            {
                Number("FromRank", options.FromRank, ranks),
                Number("ToRank", options.ToRank, ranks),
                Action("TestAllRanks", DebugOptions::TestAllRanks),
                own("TestRank", &DebugOptions::TestRank),
            }},
        {"Game Mode",
            {
                Action("LaunchTrainingMode", DebugOptions::LaunchTrainingMode),
                Action("LaunchSingleMode", DebugOptions::LaunchSingleMode),
                Action("LaunchReplayMode", DebugOptions::LaunchReplayMode),
            }},
    };
}

} // namespace Skarn
