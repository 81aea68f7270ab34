// Web requests that never block a frame. Only http and https are spoken, redirects included.
//
//     const auto request = Http::Post(url, form);
//     while (!request->isDone) co_await NextFrame{};
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    bool isPost = false;
    HttpForm form;

    bool isDone = false;  // Never in the frame of the call.
    std::string error;    // Empty on success; a status of 400 or more is an error.
    int status = 0;
    std::string body;
};

// Carries requests out. Tests may script one.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual void Send(std::shared_ptr<HttpRequest> request) = 0;
    virtual void Poll() = 0;  // Once a frame.
};

struct HttpLimits {
    long connectMilliseconds = 5'000;
    long totalMilliseconds = 20'000;
    std::size_t maxBodyBytes = 4 << 20;
    // Real time that the first poll may spend on a new request. The driver allows a little, so that
    // a prompt server's reply lands on a fixed frame.
    int patienceMilliseconds = 0;
};

std::shared_ptr<HttpTransport> MakeNetworkTransport(HttpLimits limits = {});

namespace Http {

bool IsReachable();
std::shared_ptr<HttpRequest> Get(std::string url);
std::shared_ptr<HttpRequest> Post(std::string url, HttpForm form);

}  // namespace Http
}  // namespace engine
