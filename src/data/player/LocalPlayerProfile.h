#pragma once

#include "data/player/PlayerProfile.h"
#include "engine/Component.h"
#include "engine/Singleton.h"

#include <filesystem>

namespace Skarn {

/// What the local profile needs from the rest of the game.
struct LocalProfileContext {
    /// The logged-in user's id, with the display name and icon that the server has.
    std::function<PlayerProfile()> ServerProfile{};
    /// Shows a one-button popup.
    std::function<void(const std::string& text, const std::string& buttonTitle)> ShowPopup{};
};

/// The player's own record and friends list, kept in a file on the device.
class LocalPlayerProfile final : public Component, public Singleton<LocalPlayerProfile> {
public:
    static constexpr const char* DirName = "LocalPlayerProfile";
    static constexpr const char* FileName = "LocalPlayerProfileData.txt";

    /// Creates the instance and loads the file. It is saved when the friends list changes, and on focus loss, pause
    /// and quit.
    static LocalPlayerProfile& Init(LocalProfileContext context);

    LocalPlayerProfile(const std::filesystem::path& dataFolder, LocalProfileContext context);

    const std::filesystem::path& FullPath() const { return m_path; }
    /// A file that cannot be read is set aside, with ".unreadable" after its name, and the profile starts anew.
    void LoadData();
    void SaveData();
    void ForceSave() { SaveData(); }
    void ResetData();

    /// These two are the server's, not the local record's.
    int GetIconIndex() const { return ServerProfile().Icon; }
    std::string GetNickname() const { return ServerProfile().Nickname; }

    const PlayerProfile& Profile() const { return m_contents.profile; }
    void SetIcon(int value);
    void SetNickname(const std::string& value);
    void SetDefaults() { m_contents.profile = {}; }

    const std::vector<PlayerProfile>& FriendProfilesList() const { return m_contents.friendProfilesList; }
    std::optional<PlayerProfile> GetFriendProfile(std::string_view userId) const;
    /// Adds or updates a friend. None for a blank id, and for the player's own, which also shows a popup.
    std::optional<PlayerProfile> AddFriendProfile(std::string id, std::string nickname, int icon);
    void DeleteFriendProfile(std::string id);

    /// The text of the player's profile QR code.
    std::string GetMyProfileJsonForQr();
    /// None, with a warning, unless the text is a profile with an id.
    static std::optional<PlayerProfile> GetProfileByJson(std::string_view json);

    Event<int> OnIconChanged;
    Event<const std::string&> OnNicknameChanged;
    Event<const std::vector<PlayerProfile>&> OnFriendProfilesListChanged;

private:
    struct Contents {
        PlayerProfile profile;
        std::vector<PlayerProfile> friendProfilesList;

        void MapJson(JsonMapper& json);
    };

    void Awake() override;
    PlayerProfile ServerProfile() const;

    std::filesystem::path m_path;
    LocalProfileContext m_context;
    Contents m_contents;
    std::string m_savedText;
    std::int64_t m_savedFrame = -1;
    /// The last save failed, and that was logged.
    bool m_hasFailedToSave = false;
};

} // namespace Skarn
