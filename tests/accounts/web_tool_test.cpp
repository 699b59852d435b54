/*
 * Tests the HTTP layer on both sides at once: requests built by the web helpers go over loopback
 * to a real listener whose handler is written in the test. Handlers either answer through a
 * context or fill in the exchange directly, and the test compares what comes back. The app has to
 * be polled for a transfer to finish, which the fixture's helpers do.
 */
#include "accounts/web/web_tool.h"

#include <gtest/gtest.h>

#include "accounts/records/account_records.h"
#include "accounts/web/web_context.h"
#include "support/backend/await_reply.h"

namespace Vyrmane::Testing {
namespace {

class Listening : public ::testing::Test {
protected:
    std::string Listen(HttpListener::Handler handler) {
        // Port zero lets the system choose a free one, which GetPort then reports. Unwrapping the
        // result throws if the listener could not start.
        listener = HttpListener::Start("127.0.0.1", 0, std::move(handler)).value.value();
        return "http://127.0.0.1:" + std::to_string(listener->GetPort());
    }

    WebResponse Send(HttpRequest request) {
        return AwaitReply(app, WebTool::SendRequest(std::move(request)));
    }

    // Returns the finished transfer itself, for tests that need the status and headers and not
    // just the text of a response.
    HttpTransfer Transfer(const HttpRequest& request) {
        HttpTransfer transfer(request);
        EXPECT_TRUE(app.PollUntil([&] { return transfer.IsDone(); }));
        return transfer;
    }

    TestApp app;
    // Declared last, so the listener is destroyed before the app.
    std::unique_ptr<HttpListener> listener;
};

// Text that does not parse still yields an object with default fields; only empty text yields
// none. Arrays are more lenient: whatever is not a list becomes an empty one.
TEST(ApiTool, OnlyAnEmptyTextGivesNoObject) {
    EXPECT_FALSE(ApiTool::JsonToObject<ErrorResponse>(""));
    EXPECT_EQ(ApiTool::JsonToObject<ErrorResponse>("oops").value().error, "");
    EXPECT_EQ(ApiTool::JsonToValue<VersionResponse>("").version, "");
    EXPECT_EQ(ApiTool::JsonToArray<ErrorResponse>(R"([{"error":"e"}])").at(0).error, "e");
    for (const char* text : {"", "[]", "oops", "{}"})
        EXPECT_TRUE(ApiTool::JsonToArray<ErrorResponse>(text).empty());
}

TEST_F(Listening, AContextReadsItsRequestAndAnswersOnce) {
    // No branch returns, so the handler always reaches the final SendResponse. The expectations
    // below hold only because the first answer stands and later ones are ignored.
    const std::string url = Listen([](HttpExchange& exchange) {
        WebContext context = WebContext::Create(exchange);
        if (!context.IsKeyValid("42"))
            context.SendError("key");
        else if (context.path == "id")
            context.SendResponse(context.GetClientID() + context.GetInt64());
        else if (context.path == "not")
            context.SendResponse(!context.GetBool());
        else if (context.path == "echo")
            context.SendResponse(context.GetData<VersionResponse>().value());
        context.SendResponse(context.method + " " + context.GetIP() + " " +
                             context.GetQuery("q").value_or("-"));
    });
    const auto post = [&](const char* path, const char* body) {
        return Send(WebRequest::Create(url + path, "POST", body, "42"));
    };
    // The client id 42 is added to a number beyond 32 bits, so a narrower type anywhere on the way
    // would change the sum.
    EXPECT_EQ(post("/id", "5000000000").GetInt64(), 5'000'000'042U);
    // The number is read as unsigned, so "-1" counts as 0 and the sum is 42, not 41.
    EXPECT_EQ(post("/id", "-1").GetInt(), 42);
    // The word is read regardless of case, and the negated result is written with a capital
    // letter.
    EXPECT_EQ(post("/not", "FALSE").data, "True");
    // The unknown field is dropped because the body is parsed into a record and written out again.
    EXPECT_EQ(post("/echo", R"({"x":1, "version":"2"})").data, R"({"version":"2"})");
    // An empty path matches no branch. In the query, the plus becomes a space and %26 an ampersand
    // that does not split the value.
    EXPECT_EQ(post("/?a&q=b+%26c", "").data, "POST 127.0.0.1 b &c");

    // Sent without a key, so the first branch answers with an error.
    const HttpResponse refused = Transfer(WebRequest::Create(url)).GetResponse();
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.body, "key");
    EXPECT_EQ(Http::FindHeader(refused.headers, "access-control-allow-origin"), "*");
    // The port is still held by the running listener, so a second start must report failure.
    EXPECT_FALSE(HttpListener::Start("127.0.0.1", listener->GetPort(), {}));
}

TEST_F(Listening, PicturesAreDownloadedAndDescribed) {
    const std::string url = Listen([](HttpExchange& exchange) {
        exchange.reply_status = exchange.target == "/a.png" ? 200 : 404;
        exchange.reply_headers = {{"Content-Type", "image/png"},
                                  {"Last-Modified", "Thu, 01 Jan 1970 00:01:00 GMT"}};
        // The length is given because the text contains a zero byte, where a plain C string would
        // end after one byte.
        exchange.reply_body = std::string("\x89\0P", 3);
    });
    EXPECT_EQ(AwaitReply(app, WebTool::LoadTexture(url + "/a.png")), (Bytes{0x89, 0, 'P'}));
    EXPECT_FALSE(AwaitReply(app, WebTool::LoadTexture(url + "/b.png")));
    EXPECT_TRUE(app.log.Contains("HTTP 404"));

    const HeadResponse head = WebRequest::GetHeadResponse(Transfer(WebRequest::CreateHeader(url + "/a.png")));
    EXPECT_TRUE(head.success);
    EXPECT_EQ(head.size, 3);
    // One minute after the epoch, in milliseconds.
    EXPECT_EQ(head.last_edit, 60'000);
    EXPECT_EQ(head.content_type, "image/png");
}

TEST_F(Listening, AnUploadFormCarriesItsPathAndFile) {
    const std::string url = Listen([](HttpExchange& exchange) {
        // Echoes each part as name, data, content type and file name, so that one string shows the
        // parts and their order.
        for (const HttpFormPart& part : exchange.form)
            exchange.reply_body +=
                part.name + "|" + part.data + "|" + part.content_type + "|" + part.file_name + ";";
    });
    // The path part is a plain field without a file name, hence the empty last place.
    EXPECT_EQ(Send(WebRequest::CreateImageUploadForm(url, "a/b", AsBytes("PNG"))).data,
              "data|PNG|image/png|file.png;path|a/b|text|;");
}

}  // namespace
}  // namespace Vyrmane::Testing
