/*
 * Builds HTTP requests and turns finished transfers into plain results. The builders share one
 * starting point that sets the method, address, timeout and token, then add a body, a form or
 * nothing. Results take success from the status code alone, while the error text comes from the
 * kind of failure.
 */
#include "accounts/web/web_request.h"

#include <fmt/core.h>

namespace Vyrmane {

std::string WebResponse::GetError() const {
    const auto body = GetData<ErrorResponse>();
    // GetData gives nothing only for an empty body, so that is the one case that falls back to
    // this response's own `error`.
    return body ? body->error : error;
}

namespace WebRequest {
namespace {

constexpr int kUploadTimeoutSeconds = 200;
constexpr const char* kContentType = "Content-Type";
constexpr const char* kPngType = "image/png";

/// The player's words for a failure; the library's own detail is for the log.
std::string DescribeFailure(const HttpResponse& reply) {
    switch (reply.failure) {
        case HttpFailure::None:
            return "";
        case HttpFailure::Status:
            // The ranges are tested from the top down: 503 is a server error, 404 a refusal, and
            // 302 falls through to the last message.
            if (reply.status >= 500)
                return fmt::format("服务器出错（{}）", reply.status);
            if (reply.status >= 400)
                return fmt::format("服务器拒绝了请求（{}）", reply.status);
            return fmt::format("服务器回复异常（{}）", reply.status);
        case HttpFailure::Connect:
            return "无法连接服务器";
        case HttpFailure::NoReply:
            return "服务器没有回复";
        case HttpFailure::Timeout:
            return "连接服务器超时";
        case HttpFailure::Aborted:
            return "服务器没有回应，请求已取消";
        case HttpFailure::TooLarge:
            return "服务器回复过大，无法读取";
        case HttpFailure::BadReply:
            return kUnreadableReply;
    }
    // Reached only by a value that none of the cases names.
    return "";
}

HttpRequest Begin(std::string url, std::string method, const Token& token) {
    HttpRequest request{
        .method = std::move(method), .url = std::move(url), .timeout_seconds = kTimeoutSeconds};
    if (token)
        request.headers.emplace_back("Authorization", *token);
    return request;
}

}  // namespace

HttpRequest Create(std::string url, std::string method, std::string_view json_data, const Token& token) {
    return CreateRaw(std::move(url), std::move(method), "application/json", AsBytes(json_data), token);
}

HttpRequest CreateRaw(std::string url, std::string method, const std::string& content_type, ByteView data,
                      const Token& token) {
    // `method` and `url` are moved from here, so the check below has to read `request.method` and
    // not the parameter.
    HttpRequest request = Begin(std::move(url), std::move(method), token);
    request.headers.emplace_back(kContentType, content_type);
    // The header is added in either case, but the body is dropped for a GET or when the content
    // type is empty.
    if (request.method != METHOD_GET && !content_type.empty())
        request.body = AsText(data);
    return request;
}

HttpRequest CreateHeader(std::string url) {
    // Goes straight to Begin because CreateRaw would add a Content-Type header.
    return Begin(std::move(url), "HEAD", {});
}

HttpRequest CreateTexture(std::string url) {
    return CreateRaw(std::move(url), METHOD_GET, kPngType, {});
}

HttpRequest CreateImageUploadForm(std::string url, std::string path, ByteView data, const Token& token) {
    HttpRequest request = Begin(std::move(url), METHOD_POST, token);
    // Two parts: the destination path as plain text, and the picture as a PNG named file.png. Each
    // names its own type, so no Content-Type is set for the request as a whole.
    request.form = {{"path", std::move(path), "text", ""},
                    {"data", std::string(AsText(data)), kPngType, "file.png"}};
    // Replaces the 10 seconds set by Begin, giving an upload 200.
    request.timeout_seconds = kUploadTimeoutSeconds;
    return request;
}

WebResponse GetResponse(const HttpTransfer& transfer) {
    const HttpResponse& reply = transfer.GetResponse();
    // The values are matched to WebResponse's fields by position, so their order must follow the
    // declaration: success, status, data, error.
    return {Http::IsSuccess(reply.status), reply.status, reply.body, DescribeFailure(reply)};
}

HeadResponse GetHeadResponse(const HttpTransfer& transfer) {
    const HttpResponse& reply = transfer.GetResponse();
    // A Last-Modified or Content-Length that does not parse leaves its field at 0, so 0 can also
    // mean unknown.
    return {.success = Http::IsSuccess(reply.status),
            .status = reply.status,
            .last_edit = Http::ParseDate(Http::FindHeader(reply.headers, "Last-Modified")).value_or(0),
            .size = ApiTool::ParseInt(Http::FindHeader(reply.headers, "Content-Length")),
            .content_type = Http::FindHeader(reply.headers, kContentType)};
}

}  // namespace WebRequest
}  // namespace Vyrmane
