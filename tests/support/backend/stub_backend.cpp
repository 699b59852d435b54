/*
 * Runs the HTTP server of the stub and the calls by which a test prepares and inspects it. The
 * listener passes each exchange to `Impl::Handle`, which records it, waits while a stall applies,
 * and asks `Reply` for a canned answer or for the result of `Dispatch`. One mutex guards the
 * state, the recorded requests and the faults. It is held while a request is served, so requests
 * take effect one after another and a test never sees one half done.
 */
#include "support/backend/stub_backend.h"

#include <condition_variable>
#include <mutex>

#include "platform/http_listener.h"
#include "support/backend/stub_state.h"

namespace Vyrmane::Testing {
namespace {

using namespace Stub;

constexpr const char* kLoopback = "127.0.0.1";

// Applies to targets that start with `prefix`, query included. For a 3xx status `Handle` moves the
// body to the Location header.
struct CannedAnswer {
    std::string prefix;
    int status;
    std::string body;
};

Routes AllRoutes() {
    Routes all;
    for (const Routes& routes : {AccountRoutes(), CollectionRoutes(), ServiceRoutes(), CatalogueRoutes()})
        all.insert(all.end(), routes.begin(), routes.end());
    return all;
}

// Replaces bytes that are not valid UTF-8, where the default is to throw. `Reply` builds error
// bodies inside its catch clauses, and an exception from there would escape it.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ErrorBody(const std::string& error) {
    return Dump({{"error", error}});
}

// An unknown or expired token is refused as unauthorized, a level that is too low as forbidden.
// Levels are ordered: a route for 5 refuses a player with 1 and admits an admin with 10.
// `last_online` moves only when all checks pass.
StubUser& Authorise(State& state, const std::string& token, int permission) {
    const Session* session =
        FindIf(state.sessions, [&](const Session& open) { return open.access_token == token; });
    Require(session, "登录已失效，请重新登录", kUnauthorized);
    Require(session->expiry > state.Now(), "登录已过期，请重新登录", kUnauthorized);
    StubUser& user = state.UserById(session->user_id);
    Require(user.permission_level >= permission, "没有权限", kForbidden);
    user.last_online = state.Now();
    return user;
}

}  // namespace

// Stays at one address for its whole life, since the listener's callback holds a plain pointer to
// it.
struct StubBackend::Impl {
    /// The state, for as long as the result lives.
    struct Locked {
        // Used as a temporary, this holds the mutex until the end of the full expression; methods
        // that need several steps keep it in a variable.
        std::lock_guard<std::mutex> lock;
        State& state;

        State* operator->() const { return &state; }
        StubUser& User(const std::string& name) const { return Found(state.FindUser(name), "用户 " + name); }
    };

    // A lock_guard can be neither copied nor moved; it is constructed right in the member of the
    // result.
    Locked Lock() { return {std::lock_guard(mutex), state}; }

    void Handle(HttpExchange& exchange) {
        // Shared with the list, because the wait below releases the mutex. `ClearRequests` may
        // then empty the list, and the status must still have somewhere to go.
        const auto request = std::make_shared<StubRequest>(
            StubRequest{exchange.method, exchange.target, Http::FindHeader(exchange.headers, "Authorization"),
                        Http::FindHeader(exchange.headers, "Content-Type"), exchange.body});
        std::unique_lock lock(mutex);
        // Recorded before the wait, so a test can see a stalled request through `GetRequests`.
        requests.push_back(request);
        // Other requests and the test's own calls go on during the wait. Each wake-up checks all
        // the stalls again.
        faults_cleared.wait(lock, [&] {
            return !FindIf(stalls,
                           [&](const std::string& prefix) { return request->target.starts_with(prefix); });
        });

        std::tie(request->status, exchange.reply_body) = Reply(*request);
        exchange.reply_status = request->status;
        exchange.reply_headers = {{"Content-Type", "application/json"}};
        // A redirect sends its target in the header and leaves the body empty.
        if (request->status / 100 == 3)
            exchange.reply_headers.emplace_back("Location", std::exchange(exchange.reply_body, {}));
    }

