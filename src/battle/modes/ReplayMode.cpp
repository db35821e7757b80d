/*
 * Plays a recorded round without a server, and finds the recordings. StartLastReplay hands the
 * text of the last file to the game manager; Initialize parses such a text before it touches the
 * scene, then sets up the battle and reports the ready start itself.
 */
#include "battle/modes/ReplayMode.h"

#include "battle/BattleController.h"
#include "battle/flow/BattleReplay.h"
#include "core/helpers/ApplicationHelpers.h"
#include "engine/Log.h"
#include "platform/storage/Files.h"

namespace Skarn {
namespace {

std::optional<BattleRound> ReadRound(const std::string* text)
{
    try {
        auto round = FromJsonText<BattleRound>(text ? *text : std::string());
        // Thrown as a CodecError so that a round without actions is logged and refused by the
        // catch below.
        if (round.Actions.empty())
            throw CodecError("It has no actions");
        return round;
    } catch (const CodecError& failure) {
        Log::Error(Format("[ReplayMode::Initialize] Invalid battle round data: {0}", failure.what()));
        return std::nullopt;
    }
}

} // namespace

void ReplayMode::Initialize(Action successHandler, Action errorHandler, const GameModeData& data)
{
    std::optional<BattleRound> round = ReadRound(Find<std::string>(data, "round"));
    if (!round) {
        errorHandler();
        return;
    }

    // A cast to a reference throws std::bad_cast if the battle for this game mode is not a
    // BattleReplay.
    auto& replay = dynamic_cast<BattleReplay&>(SetUpBattle(EGameMode::DebugReplay, false, std::move(successHandler)));
    // There is no server to say so.
    replay.OnReadyStart();
    // Play follows the ready start, whose success handler leads to StartMode, so the view and the
    // HUD are asked for before the first action.
    replay.Play(std::move(*round));
}

void ReplayMode::StartMode()
{
    PlayView::SetTrackedImages(1);
    PlayView::Show(false);
    EnterPlay();
}

std::vector<std::filesystem::path> ReplayManager::ScanDirrectory(const std::filesystem::path& pathToDirectory)
{
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // Given an error code, the constructor does not throw for a missing folder but yields the end
    // iterator, so the loop below does nothing.
    const std::filesystem::directory_iterator entries(pathToDirectory, error);
    if (error)
        Log::Warning("Directory " + pathToDirectory.string() + " does not exist");
    for (const auto& entry : entries) {
        if (entry.is_regular_file(error))
            files.push_back(entry.path());
    }
    // Directory order is unspecified, and StartLastReplay relies on the last entry. Names compare
    // as text, so "round_2" sorts after "round_10" and would be the one played.
    std::ranges::sort(files);
    return files;
}

std::vector<std::filesystem::path> ReplayManager::ScanDirrectoryOnStart()
{
    const auto files = ScanDirrectory(ApplicationHelpers::WritableFolder());
    for (const auto& file : files)
        Log::Info(file.string());
    return files;
}

void ReplayManager::StartLastReplay()
{
    const auto files = ScanDirrectoryOnStart();
    if (files.empty())
        Log::Warning("No records found");
    else
        GameManager::Instance()->StartReplayMode(Files::Read(files.back()).value_or(""));
}

} // namespace Skarn
