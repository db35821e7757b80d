#pragma once

#include "platform/http/HttpClient.h"

namespace Skarn {

/// Who asks: a backend user id and its authentication value. The database serves each user only that user's own
/// children.
struct CloudCredentials {
    static constexpr char USER_HEADER[] = "X-Skarn-User";
    static constexpr char AUTH_HEADER[] = "X-Skarn-Auth";

    std::string UserId;
    std::string Auth;
};

/// The hosted database of texts: named nodes, each with children by key. Requests outlive this object.
class CloudDatabase {
public:
    CloudDatabase(IHttpClient& http, std::string serverUrl, CloudCredentials credentials);

    /// `onValue` gets an empty text for a child that is missing. A read that is cancelled calls neither.
    void ReadOnce(const std::string& node, const std::string& key, std::function<void(const std::string&)> onValue,
        std::function<void()> onError) const;
    /// A failure is logged.
    void UpdateChildren(const std::string& node, HttpForm children) const;

private:
    std::string UrlOf(const std::string& node) const { return m_serverUrl + "/database/" + PercentEncode(node); }

    IHttpClient& m_http;
    std::string m_serverUrl;
    /// The user id travels percent-encoded, since a header holds no line break.
    HttpHeaders m_credentials;
};

} // namespace Skarn
