/*
 * Builds invite links and takes in opened ones. On the way out, the player's id, name and icon
 * become JSON, which the codec packs behind the configured scheme and host. On the way in, a link
 * from the launch options or the platform's event waits in ReceiveOnceInMenus until the game is
 * ready, is split into version and payload, unpacked by the codec for that version and raised
 * through onDeepLinkReady, whose handler here adds the friend and starts the duel check.
 */
#include "screens/meta/friends/DeepLinkManager.h"

#include "battle/DuelMatchmaker.h"
#include "core/GameManager.h"
#include "core/helpers/JsonMapper.h"
#include "core/helpers/SingletonHelpers.h"
#include "core/helpers/StringHelpers.h"
#include "core/localization/ScriptLocalization.h"
#include "data/player/LocalPlayerProfile.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "net/ServerManager.h"
#include "platform/Platform.h"
#include "platform/links/Links.h"
#include "platform/storage/Files.h"
#include "screens/meta/friends/DeepLinkData.h"
#include "ui/UIManager.h"

#include <QRegularExpression>

namespace Skarn {
namespace {

/// The generic syntax of RFC 3986.
constexpr char UriPattern[] =
    R"re(^([a-z][a-z0-9+.-]*):(?:\/\/((?:(?=((?:[a-z0-9-._~!$&'()*+,;=:]|%[0-9A-F]{2})*))(\3)@)?)re"
    R"re((?=(\[[0-9A-F:.]{2,}\]|(?:[a-z0-9-._~!$&'()*+,;=]|%[0-9A-F]{2})*))\5(?::(?=(\d*))\6)?))re"
    R"re((\/(?=((?:[a-z0-9-._~!$&'()*+,;=:@\/]|%[0-9A-F]{2})*))\8)?)re"
    R"re(|(\/?(?!\/)(?=((?:[a-z0-9-._~!$&'()*+,;=:@\/]|%[0-9A-F]{2})*))\10)?))re"
    R"re((?:\?(?=((?:[a-z0-9-._~!$&'()*+,;=:@\/?]|%[0-9A-F]{2})*))\11)?)re"
    R"re((?:#(?=((?:[a-z0-9-._~!$&'()*+,;=:@\/?]|%[0-9A-F]{2})*))\12)?$)re";
// Capture groups of UriPattern, numbered by their opening parentheses. A group added to the
// pattern or taken out shifts these numbers and the pattern's own back references.
constexpr int QueryGroup = 11;
constexpr int FragmentGroup = 12;
constexpr char QueryPattern[] = R"(([\w]+)=([\w]+))";

struct LinkParts {
    std::optional<std::string> version;
    std::string payload;
};

/// Throws `CodecError`.
LinkParts SplitLink(const std::string& link)
{
    // The pattern spells the scheme in lower case and the hex digits in upper case, so it needs
    // the case-insensitive option.
    static const QRegularExpression uri(UriPattern, QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = uri.match(QString::fromStdString(link)); match.hasMatch()) {
        const auto query = RegexpUtils::ToDict(match.captured(QueryGroup).toStdString(), QueryPattern);
        // A missing v is no error: the version stays absent, and GetProvider accepts that.
        return {query.contains("v") ? std::optional(query.at("v")) : std::nullopt,
            match.captured(FragmentGroup).toStdString()};
    }

    // Text that is no URI gets a simpler reading: v=100#abc splits at # into v=100 and abc, and
    // the first piece splits at = to give version 100.
    const std::vector<std::string> pieces = StringHelpers::Split(link, '#');
    const std::vector<std::string> address = StringHelpers::Split(pieces[0], '=');
    if (pieces.size() < 2 || address.size() < 2)
        throw CodecError("This is not an invite link");
    return {address[1], pieces[1]};
}

void OnShareSheetClosed(EShareResult result)
{
    // A result other than Copied is logged as Done and shows no popup.
    const bool isCopied = result == EShareResult::Copied;
    Log::Info(std::string("Share Sheet was closed. Result code: ") + (isCopied ? "Copied" : "Done"));
    if (isCopied)
        UIManager::ShowOneButtonPopup(Translate("PUP_LINK_COPIED"), {}, ScriptLocalization::PUP_BTN_OK());
}

} // namespace

std::optional<DeepLinkConfig> DeepLinkConfig::Load()
{
    try {
        // A missing file becomes empty text and so takes the same way out as a malformed one.
        return FromJsonText<DeepLinkConfig>(
            Files::Read(Assets::ContentFolder() / "settings/DeepLinkConfig.json").value_or(""));
    } catch (const CodecError& failure) {
        Log::Error(std::string("DeepLinkConfig is unreadable: ") + failure.what());
        return std::nullopt;
    }
}

void DeepLinkConfig::MapJson(JsonMapper& json)
{
    json("LinkId", LinkId);
    json("LinkHost", LinkHost);
}

void DeepLinkManager::LinkPayload::MapJson(JsonMapper& json)
{
    json.IgnoreCase();
    json("UserId", UserId);
    json.AsName("Nickname", Nickname);
    json("IconIndex", IconIndex);
}

void DeepLinkManager::LoadOnStartup()
{
    if (!Instance())
        SingletonHelpers::CreateSingletonObject<DeepLinkManager>();
}

const ILinkData& DeepLinkManager::GetActualProvider()
{
    // One instance for the whole run, so the pointers that GetProvider hands out stay valid.
    static const DeepLinkData provider;
    return provider;
}

const ILinkData* DeepLinkManager::GetProvider(const std::optional<std::string>& version)
{
    // Against the known 100, an absent version or 099 gets the codec, and 101 gets null.
    return GetActualProvider().CompareTo(version) >= 0 ? &GetActualProvider() : nullptr;
}

void DeepLinkManager::Awake()
{
    // A second instance goes before it subscribes, or a link would be handled twice.
    if (!RegisterInstance())
        return Object().Destroy();

    m_config = DeepLinkConfig::Load();
    onDeepLinkReady.Add(this, &DeepLinkManager::DeepLinkManager_onDeepLinkReady);
    Platform::Current().Links().OnLinkActivated.Add(
        this, [this](const std::string& link) { StartRoutine(ReceiveOnceInMenus(link)); });
}

void DeepLinkManager::Start()
{
    const std::string& launchLink = Platform::Current().Options().launchLink;
    if (StringHelpers::IsValid(launchLink))
        StartRoutine(ReceiveOnceInMenus(launchLink));
    else
        Log::Info("No deep link found");
}

/// While the game starts, it can neither tell the player's own link from a friend's nor begin a duel, and its offer
/// of a duel waits until the popups of the start are closed.
Routine DeepLinkManager::ReceiveOnceInMenus(std::string link)
{
    const auto hasStarted = [] {
        return GameManager::Instance()->AreStartupPopupsClosed() && !ServerManager::UserId().empty();
    };
    // Once the game has started, a link is taken at once even with a popup open; only a link that
    // had to wait also waits for the popups to close.
    if (!hasStarted())
        co_await WaitUntil([hasStarted] { return hasStarted() && !UIManager::IsPopupShow(); });
    // The link is the routine's own copy, so it is still valid after the wait.
    OnDeepLinkReceived(link);
}

void DeepLinkManager::GenerateLinkAndSend()
{
    const LocalPlayerProfile& local = *LocalPlayerProfile::Instance();
    const LinkPayload payload{ServerManager::UserId(), local.GetNickname(), local.GetIconIndex()};
    // Without a user id the link would name nobody, and the receiving side rejects such a payload.
    const std::string link = payload.UserId.empty() ? NoLink : GenerateLink(ToJsonText(payload));
    if (link == NoLink)
        UIManager::ShowOneButtonPopup(Translate("PUP_LINK_FAILED"), {}, ScriptLocalization::PUP_BTN_OK());
    else
        Platform::Current().Links().Share(link, OnShareSheetClosed);
}

std::string DeepLinkManager::GenerateLink(const std::string& data) const
{
    if (!m_config) {
        Log::Error("There is no DeepLinkConfig");
        return NoLink;
    }
    const ILinkData& provider = GetActualProvider();
    // The version goes into the query and the payload into the fragment, where SplitLink looks for
    // them.
    return m_config->LinkId + "://" + m_config->LinkHost + "?v=" + provider.Version() + "#" + provider.PackData(data);
}

void DeepLinkManager::OnDeepLinkReceived(const std::string& rawLink)
{
    if (!StringHelpers::IsValid(rawLink))
        return;
    try {
        // Drops trailing spaces. For blanks alone the search gives npos, and npos + 1 wraps to 0,
        // which leaves an empty text.
        const LinkParts parts = SplitLink(rawLink.substr(0, rawLink.find_last_not_of(' ') + 1));
        // A link of a version that is too new is dropped without an event.
        if (const ILinkData* provider = GetProvider(parts.version))
            onDeepLinkReady.Raise(provider->UnpackData(parts.payload));
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

void DeepLinkManager::DeepLinkManager_onDeepLinkReady(const std::string& json)
{
    Log::Warning("Link to be added: " + json);
    try {
        const auto payload = FromJsonText<LinkPayload>(json);
        // The throw stays inside this try, so it ends as a log entry and no friend is added.
        if (!StringHelpers::IsValid(payload.UserId))
            throw CodecError("The link names no player");

        DuelMatchmaker& matchmaker = *DuelMatchmaker::Instance();
        matchmaker.AddFriendForDuel({payload.IconIndex, payload.Nickname, payload.UserId});
        matchmaker.CheckPreparePlayerForDuel();
        Log::Warning("Link: " + json + " is added sicessfully.");
    } catch (const CodecError& failure) {
        Log::Error(failure.what());
    }
}

} // namespace Skarn