    std::pair<int, std::string> Reply(const StubRequest& request) {
        // Canned answers come before routing and login, so they also work for unknown paths and
        // change nothing in the state. The latest matching one wins.
        for (const CannedAnswer& answer : answers) {
            if (request.target.starts_with(answer.prefix))
                return {answer.status, answer.body};
        }
        try {
            return {kOk, Dump(Dispatch(request))};
        } catch (const Refusal& refusal) {
            return {refusal.status, ErrorBody(refusal.what())};
        } catch (const Json::exception& error) {
            // Covers malformed JSON as well as members that are missing or of the wrong type, so
            // handlers can read the body without checks of their own.
            return {kBadRequest, ErrorBody(std::string("Invalid parameters: ") + error.what())};
        }
    }

    // Compares the path literally; the "*" of a route matches only because `Dispatch` puts one in.
    const Route* FindRoute(const std::string& method, const std::string& path) const {
        return FindIf(routes,
                      [&](const Route& route) { return route.method == method && route.path == path; });
    }

    // Routing comes before decoding, so that an encoded slash stays inside its segment.
    Json Dispatch(const StubRequest& request) {
        const std::string path = request.target.substr(0, request.target.find('?'));
        const size_t last_segment = path.rfind('/') + 1;
        const Route* exact = FindRoute(request.method, path);
        const Route& route =
            Found(exact ? exact : FindRoute(request.method, path.substr(0, last_segment) + "*"), "路径");
        // Login is checked before the body, so a bad token is reported even when the body is wrong
        // too.
        StubUser* user = route.permission == kAnyone
                             ? nullptr
                             : &Authorise(state, request.authorization, route.permission);
        Require(request.body.empty() || request.content_type == "application/json", "The body must be JSON");
        // A request without a body gets an empty object, in which required members count as
        // missing.
        Call call{state, user, Http::Unescape(path.substr(last_segment)), request.target,
                  request.body.empty() ? Json::object() : Json::parse(request.body)};
        return route.serve(call);
    }

    const Routes routes = AllRoutes();
    std::mutex mutex;
    std::condition_variable faults_cleared;
    State state;
    std::vector<std::shared_ptr<StubRequest>> requests;
    std::deque<CannedAnswer> answers;  ///< The latest first.
    std::vector<std::string> stalls;
    std::unique_ptr<HttpListener> listener;  ///< Last, so that its threads end first.
};

StubBackend::StubBackend(const std::string& content_dir, int port) : impl(std::make_unique<Impl>()) {
    if (!content_dir.empty())
        LoadContent(impl->state, content_dir);
    SetProducts({{"coins_small", "一袋金币", "600 金币", 600, 6, "CNY", true, 1, "101"},
                 {"coins_medium", "一箱金币", "3300 金币", 3300, 30, "CNY", true, 2, "102"},
                 {"coins_large", "一车金币", "8000 金币", 8000, 68, "CNY", true, 3, "103"}});
    // Requests may arrive as soon as this returns, so the content and products are loaded first.
    auto listener = HttpListener::Start(kLoopback, port, std::bind_front(&Impl::Handle, impl.get()));
    if (!listener)
        throw std::runtime_error(listener.error);
    impl->listener = std::move(*listener);
    // Has to wait for the listener, because port 0 leaves the choice of port to it.
    impl->Lock()->url = Url();
}

// Releases stalled requests, whose threads would otherwise wait in `Handle` while the listener
// tries to end them.
StubBackend::~StubBackend() {
    ClearFaults();
}

std::string StubBackend::Address() const {
    return std::string(kLoopback) + ":" + std::to_string(impl->listener->GetPort());
}

// Gives a copy; later changes show up through `GetUser`.
StubUser StubBackend::AddUser(const std::string& name, const std::string& password, int permission) {
    const auto state = impl->Lock();
    StubUser& user = state->CreateUser(name, name + "@example.com", password);
    user.permission_level = permission;
    return user;
}

bool StubBackend::HasUser(const std::string& name) const {
    return impl->Lock()->FindUser(name) != nullptr;
}

StubUser StubBackend::GetUser(const std::string& name) const {
    return impl->Lock().User(name);
}

