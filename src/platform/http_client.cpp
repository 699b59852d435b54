/*
 * Runs HTTP requests on libcurl's multi interface, so that one thread can move several transfers
 * on without blocking. A new HttpTransfer hands its State to the HttpClient service, which checks
 * and configures the request, adds its handle to the multi handle and polls, then polls again at
 * each frame's start. Completion, refusal and abort all go through Finish, which fills in the
 * response, marks it done and frees the handle. The transfer object and the client's map share the
 * State, so dropping the object does not end the request.
 */
#include "platform/http_client.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/app.h"

namespace Vyrmane {

struct HttpTransfer::State {
    // The handle comes last, so that it ends before what it points to.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};

    std::string received;
    HttpResponse response;
    bool done = false;
};

namespace {

using State = HttpTransfer::State;

constexpr long kMaxRedirects = 8;
constexpr const char* kProtocols = "http,https";

size_t Receive(char* bytes, size_t, size_t count, void* target) {
    std::string& received = *static_cast<std::string*>(target);
    // The body so far is within the limit, so the subtraction cannot wrap. With 16,777,000 of the
    // 16,777,216 bytes received, a block of 216 fits and one of 217 is refused, which curl reports
    // as CURLE_WRITE_ERROR.
    if (count > Http::kMaxBodyBytes - received.size())
        return CURL_WRITEFUNC_ERROR;
    received.append(bytes, count);
    return count;
}

/// A line break would let a header's value, such as a token from a reply, add headers of its own.
bool IsWellFormed(const HttpRequest& request) {
    const auto is_one_line = [](const std::string& text) {
        // The length is given because the NUL would otherwise end the set. A NUL is refused too,
        // as it would cut short a text passed on through c_str().
        return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
    };
    return is_one_line(request.url) && is_one_line(request.method) &&
           std::ranges::all_of(request.headers, [&](const auto& header) {
               return is_one_line(header.first) && is_one_line(header.second);
           });
}

/// The user's own exceptions, and this machine, which no proxy can reach.
std::string HostsWithoutProxy() {
    const char* own = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    // curl takes "*" as all hosts when it is the whole list, so it must not be joined to other
    // names.
    if (own && std::string_view(own) == "*")
        return own;
    return fmt::format("localhost,127.0.0.1,::1,{}", own ? own : "");
}

void SetHeaders(State& state, const HttpRequest& request) {
    // An empty "Expect:" stops curl from announcing a large body and waiting for the server's
    // consent to send it.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    // To curl, "Name:" removes a header and "Name;" sends it empty.
    for (const auto& [name, value] : request.headers)
        list =
            curl_slist_append(list, fmt::format("{}{}{}", name, value.empty() ? ";" : ": ", value).c_str());
    // curl keeps the pointer without copying the list, so the state must hold it as long as the
    // handle.
    state.headers.reset(list);
    curl_easy_setopt(state.easy.get(), CURLOPT_HTTPHEADER, list);
}

void SetForm(State& state, const std::vector<HttpFormPart>& parts) {
    state.form.reset(curl_mime_init(state.easy.get()));
    for (const HttpFormPart& part : parts) {
        curl_mimepart* added = curl_mime_addpart(state.form.get());
        curl_mime_name(added, part.name.c_str());
        curl_mime_data(added, part.data.data(), part.data.size());
        curl_mime_type(added, part.content_type.c_str());
        if (!part.file_name.empty())
            curl_mime_filename(added, part.file_name.c_str());
    }
    curl_easy_setopt(state.easy.get(), CURLOPT_MIMEPOST, state.form.get());
}

void SetMethodAndBody(State& state, const HttpRequest& request) {
    CURL* easy = state.easy.get();
    if (!request.form.empty()) {
        SetForm(state, request.form);
    } else if (!request.body.empty() || request.method == "POST") {
        // The size goes first, since COPYPOSTFIELDS copies that many bytes; a body with NUL bytes
        // stays whole. An empty POST comes here too and is sent with a length of zero.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    // HEAD needs its own option, or curl would wait for a body that does not come. For another
    // verb, such as PUT, it is enough to replace the word in the request line.
    if (request.method == "HEAD")
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    else if (request.method != "GET" && request.method != "POST")
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

void Configure(State& state, const HttpRequest& request) {
    CURL* easy = state.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that starts with "https:" cannot be redirected to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.url.starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeout_seconds));
    // Without this, curl may use signals to time out name lookups, which does not suit a program
    // with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise an abort would wait for a name lookup that is still running.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state.received);
    SetHeaders(state, request);
    SetMethodAndBody(state, request);
}

// A write error can stand for a body that is too large because Receive fails for no other reason.
// The default also takes the two codes with which Start refuses a request itself.
HttpFailure Classify(CURLcode outcome) {
    switch (outcome) {
        case CURLE_OK:
            return HttpFailure::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::Timeout;
        case CURLE_ABORTED_BY_CALLBACK:
            return HttpFailure::Aborted;
        case CURLE_WRITE_ERROR:
            return HttpFailure::TooLarge;
        // The connection was made: an empty reply, or a reset while sending or receiving.
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            return HttpFailure::NoReply;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_PARTIAL_FILE:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpFailure::BadReply;
        default:
            return HttpFailure::Connect;
    }
}

// Must run while the easy handle exists, as the status and headers are read from it. A failed
// exchange yields no status, headers or body, even if part arrived; a whole reply with, say, 404
// keeps all three and is marked Status.
HttpResponse ReadResponse(State& state, CURLcode outcome) {
    HttpResponse response;
    if (outcome != CURLE_OK) {
        response.failure = Classify(outcome);
        response.error = outcome == CURLE_WRITE_ERROR           ? "Reply too large"
                         : outcome == CURLE_ABORTED_BY_CALLBACK ? "Request aborted"
                                                                : curl_easy_strerror(outcome);
        return response;
    }
    CURL* easy = state.easy.get();
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    // The -1 selects the last request of a redirect chain, so the headers of earlier hops are left
    // out.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));)
        response.headers.emplace_back(header->name, header->value);
    response.body = std::move(state.received);
    if (!Http::IsSuccess(response.status)) {
        response.failure = HttpFailure::Status;
        response.error = fmt::format("HTTP {}", response.status);
    }
    return response;
}

/// Owns the transfers in flight and moves them on once a frame.
class HttpClient : public Tracked {
public:
    HttpClient() {
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        App::Get().onFrameBegin.Add(this, &HttpClient::Poll);
    }

