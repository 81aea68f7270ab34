/*
 * Forwards requests untouched and adds the wall time of each inner poll to a running total.
 */
#include "drive/timed_transport.h"

#include <chrono>

namespace drive {

void TimedTransport::Send(std::shared_ptr<engine::HttpRequest> request) {
    inner_->Send(std::move(request));
}

void TimedTransport::Poll() {
    const auto start = std::chrono::steady_clock::now();
    inner_->Poll();
    polledMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace drive
