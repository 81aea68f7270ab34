// The game server's replies. The input is a list of reply bodies, each ended by an empty byte, and
// every request the game sends takes the next one; once they run out, requests fail. The game signs
// in, learns the server's time, fetches the user's values, and pulls the weekly board twice, for the
// rival list and for the board's screen, with the pictures its rows name.
#include <cstdlib>
#include <deque>

#include "engine/host/http.h"
#include "fuzz_app.h"
#include "game/core/app_config.h"
#include "game/core/real_time_tracker.h"
#include "game/online/highest_score_system.h"
#include "game/online/rank_board.h"
#include "game/online/server_clock.h"

namespace {

using namespace game;

class Replies : public engine::HttpTransport {
public:
    explicit Replies(std::string_view bytes) {
        while (!bytes.empty()) {
            const std::size_t end = std::min(bytes.find('\0'), bytes.size());
            bodies_.emplace_back(bytes.substr(0, end));
            bytes.remove_prefix(std::min(end + 1, bytes.size()));
        }
    }
    void Send(std::shared_ptr<engine::HttpRequest> request) override {
        waiting_.push_back(std::move(request));
    }
    void Poll() override {
        for (const std::shared_ptr<engine::HttpRequest>& request : waiting_) {
            if (getenv("FUZZ_SHOW_REQUESTS")) std::fprintf(stderr, "request %s\n", request->url.c_str());
            if (bodies_.empty()) {
                request->error = "refused";
            } else {
                request->status = 200;
                request->body = std::move(bodies_.front());
                bodies_.pop_front();
            }
            request->isDone = true;
        }
        waiting_.clear();
    }

private:
    std::deque<std::string> bodies_;
    std::vector<std::shared_ptr<engine::HttpRequest>> waiting_;
};

constexpr int kFrames = 900;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::App& app = fuzz::Launch(std::make_shared<Replies>(fuzz::Bytes(data, size)));
    AppConfig& config = AppConfig::Instance();
    config.appId = "1001";
    config.gameServer = config.timeServer = config.appServer = "http://server.invalid";
    Node& online = Node::Create("Online");
    online.Add<RealTimeTracker>();
    online.Add<SecondManager>();
    online.Add<ServeTimeUpdate>();
    HighestScoreSystem& rivals = Node::Create("Rivals").Add<HighestScoreSystem>();
    GlobalScrollView& board = Node::Create("Board").Add<GlobalScrollView>();

    bool pulled = false;
    for (int frame = 0; frame < kFrames; ++frame) {
        app.Step(1.0f / 60);
        if (!pulled && SecondManager::hasInited() && ServeTimeUpdate::ServerTimeValid()) {
            pulled = true;
            rivals.Request();
            board.Show();
        }
    }
    return 0;
}