    ~HttpClient() {
        // Finish takes each transfer out of the map, so the loop ends, and whoever still holds one
        // sees it as Aborted. The multi handle goes last, once no easy handle is attached.
        while (!running.empty())
            Finish(running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
        curl_multi_cleanup(multi);
    }

    void Start(const std::shared_ptr<State>& state, const HttpRequest& request) {
        state->easy.reset(curl_easy_init());
        CURL* easy = state->easy.get();
        // Entered before the checks, since Finish looks the handle up here. A refused request is
        // thus already done when the constructor returns.
        running[easy] = state;
        if (!IsWellFormed(request)) {
            Finish(easy, CURLE_BAD_FUNCTION_ARGUMENT);
            return;
        }
        Configure(*state, request);
        if (curl_multi_add_handle(multi, easy) != CURLM_OK)
            Finish(easy, CURLE_FAILED_INIT);
        Poll();
    }

    // The handle must be in `running`. The local pointer keeps the state alive if the map held the
    // last one. The response is read first, then the handle leaves the multi handle, and only then
    // is it freed.
    void Finish(CURL* easy, CURLcode outcome) {
        const std::shared_ptr<State> state = running.extract(easy).mapped();
        state->response = ReadResponse(*state, outcome);
        state->done = true;
        curl_multi_remove_handle(multi, easy);
        state->easy.reset();
    }

    void WaitForAll() {
        constexpr int kLongestWaitMs = 100;
        for (Poll(); !running.empty(); Poll())
            curl_multi_poll(multi, nullptr, 0, kLongestWaitMs, nullptr);
    }

private:
    void Poll() {
        if (running.empty())
            return;
        int remaining = 0;
        curl_multi_perform(multi, &remaining);
        // A message does not outlive the removal of its handle, so Finish gets the handle and the
        // result by value.
        while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
            if (message->msg == CURLMSG_DONE)
                Finish(message->easy_handle, message->data.result);
        }
    }

    CURLM* multi;
    std::map<CURL*, std::shared_ptr<State>> running;
};

}  // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request) : state(std::make_shared<State>()) {
    Service<HttpClient>().Start(state, request);
}

void HttpTransfer::WaitForAll() {
    Service<HttpClient>().WaitForAll();
}

bool HttpTransfer::IsDone() const {
    return state->done;
}

void HttpTransfer::Abort() {
    // Once done, the handle is null and out of the map, where Finish could not find it.
    if (!state->done)
        Service<HttpClient>().Finish(state->easy.get(), CURLE_ABORTED_BY_CALLBACK);
}

const HttpResponse& HttpTransfer::GetResponse() const {
    return state->response;
}

}  // namespace Vyrmane
