#pragma once

#include "engine/Event.h"
#include "platform/codec/Json.h"
#include "sandbox/SandboxOptions.h"

#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;

namespace Skarn {

/// Serves the remote configuration, the content catalogue with its bundles, and the pages that the game links to.
/// Files are read anew for each request, so an edit shows without a restart.
class ContentService {
public:
    /// A bundle that a client has asked for.
    struct BundleRequest {
        std::string FileName;
        qsizetype FirstByte = 0;
    };

    ContentService(const SandboxOptions& options, QHttpServer& http);

    /// Replaces or adds one value of the remote configuration.
    void SetRemoteValue(const std::string& key, Json value) { m_remoteOverrides[key] = std::move(value); }
    void SetBundleFolder(std::filesystem::path folder) { m_bundleFolder = std::move(folder); }

    // Misfortunes that a test arranges for the next bundle. Each happens once.
    void CutNextBundleAfter(qsizetype bytes) { m_cutAfter = bytes; }
    void CorruptNextBundle() { m_corruptsNext = true; }
    void IgnoreNextRange() { m_ignoresNextRange = true; }
    /// The next catalogue comes one byte a second. The second is one of real time, since a client that waits for an
    /// answer holds a test's clock still.
    void TrickleNextCatalog() { m_tricklesNextCatalog = true; }

    /// Raised for each bundle that is sent.
    Event<const BundleRequest&> OnBundleRequested;
    /// Raised for each request of the catalogue.
    Event<> OnCatalogRequested;

private:
    void ServeConfig(QHttpServerResponder& responder) const;
    void ServeContent(const std::string& name, const QHttpServerRequest& request, QHttpServerResponder& responder);
    void Trickle(const QByteArray& bytes, QHttpServerResponder& responder);
    void ServeBundle(
        const std::string& name, QByteArray bytes, QByteArray rangeHeader, QHttpServerResponder& responder);

    std::filesystem::path m_settingsFolder;
    std::filesystem::path m_bundleFolder;
    Json m_remoteOverrides = Json::object();
    std::optional<qsizetype> m_cutAfter;
    bool m_corruptsNext = false;
    bool m_ignoresNextRange = false;
    bool m_tricklesNextCatalog = false;
};

} // namespace Skarn
