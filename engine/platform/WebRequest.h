#pragma once
/// A web request as the game sees it, answered on the desktop from local files only. A plain path or a `file://`
/// address is read from disk; every other address fails with `ConnectionError` and "web requests are not available"
/// without anything being sent: this class opens no socket and uses no network library.
///
///     auto request = engine::platform::WebRequest::Get(path);
///     co_await request->Send();
///     if (request->Result() == engine::platform::WebRequest::Outcome::Success) Use(request->Text());
///
/// Requests are held by `std::shared_ptr` (from `Get`); the engine keeps a sent request alive until it completes.
/// A sent request completes in the engine-work step of a later frame than the one it was sent in, never inside
/// `Send`, so a routine awaiting it resumes in the routines phase after that.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine::platform {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Outcome { InProgress, Success, ConnectionError, ProtocolError, DataError };

    /// A new unsent GET request for `url` (a plain path, a `file://` address, or anything else, which will fail).
    static std::shared_ptr<WebRequest> Get(std::string url);

    /// Queues the request and returns the operation that is marked done when it completes; a second call returns the
    /// same operation and queues nothing.
    std::shared_ptr<AsyncOperation> Send();
    /// True once the request has completed (with success or an error).
    bool IsDone() const { return m_outcome != Outcome::InProgress; }
    /// `InProgress` until done; `ProtocolError` and `DataError` never happen with local files.
    Outcome Result() const { return m_outcome; }
    /// "" on success and while in progress, else what went wrong.
    const std::string& Error() const { return m_error; }
    /// The body as text (a leading UTF-8 byte-order mark dropped); "" unless it succeeded.
    std::string Text() const;
    /// The body's bytes; empty unless it succeeded.
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    /// The address given to `Get`.
    const std::string& Url() const { return m_url; }
    /// Drops the body; a request still in flight then completes in its frame with "request disposed" and reads
    /// nothing, so a routine awaiting it still resumes.
    void Dispose();

    // --- engine use only ---
    /// Completes the requests sent in frames before the current one (the frame loop's engine-work step).
    static void CompleteDue();
    /// Forgets every request in flight without completing it (tests).
    static void ResetPending();
    /// Requests sent and not yet completed.
    static std::size_t PendingCount();

private:
    explicit WebRequest(std::string url) : m_url(std::move(url)) {}
    void Complete();
    void Fail(std::string error);

    std::string m_url;
    std::shared_ptr<AsyncOperation> m_operation;
    Outcome m_outcome = Outcome::InProgress;
    std::string m_error;
    std::vector<std::uint8_t> m_bytes;
    int m_sentFrame = 0;
    bool m_disposed = false;
};

} // namespace engine::platform
