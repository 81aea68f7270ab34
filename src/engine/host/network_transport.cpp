// The transport of a real launch, on libcurl's multi interface: every transfer moves on a little at
// each poll, and nothing waits for the network but the first poll of a new request, and only for as
// long as the limits allow.
#include <curl/curl.h>

#include <chrono>
#include <list>

#include "engine/base/log.h"
#include "engine/host/http.h"
#include "engine/text/text.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kSchemes = "http,https";

using Clock = std::chrono::steady_clock;

bool SpeaksScheme(std::string_view url) {
    const std::string lower = ToLowerAscii(url.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

// Send adds a Transfer, Poll drives them all, and CollectFinished passes each one curl has
// finished to Complete, which ends in Finish. Finish only clears the request pointer; the entry
// itself leaves the list at the end of Poll, so the loops over the list stay valid.
class NetworkTransport : public HttpTransport {
public:
    explicit NetworkTransport(HttpLimits limits) : limits_(limits) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    ~NetworkTransport() override {
        for (Transfer& transfer : transfers_) {
            // Set here rather than passed to Finish, which would also log it. Callers may still
            // hold the request, and find it done with this reason.
            if (transfer.request) transfer.request->error = "the program ended";
            Finish(transfer, {});
        }
        curl_multi_cleanup(multi_);
    }

    void Send(std::shared_ptr<HttpRequest> request) override {
        Transfer& transfer = transfers_.emplace_back();
        transfer.request = std::move(request);
        transfer.handle = curl_easy_init();
        if (!SpeaksScheme(transfer.request->url)) {
            // Only noted here: the request is finished by the next Poll, so Send never completes
            // one while the caller is still inside Get or Post.
            transfer.refusal = "only http and https addresses can be reached";
        } else if (!transfer.handle) {
            transfer.refusal = "the request could not be made";
        } else {
            Configure(transfer);
            curl_multi_add_handle(multi_, transfer.handle);
        }
    }

    void Poll() override {
        // Taken before any work, because the loop below marks every transfer as polled.
        const bool fresh = std::ranges::any_of(transfers_, [](const Transfer& t) { return !t.polled; });
        int running = 0;
        curl_multi_perform(multi_, &running);
        if (fresh && limits_.patienceMilliseconds > 0) WaitForFresh(running);
        CollectFinished();
        for (Transfer& transfer : transfers_) {
            if (!transfer.polled && !transfer.refusal.empty()) Finish(transfer, transfer.refusal);
            transfer.polled = true;
        }
        std::erase_if(transfers_, [](const Transfer& t) { return t.request == nullptr; });
    }

private:
    struct Transfer {
        std::shared_ptr<HttpRequest> request;  // Null once it is done.
        CURL* handle = nullptr;
        std::string form;
        std::string body;
        std::string refusal;  // Why it was never sent.
        bool polled = false;
        bool tooLarge = false;
        // A copy of the limit, since Receive is static and sees only its Transfer.
        std::size_t largest = 0;
        char error[CURL_ERROR_SIZE] = {};
    };

    // Curl passes 1 as the second argument, so the third is the length in bytes. A body may fill
    // the limit exactly: with a limit of 100 and 90 held, 10 more are taken and 11 are refused.
    // Returning less than was offered makes curl abort, and tooLarge keeps the real cause for
    // Complete.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* data) {
        auto& transfer = *static_cast<Transfer*>(data);
        if (transfer.body.size() + count > transfer.largest) {
            transfer.tooLarge = true;
            return 0;  // Ends the transfer.
        }
        transfer.body.append(bytes, count);
        return count;
    }

    void Configure(Transfer& transfer) {
        CURL* handle = transfer.handle;
        transfer.largest = limits_.maxBodyBytes;
        curl_easy_setopt(handle, CURLOPT_URL, transfer.request->url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kSchemes);
        // SpeaksScheme sees only the first address; this holds redirects to the same schemes.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectMilliseconds);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limits_.totalMilliseconds);
        // Stops a reply whose announced length is over the limit. Receive counts the bytes that
        // really come, for replies that announce none.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_USERAGENT, "UndertubeRunner/1.0");
        // From here on curl keeps pointers into the Transfer, which must neither move nor die
        // before Finish cleans up the handle.
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer.error);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &NetworkTransport::Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
        if (transfer.request->isPost) {
            // Curl does not copy POSTFIELDS, so the encoded text has to live in the Transfer until
            // the request is over.
            transfer.form = EncodeForm(handle, transfer.request->form);
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.form.c_str());
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(transfer.form.size()));
        }
    }

    // Escaping both halves keeps '&' and '=' inside a value from splitting it: {a, "x y"} and {b,
    // "1&2"} become a=x%20y&b=1%262.
    static std::string EncodeForm(CURL* handle, const HttpForm& form) {
        std::string encoded;
        for (const auto& [name, value] : form) {
            char* escapedName = curl_easy_escape(handle, name.data(), static_cast<int>(name.size()));
            char* escapedValue = curl_easy_escape(handle, value.data(), static_cast<int>(value.size()));
            if (!encoded.empty()) encoded += '&';
            encoded += fmt::format("{}={}", escapedName ? escapedName : "", escapedValue ? escapedValue : "");
            curl_free(escapedName);
            curl_free(escapedValue);
        }
        return encoded;
    }

    // Gives new requests a moment, so that a prompt server's reply lands in the next frame.
    void WaitForFresh(int running) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(limits_.patienceMilliseconds);
        // Ends when nothing new is in flight, when nothing runs at all, or at the deadline. Older
        // transfers move on too but do not prolong the wait.
        while (running > 0 && AnyFreshInFlight()) {
            // Rounds down to whole milliseconds, so a remainder under one ends the wait.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) break;
            curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left.count()), nullptr);
            curl_multi_perform(multi_, &running);
            CollectFinished();
        }
    }

    bool AnyFreshInFlight() const {
        return std::ranges::any_of(
            transfers_, [](const Transfer& t) { return !t.polled && t.request && t.refusal.empty(); });
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is passed by value because Finish removes the handle, after which curl's
            // message may no longer be read.
            if (transfer) Complete(*transfer, message->data.result);
        }
    }

    void Complete(Transfer& transfer, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
        transfer.request->status = static_cast<int>(status);
        // Tested before the general failure: a transfer cut short by Receive comes back as a plain
        // write error, which would hide the size limit.
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            Finish(transfer, fmt::format("the reply is larger than {} bytes", limits_.maxBodyBytes));
        } else if (result != CURLE_OK) {
            Finish(transfer, transfer.error[0] ? transfer.error : curl_easy_strerror(result));
        } else {
            // The body is handed over even for an error status: a 404 gives status 404, its page
            // and "the server answered 404". A transfer that failed leaves the body empty.
            transfer.request->body = std::move(transfer.body);
            Finish(transfer, status >= 400 ? fmt::format("the server answered {}", status) : "");
        }
    }

    // An empty error leaves the request's own.
    void Finish(Transfer& transfer, std::string error) {
        // A null request means it was already reported, so a second call neither logs nor changes
        // anything.
        if (transfer.request) {
            if (!error.empty()) {
                Log::Warning("{}: {}", transfer.request->url, error);
                transfer.request->error = std::move(error);
            }
            transfer.request->isDone = true;
            transfer.request = nullptr;
        }
        if (transfer.handle) {
            // Curl wants a handle taken out of the multi before it is destroyed. Refused transfers
            // were never added, and removing those does no harm.
            curl_multi_remove_handle(multi_, transfer.handle);
            curl_easy_cleanup(transfer.handle);
            transfer.handle = nullptr;
        }
    }

    HttpLimits limits_;
    CURLM* multi_ = nullptr;
    std::list<Transfer> transfers_;  // A list: curl holds their addresses.
};

}  // namespace

std::shared_ptr<HttpTransport> MakeNetworkTransport(HttpLimits limits) {
    return std::make_shared<NetworkTransport>(limits);
}

}  // namespace engine