// `edit` runs with the mutex held. It must not call methods of the backend that lock, since a
// std::mutex cannot be taken twice by one thread.
void StubBackend::EditUser(const std::string& name, const std::function<void(StubUser&)>& edit) {
    edit(impl->Lock().User(name));
}

// Both names are looked up before the first list changes, so an unknown one leaves both players as
// they were.
void StubBackend::MakeFriends(const std::string& one, const std::string& other) {
    const auto state = impl->Lock();
    AddOnce(state.User(one).friends, state.User(other).username);
    AddOnce(state.User(other).friends, state.User(one).username);
}

void StubBackend::SetTokenLifetime(int seconds) {
    impl->Lock()->token_seconds = seconds;
}

// The offset is in milliseconds and adds up over calls: 60 and then 30 put the clock 90 seconds
// ahead.
void StubBackend::AdvanceTime(int seconds) {
    impl->Lock()->clock_offset += seconds * 1000LL;
}

void StubBackend::RevokeTokens() {
    impl->Lock()->sessions.clear();
}

// The receiver is always the named user, whatever the mail says. The id and creation time are
// filled in only when empty.
std::string StubBackend::AddMail(const std::string& name, StubMail mail) {
    const auto state = impl->Lock();
    mail.receiver_id = state.User(name).id;
    if (mail.id.empty())
        mail.id = state->NewId("mail-");
    if (mail.create_time.empty())
        mail.create_time = FormatTime(state->Now());
    return state->mails.emplace_back(std::move(mail)).id;
}

std::vector<StubMail> StubBackend::GetMails(const std::string& name) const {
    const auto state = impl->Lock();
    const std::string id = state.User(name).id;
    std::vector<StubMail> mails = state->mails;
    std::erase_if(mails, [&](const StubMail& mail) { return mail.receiver_id != id; });
    return mails;
}

void StubBackend::SetProducts(std::vector<StubProduct> products) {
    impl->Lock()->products = std::move(products);
}

void StubBackend::SetPaymentMode(const std::string& mode) {
    impl->Lock()->payment_mode = mode;
}

std::vector<StubOrder> StubBackend::GetOrders() const {
    return impl->Lock()->orders;
}

void StubBackend::PayOrder(const std::string& tid) {
    const auto state = impl->Lock();
    state->Pay(
        Found(FindIf(state->orders, [&](const StubOrder& order) { return order.tid == tid; }), "订单"));
}

std::vector<StubMatch> StubBackend::GetMatches() const {
    return impl->Lock()->matches;
}

// An unknown kind throws.
std::vector<std::string> StubBackend::GetCatalogue(const std::string& kind) const {
    const auto state = impl->Lock();
    std::vector<std::string> ids;
    for (const auto& [tid, record] : state->catalogue.at(kind))
        ids.push_back(tid);
    return ids;
}

// Returns copies, so a request copied while stalled does not show the status it gets later.
std::vector<StubRequest> StubBackend::GetRequests(const std::string& prefix) const {
    const std::lock_guard lock(impl->mutex);
    std::vector<StubRequest> requests;
    for (const auto& request : impl->requests) {
        if (request->target.starts_with(prefix))
            requests.push_back(*request);
    }
    return requests;
}

void StubBackend::ClearRequests() {
    const std::lock_guard lock(impl->mutex);
    impl->requests.clear();
}

void StubBackend::Answer(const std::string& prefix, int status, std::string body) {
    const std::lock_guard lock(impl->mutex);
    impl->answers.push_front({prefix, status, std::move(body)});
}

// Leaves the locking to `Answer`; taking the mutex here as well would deadlock.
void StubBackend::Fail(const std::string& prefix, int status, const std::string& error) {
    Answer(prefix, status, ErrorBody(error));
}

void StubBackend::Stall(const std::string& prefix) {
    const std::lock_guard lock(impl->mutex);
    impl->stalls.push_back(prefix);
}

// Canned answers go as well, so released requests are served normally. Every waiting thread is
// woken, since several may be stalled, and each goes on once it has the mutex again.
void StubBackend::ClearFaults() {
    const std::lock_guard lock(impl->mutex);
    impl->answers.clear();
    impl->stalls.clear();
    impl->faults_cleared.notify_all();
}

}  // namespace Vyrmane::Testing
