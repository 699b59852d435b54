#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/http.h"
#include "platform/result.h"

namespace Vyrmane {

/// One request that a listener received, and the reply to it.
struct HttpExchange {
    std::string method;
    std::string target;  ///< The path and query as they were sent, not decoded.
    Http::Headers headers;
    std::string body;
    std::vector<HttpFormPart> form;  ///< A multipart body arrives here, in the order of the parts' names.
    std::string remote_address;

    int reply_status = 200;
    Http::Headers reply_headers;
    std::string reply_body;
};

/// A plain HTTP server on threads of its own. It needs no app.
class HttpListener {
public:
    /// Runs on the listener's threads, several at a time. The reply is sent when it returns.
    using Handler = std::function<void(HttpExchange&)>;

    /// Port 0 takes a free one.
    static Result<std::unique_ptr<HttpListener>> Start(const std::string& address, int port, Handler handler);

    /// Waits for the handlers that are running.
    ~HttpListener();

    int GetPort() const { return port; }

private:
    struct Server;

    HttpListener(std::unique_ptr<Server> server, int port);

    std::unique_ptr<Server> server;
    int port;
};

}  // namespace Vyrmane
