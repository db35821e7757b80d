#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Singleton.h"

#include <optional>

namespace Skarn {

class ILinkData;
class JsonMapper;

/// The scheme and the host of invite links: `content/settings/DeepLinkConfig.json`.
struct DeepLinkConfig {
    std::string LinkId;
    std::string LinkHost;

    /// None, with an error in the log, when the file is missing or malformed.
    static std::optional<DeepLinkConfig> Load();
    void MapJson(JsonMapper& json);
};

/// Makes the player's invite link, and turns a link that is opened into a friend and the offer of a duel.
class DeepLinkManager final : public Component, public Singleton<DeepLinkManager> {
public:
    /// Who a link is from.
    struct LinkPayload {
        std::string UserId;
        std::string Nickname;
        int IconIndex = 0;

        void MapJson(JsonMapper& json);
    };

    /// What GenerateLink gives when it fails.
    static constexpr char NoLink[] = "[none]";

    static void LoadOnStartup();
    /// The codec of new links.
    static const ILinkData& GetActualProvider();
    /// Null for a version that is newer than all that this game knows.
    static const ILinkData* GetProvider(const std::optional<std::string>& version);

    void GenerateLinkAndSend();
    std::string GenerateLink(const std::string& data) const;
    void OnDeepLinkReceived(const std::string& rawLink);

    /// The JSON text of a received link.
    static inline Event<const std::string&> onDeepLinkReady;

private:
    void Awake() override;
    void Start() override;
    Routine ReceiveOnceInMenus(std::string link);
    void DeepLinkManager_onDeepLinkReady(const std::string& json);

    std::optional<DeepLinkConfig> m_config;
};

} // namespace Skarn
