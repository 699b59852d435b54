#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/http.h"

namespace Vyrmane {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    Http::Headers headers = {};
    std::string body = {};
    std::vector<HttpFormPart> form = {};  ///< Sent in place of the body.
    int timeout_seconds = 0;              ///< 0 for none.
};

/// Why a request did not succeed, for callers that word it themselves.
enum class HttpFailure {
    None,      ///< A 2xx reply.
    Status,    ///< A whole reply with another status.
    Connect,   ///< No exchange with the server: its name, its address, the secure channel, the URL.
    NoReply,   ///< The server took the connection, then ended or reset it without a reply.
    Timeout,   ///< The request's own time-out.
    Aborted,   ///< `Abort`, or the end of the program.
    TooLarge,  ///< A body beyond `Http::kMaxBodyBytes`.
    BadReply,  ///< An answer that is no HTTP reply, or ends early.
};

struct HttpResponse {
    long status = 0;  ///< 0 when no whole reply arrived.
    Http::Headers headers;
    std::string body;
    HttpFailure failure = HttpFailure::None;
    std::string error;  ///< The library's detail of the failure, or the status; empty for a 2xx reply.
};

/// One HTTP or HTTPS request in flight. The frame loop drives it, so nothing blocks, and it runs to its end
/// whether or not this object is kept. Certificates are verified, and an "Authorization" header follows no
/// redirect to another host. Main thread only.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);

    bool IsDone() const;
    void Abort();

    /// Empty until the transfer is done.
    const HttpResponse& GetResponse() const;

    /// Blocks until no transfer is in flight, so that a reply's frame does not depend on the peer's speed.
    static void WaitForAll();

    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace Vyrmane
