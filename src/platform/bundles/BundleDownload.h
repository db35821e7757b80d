#pragma once

#include "engine/Engine.h"
#include "engine/Tracked.h"
#include "platform/bundles/BundleCache.h"

#include <future>

namespace Skarn {

class IHttpCall;
struct HttpResponse;

/// Brings bundles into the cache, one after the other, and stops at the first failure. It goes on where an earlier
/// download was cut off. Destroying it aborts it.
class BundleDownload : public Tracked {
public:
    BundleDownload(std::string baseUrl, BundleCache cache, std::vector<BundleRecord> bundles);
    ~BundleDownload();

    std::int64_t TotalBytes() const { return m_totalBytes; }
    std::int64_t DownloadedBytes() const { return m_installedBytes + m_receivedBytes; }
    bool IsDone() const { return m_hasFailed || HasSucceeded(); }
    bool HasSucceeded() const { return m_index == m_bundles.size(); }

private:
    const BundleRecord& Current() const { return m_bundles[m_index]; }
    void Request();
    void OnHeaders(const HttpResponse& response);
    void OnFragment(std::string_view fragment);
    void OnFinished(const HttpResponse& response);
    void Install();
    void OnInstalled(const std::optional<std::string>& error);
    void DiscardReceived();
    void Fail(const std::string& reason);

    std::string m_baseUrl;
    BundleCache m_cache;
    std::vector<BundleRecord> m_bundles;
    size_t m_index = 0;
    std::int64_t m_totalBytes = 0;
    std::int64_t m_installedBytes = 0;
    std::int64_t m_receivedBytes = 0;
    bool m_hasFailed = false;
    std::shared_ptr<IHttpCall> m_call;
    std::optional<Engine::Busy> m_installing;
    /// Last, so that the worker is waited for before anything else is destroyed.
    std::future<void> m_worker;
};

} // namespace Skarn
