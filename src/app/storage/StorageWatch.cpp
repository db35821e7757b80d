/*
 * Looks at the data folder at a fixed interval, tries failed writes again, and opens or closes the
 * storage popup to match. m_told holds the problem the player last heard of, None while there is
 * nothing to tell, and m_sinceTold counts from the last telling. Check decides whether words are
 * due, and Tell shows them and resets both.
 */
#include "app/storage/StorageWatch.h"

#include "battle/BattleController.h"
#include "core/helpers/Format.h"
#include "engine/Log.h"
#include "engine/Translator.h"
#include "net/ServerManager.h"
#include "net/cache/LocalServer.h"
#include "platform/Platform.h"
#include "ui/UIManager.h"

namespace Skarn {

// Every value but Full gives the second term, even None, so callers pass a real problem.
const char* StorageWatch::TermOf(Files::EProblem problem)
{
    return problem == Files::EProblem::Full ? "PUP_STORAGE_FULL" : "PUP_STORAGE_NOT_WRITABLE";
}

void StorageWatch::Start()
{
    StartRoutine(Watch());
}

Routine StorageWatch::Watch()
{
    while (true) {
        // The wait comes first, so the first check is made one period after the start.
        co_await WaitSeconds(CheckPeriod);
        Check();
    }
}

void StorageWatch::Check()
{
    const std::filesystem::path& folder = Platform::Current().DataFolder();
    LocalServer* cache = ServerManager::Instance() ? ServerManager::Instance()->LocalCache() : nullptr;
    // Tried before the problem is read again below, so that a folder that has recovered is noticed
    // in this same check.
    if (Files::Problem(folder) != Files::EProblem::None)
        Files::RetryFailed(folder);
    if (cache && cache->IsInMemory())
        cache->RetryFile();

    const Files::EProblem problem = Files::Problem(folder);
    // Counts checks rather than clock time: with a period of 2, the reminder limit of 10 is
    // reached at the fifth check after a telling.
    m_sinceTold += CheckPeriod;
    if (problem == Files::EProblem::None) {
        m_isWaitingForBattle = false;
        // True only once after a telling. A problem that came and went during a battle was never
        // told, so there is no popup to hide.
        if (std::exchange(m_told, Files::EProblem::None) != Files::EProblem::None) {
            Log::Info("[StorageWatch] " + folder.string() + " takes writes again");
            UIManager::HidePopup(EPopupType::StoragePopup);
        }
        return;
    }
    const bool isLoading = UIManager::TopScreenType() == EScreenType::LoadingScreen;
    const bool isRemindingTime = isLoading && m_sinceTold >= LoadingReminderPeriod;
    // Goes on for a new kind of problem, or for a due reminder whose popup has been closed.
    if (problem == m_told && !(isRemindingTime && !UIManager::IsPopupShow(EPopupType::StoragePopup)))
        return;
    // The game saves on as before; only the words wait for the end of the battle.
    if (IsBattlePlayed()) {
        // Logged once per wait. m_told stays unchanged, so later checks come back here until the
        // battle is over.
        if (!std::exchange(m_isWaitingForBattle, true))
            Log::Info("[StorageWatch] The words about the data folder wait for the end of the battle");
        return;
    }
    m_isWaitingForBattle = false;
    Tell(problem);
}

bool StorageWatch::IsBattlePlayed()
{
    const Battle* battle = BattleController::CurrentBattle();
    if (!battle || !battle->CurrentBattleManager())
        return false;
    // The result comes while the last round still plays; the debriefing follows it.
    return battle->CurrentBattleState() != Battle::EBattleState::Unknow
        && UIManager::TopScreenType() != EScreenType::DebriefingScreen;
}

void StorageWatch::Tell(Files::EProblem problem)
{
    // A reminder of the same problem opens the popup again but adds no second warning.
    if (problem != m_told)
        Log::Warning(Format("[StorageWatch] The player is told that {0} {1}", Platform::Current().DataFolder().string(),
            problem == Files::EProblem::Full ? "is on a full disk" : "cannot be written"));
    m_told = problem;
    m_sinceTold = 0;
    UIManager::ShowStoragePopup(Translate(TermOf(problem)));
}

} // namespace Skarn
