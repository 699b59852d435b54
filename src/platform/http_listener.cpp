/*
 * Wraps an httplib server that accepts on a thread of its own and answers from a pool of workers.
 * Start registers one handler for all paths, binds the port and reports a failure to bind before
 * the thread exists; the constructor then launches the accept loop and returns once it runs or has
 * ended. A request passes through Serve, which copies it into an HttpExchange, calls the handler
 * and carries the reply back.
 */
#include "platform/http_listener.h"

#include <atomic>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace Vyrmane {

struct HttpListener::Server {
    httplib::Server http;
    std::thread thread;
    std::atomic<bool> ended = false;
};

namespace {

constexpr size_t kWorkerThreads = 16;

void Serve(const HttpListener::Handler& handler, const httplib::Request& request, httplib::Response& reply) {
    HttpExchange exchange;
    exchange.method = request.method;
    exchange.target = request.target;
    exchange.headers.assign(request.headers.begin(), request.headers.end());
    exchange.body = request.body;
    for (const auto& [name, part] : request.files)
        exchange.form.push_back({name, part.content, part.content_type, part.filename});
    exchange.remote_address = request.remote_addr;
    handler(exchange);
    reply.status = exchange.reply_status;
    reply.headers.insert(exchange.reply_headers.begin(), exchange.reply_headers.end());
    reply.body = std::move(exchange.reply_body);
}

}  // namespace

Result<std::unique_ptr<HttpListener>> HttpListener::Start(const std::string& address, int port,
                                                          Handler handler) {
    auto server = std::make_unique<Server>();
    httplib::Server& http = server->http;
    // Each registration below copies the handler, so state that it captures by value is not shared
    // between methods.
    const httplib::Server::Handler serve = std::bind_front(Serve, std::move(handler));
    // Unlike ".*", this also matches a path whose decoded form holds a line break.
    const std::string any_path = R"([\s\S]*)";
    http.Get(any_path, serve).Post(any_path, serve).Put(any_path, serve);
    http.Patch(any_path, serve).Delete(any_path, serve).Options(any_path, serve);
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    http.set_payload_max_length(Http::kMaxBodyBytes);
    http.set_tcp_nodelay(true);
    // An idle connection would hold a worker, and the destructor with it.
    http.set_keep_alive_max_count(1);
    // The library's default lets a second listener share a port that is taken.
    http.set_socket_options([](socket_t socket) {
        // On POSIX systems, this lets a restarted server bind while old connections on the port
        // linger in TIME_WAIT.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const int bound = port == 0                          ? http.bind_to_any_port(address)
                      : http.bind_to_port(address, port) ? port
                                                         : -1;
    if (bound < 0)
        return Failure{fmt::format("Cannot listen on {}:{}", address, port)};
    return std::unique_ptr<HttpListener>(new HttpListener(std::move(server), bound));
}

HttpListener::HttpListener(std::unique_ptr<Server> bound, int port) : server(std::move(bound)), port(port) {
    server->thread = std::thread([&running = *server] {
        running.http.listen_after_bind();
        // Releases the constructor's wait if the loop ends before it is seen running.
        running.ended = true;
    });
    // A server that has not yet begun to run ignores a request to stop.
    while (!server->http.is_running() && !server->ended)
        std::this_thread::yield();
}

HttpListener::~HttpListener() {
    // Stopping comes first, or join would wait for a loop that does not end. The join is needed
    // because destroying a joinable thread ends the program.
    server->http.stop();
    server->thread.join();
}

}  // namespace Vyrmane
