// The driver's web requests, timed. The driver holds the frame in which a request is sent until the
// reply comes (or a moment passes), so that a prompt server's reply lands on a fixed frame; the game
// itself never waits there. The benchmark takes that time out of the step it measures.
#pragma once

#include <memory>

#include "engine/host/http.h"

namespace drive {

class TimedTransport : public engine::HttpTransport {
public:
    explicit TimedTransport(std::shared_ptr<engine::HttpTransport> inner) : inner_(std::move(inner)) {}

    void Send(std::shared_ptr<engine::HttpRequest> request) override;
    void Poll() override;

    // Milliseconds spent in polls so far, by the wall clock.
    double PolledMilliseconds() const { return polledMs_; }

private:
    std::shared_ptr<engine::HttpTransport> inner_;
    double polledMs_ = 0;
};

}  // namespace drive
