/*
 * Drives the network transport against a real HTTP server on the loopback address, and the app's
 * Http calls with no network. A test hands a shared request to Send, then calls Poll until isDone
 * is set, and reads status, body and error from that same object. Completion must show only
 * through Poll, or through Step in the app, and not inside the call that sends. The server's
 * routes are sized against the fixture's limits, so that some replies are too large or too late.
 */
#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/host/http.h"
#include "support/app_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

// A server on this machine, in a thread of its own, for the transport to talk to.
class LocalServer {
public:
    // Routes are set before the thread starts, so no request can meet a half-filled table. The
    // port is bound here rather than in the thread, which means Url has its number as soon as the
    // constructor returns.
    LocalServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content("hello", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
            reply.set_content(request.body, "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& reply) {
            reply.status = 404;
            reply.set_content("gone", "text/plain");
        });
        server_.Get("/moved",
                    [](const httplib::Request&, httplib::Response& reply) { reply.set_redirect("/hello"); });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_redirect("file:///etc/passwd");
        });
        server_.Get("/large", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(std::string(5000, 'x'), "text/plain");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& reply) {
            // Twice the fixture's total limit of 400 ms, so under that limit this reply cannot
            // arrive in time.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            reply.set_content("late", "text/plain");
        });
        // The system picks a free port, so runs side by side do not collide.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // stop() makes the blocking listen call return, and only then can join() finish. Destroying a
    // thread still joinable would end the whole program.
    ~LocalServer() {
        server_.stop();
        thread_.join();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class NetworkTransportTest : public testing::Test {
protected:
    // The request is shared: the transport fills in the object that the test goes on watching.
    std::shared_ptr<HttpRequest> Send(HttpRequest request) {
        auto sent = std::make_shared<HttpRequest>(std::move(request));
        transport->Send(sent);
        EXPECT_FALSE(sent->isDone) << "done in the frame of the call";
        return sent;
    }

    // Polls as frames would, for up to three seconds.
    void Finish(const HttpRequest& request) {
        // Well beyond the 400 ms total limit, so a request that times out is done before this
        // deadline, and a stuck one fails the test instead of hanging it.
        const auto deadline = Clock::now() + std::chrono::seconds(3);
        while (!request.isDone && Clock::now() < deadline) {
            transport->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(request.isDone);
    }

    // Order matters: the transport is built from limits, and members are destroyed in reverse, so
    // the fixture lets go of its transport before the server stops.
    LocalServer server;
    HttpLimits limits{.connectMilliseconds = 1000, .totalMilliseconds = 400, .maxBodyBytes = 4096};
    std::shared_ptr<HttpTransport> transport = MakeNetworkTransport(limits);
};

TEST_F(NetworkTransportTest, GetsPostsAndFollowsRedirects) {
    const auto hello = Send({.url = server.Url("/hello")});
    const auto moved = Send({.url = server.Url("/moved")});
    const auto echo =
        Send({.url = server.Url("/echo"), .isPost = true, .form = {{"name", "Zoë & co"}, {"n", "1"}}});
    // All three were sent before the first is polled, so the transport has several requests under
    // way at once.
    for (const auto& request : {hello, moved, echo}) {
        Finish(*request);
        EXPECT_EQ(request->error, "") << request->url;
        EXPECT_EQ(request->status, 200) << request->url;
    }
    EXPECT_EQ(hello->body, "hello");
    EXPECT_EQ(moved->body, "hello");
    // Names and values are percent-encoded as UTF-8: ë becomes %C3%AB and a space %20. The &
    // inside the value becomes %26, so it cannot be taken for the one between fields.
    EXPECT_EQ(echo->body, "name=Zo%C3%AB%20%26%20co&n=1");
}

TEST_F(NetworkTransportTest, FailuresAreReportedAsErrors) {
    // The second field is a piece of text the error must contain. An empty one matches any text,
    // leaving only the check that there is some error.
    const struct {
        std::string url, error;
    } cases[] = {
        {server.Url("/missing"), "404"},
        {server.Url("/to-file"), ""},  // Whatever curl says of a scheme it will not follow.
        {server.Url("/large"), "larger than 4096 bytes"},
        {server.Url("/slow"), ""},
        {"file:///etc/passwd", "only http and https"},
        {"ftp://127.0.0.1/", "only http and https"},
    };
    for (const auto& [url, error] : cases) {
        const auto request = Send({.url = url});
        Finish(*request);
        EXPECT_NE(request->error, "") << url;
        EXPECT_THAT(request->error, HasSubstr(error)) << url;
        // A password file normally has an entry starting "root:", so finding it would mean that a
        // file URL had been read.
        EXPECT_EQ(request->body.find("root:"), std::string::npos) << url;
    }
}

TEST_F(NetworkTransportTest, ARefusedAddressFailsOnlyAtTheNextPoll) {
    const auto request = Send({.url = "gopher://127.0.0.1/"});
    // One Poll must be enough, as a refused scheme has no reply to wait for.
    transport->Poll();
    EXPECT_TRUE(request->isDone);
}

TEST_F(NetworkTransportTest, WithPatienceAPromptReplyLandsAtTheFirstPoll) {
    // Replaces the fixture's transport, and with it the 400 ms limit. Poll may now wait for a
    // reply, so a single call is expected to bring it.
    transport = MakeNetworkTransport({.patienceMilliseconds = 2000});
    const auto request = Send({.url = server.Url("/hello")});
    transport->Poll();
    ASSERT_TRUE(request->isDone);
    EXPECT_EQ(request->body, "hello");
}

TEST_F(NetworkTransportTest, APollNeverWaitsWithoutPatience) {
    const auto request = Send({.url = server.Url("/slow")});
    const Clock::time_point start = Clock::now();
    transport->Poll();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(600));
    // A Poll that waited until the 400 ms limit ended the request would still be inside the 600 ms
    // bound, but would leave isDone true.
    EXPECT_FALSE(request->isDone);
}

using Offline = AppTest;

TEST_F(Offline, RequestsFailInTheNextFrame) {
    EXPECT_FALSE(Http::IsReachable());
    const auto request = Http::Post("http://127.0.0.1:1/", {{"a", "b"}});
    // Even with no network the failure is held back until the next frame, so callers see the same
    // order of events as with a live transport.
    EXPECT_FALSE(request->isDone);
    Step();
    EXPECT_TRUE(request->isDone);
    EXPECT_NE(request->error, "");
}

}  // namespace
}  // namespace engine
