/*
 * Keeps the player's own record and friends in a JSON file, and reads and writes profiles as text
 * for QR codes. Init hooks saving to focus loss, pause and quit, and Awake loads the file for the
 * one registered instance. Changes to the friends list are saved at once and then announced, while
 * changes to the own record wait for the next save. The name and icon shown to others come from
 * the server profile, with the local record as fallback.
 */
#include "data/player/LocalPlayerProfile.h"

#include "core/helpers/ActionHelpers.h"
#include "core/helpers/Format.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/helpers/StringHelpers.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Translator.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"

namespace Skarn {

void LocalPlayerProfile::Contents::MapJson(JsonMapper& json)
{
    json("profile", profile);
    json("friendProfilesList", friendProfilesList);
}

LocalPlayerProfile& LocalPlayerProfile::Init(LocalProfileContext context)
{
    Platform& platform = Platform::Current();
    auto& local =
        SingletonHelpers::CreateSingletonObject<LocalPlayerProfile>(nullptr, platform.DataFolder(), std::move(context));
    // The three handlers may fire for one and the same exit from the game; SaveData sorts out the
    // repeats.
    platform.OnFocus.Add(&local, [&local](bool hasFocus) {
        if (!hasFocus)
            local.SaveData();
    });
    platform.OnPause.Add(&local, [&local](bool isPaused) {
        if (isPaused)
            local.SaveData();
    });
    platform.OnQuit.Add(&local, &LocalPlayerProfile::SaveData);
    return local;
}

LocalPlayerProfile::LocalPlayerProfile(const std::filesystem::path& dataFolder, LocalProfileContext context)
    : m_path(dataFolder / DirName / FileName)
    , m_context(std::move(context))
{
}

void LocalPlayerProfile::Awake()
{
    // Only the instance that wins the registration reads the file. A second one is logged and
    // destroyed without loading.
    if (RegisterInstance())
        LoadData();
    else
        SingletonHelpers::LogDuplicateAndDestroy(this, Instance());
}

void LocalPlayerProfile::LoadData()
{
    // Starting from defaults means that a missing or unreadable file needs no further handling.
    m_contents = {};
    // Forgetting the saved text lets a save in the same frame write again. Otherwise, after
    // ResetData has removed the file, a save of equal contents would be skipped and no file would
    // exist.
    m_savedText.clear();
    std::error_code ignored;
    // With the error code, a failing check does not throw and counts as a missing file.
    if (!std::filesystem::exists(m_path, ignored))
        return;

    try {
        const std::optional<std::string> text = Files::Read(m_path);
        if (!text)
            throw CodecError("The file cannot be opened");
        // The assignment happens only after the whole text has parsed, so an error leaves the
        // defaults in place.
        m_contents = FromJsonText<Contents>(*text);
        // Friends are looked up by id, so an entry without a usable one could not be found or
        // deleted.
        std::erase_if(m_contents.friendProfilesList,
            [](const PlayerProfile& entry) { return !StringHelpers::IsValid(entry.Id); });
    } catch (const CodecError& error) {
        Log::Warning(
            Format("LocalPlayerProfile:: Failed to load LocalPlayerProfile ({0}). Using new instance", error.what()));
        Log::Warning(m_path.string());
        // Moving the file away keeps its text from being overwritten by the next save. If the move
        // fails, loading still goes on with the defaults.
        std::filesystem::rename(m_path, m_path.string() + ".unreadable", ignored);
    }
}

void LocalPlayerProfile::SaveData()
{
    // Focus loss, pause and quit can share a frame. They write once, unless something changed in between.
    std::string text = ToJsonText(m_contents);
    if (m_savedFrame == Time::FrameCount() && text == m_savedText)
        return;

    // Files writes the text again once the disk takes it. A failure is logged once, until a save succeeds.
    std::string error;
    const bool isSaved = Files::Replace(m_path, text, &error);
    if (!isSaved && !m_hasFailedToSave)
        Log::Warning("LocalPlayerProfile:: Failed to save LocalPlayerProfile: " + error);
    m_hasFailedToSave = !isSaved;
    // The text is remembered after a failure too, since Files already holds it for another
    // attempt.
    m_savedText = std::move(text);
    m_savedFrame = Time::FrameCount();
}

void LocalPlayerProfile::ResetData()
{
    Files::Remove(m_path);
    LoadData();
}

void LocalPlayerProfile::SetIcon(int value)
{
    // Listeners run before the record is written: Profile() still has the old icon, and the new
    // one is the argument. The event is raised even for an equal value. SetNickname works the same
    // way.
    OnIconChanged.Raise(value);
    m_contents.profile.Icon = value;
}

void LocalPlayerProfile::SetNickname(const std::string& value)
{
    OnNicknameChanged.Raise(value);
    m_contents.profile.Nickname = value;
}

std::optional<PlayerProfile> LocalPlayerProfile::GetFriendProfile(std::string_view userId) const
{
    const auto found = std::ranges::find(FriendProfilesList(), userId, &PlayerProfile::Id);
    // The caller gets a copy, which stays valid when the list changes later.
    return found != FriendProfilesList().end() ? std::optional(*found) : std::nullopt;
}

std::optional<PlayerProfile> LocalPlayerProfile::AddFriendProfile(std::string id, std::string nickname, int icon)
{
    const PlayerProfile added{icon, std::move(nickname), std::move(id)};
    if (!StringHelpers::IsValid(added.Id))
        return std::nullopt;

    std::vector<PlayerProfile>& friends = m_contents.friendProfilesList;
    const auto known = std::ranges::find(friends, added.Id, &PlayerProfile::Id);
    if (known != friends.end()) {
        // An identical entry counts as success, but causes neither a write nor an event.
        if (*known == added)
            return added;
        *known = added;
    } else if (added.Id == ServerProfile().Id) {
        Log::Warning("Trying to add self profile to friends list.");
        ActionHelpers::SafeInvoke(m_context.ShowPopup, Translate("PUP_ERROR_LINK"), Translate("PUP_BTN_OK"));
        return std::nullopt;
    } else {
        friends.push_back(added);
    }
    // A friend is not to be lost to a crash before the next pause.
    SaveData();
    OnFriendProfilesListChanged.Raise(friends);
    return added;
}

void LocalPlayerProfile::DeleteFriendProfile(std::string id)
{
    std::vector<PlayerProfile>& friends = m_contents.friendProfilesList;
    const auto known = std::ranges::find(friends, id, &PlayerProfile::Id);
    if (known == friends.end())
        return;
    friends.erase(known);
    SaveData();
    OnFriendProfilesListChanged.Raise(friends);
}

std::string LocalPlayerProfile::GetMyProfileJsonForQr()
{
    // The server's profile also replaces the local record, so the next save stores it.
    m_contents.profile = ServerProfile();
    // The QR text is Base64, while GetProfileByJson expects plain JSON, so a scanned text has to
    // be decoded first.
    return StringExtensions::ToBase64(ToJsonText(m_contents.profile));
}

std::optional<PlayerProfile> LocalPlayerProfile::GetProfileByJson(std::string_view json)
{
    try {
        auto profile = FromJsonText<PlayerProfile>(json);
        // Throwing here sends a missing id down the same path as malformed JSON: one warning and
        // no profile.
        if (!StringHelpers::IsValid(profile.Id))
            throw CodecError("The profile has no id");
        return profile;
    } catch (const CodecError&) {
        Log::Warning(Format("[LocalPlayerProfile::GetProfileByJson] Failed DeserializeObject: {0}", json));
        return std::nullopt;
    }
}

PlayerProfile LocalPlayerProfile::ServerProfile() const
{
    return m_context.ServerProfile ? m_context.ServerProfile() : m_contents.profile;
}

} // namespace Skarn
