/*
 * Wraps each Get or Post in a shared HttpRequest and hands it to the Host's transport, or to a
 * substitute that fails it when there is none. Caller and carrier hold the same object, so the
 * caller learns the outcome by watching isDone. The transport is looked up at every send and is
 * not kept.
 */
#include "engine/host/http.h"

#include "engine/host/host.h"
#include "engine/scene/app.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Stands in for the network when there is none: every request fails in a later frame.
class Unreachable : public Tracked {
public:
    Unreachable() { App::Current().On(Phase::Input).Subscribe(this, &Unreachable::FailWaiting); }

    void Add(std::shared_ptr<HttpRequest> request) {
        waiting_.push_back({std::move(request), Time::FrameCount()});
    }

private:
    struct Waiting {
        std::shared_ptr<HttpRequest> request;
        std::int64_t frame;
    };

    void FailWaiting() {
        std::erase_if(waiting_, [](const Waiting& waiting) {
            // A request added in frame 10 stays while the count is still 10 and fails on the next
            // pass that sees another number, so isDone never turns true in the frame of the call.
            if (waiting.frame == Time::FrameCount()) return false;
            waiting.request->error = "there is no network";
            waiting.request->isDone = true;
            return true;
        });
    }

    std::vector<Waiting> waiting_;
};

std::shared_ptr<HttpRequest> Send(std::shared_ptr<HttpRequest> request) {
    if (const std::shared_ptr<HttpTransport>& transport = TheHost().http) {
        transport->Send(request);
    } else {
        Shared<Unreachable>().Add(request);
    }
    return request;
}

}  // namespace

namespace Http {

bool IsReachable() {
    return TheHost().http != nullptr;
}

std::shared_ptr<HttpRequest> Get(std::string url) {
    return Send(std::make_shared<HttpRequest>(HttpRequest{.url = std::move(url)}));
}

std::shared_ptr<HttpRequest> Post(std::string url, HttpForm form) {
    return Send(std::make_shared<HttpRequest>(
        HttpRequest{.url = std::move(url), .isPost = true, .form = std::move(form)}));
}

}  // namespace Http
}  // namespace engine
