// A small game server and app server for an installation that names none: it listens on a free
// loopback port, keeps its players in an SQLite file and speaks the protocol the game's clients speak.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace desktop {

class LocalServer {
public:
    struct Options {
        std::filesystem::path database;
        std::string tokenSalt;
        // Unix seconds; the system clock when empty.
        std::function<std::int64_t()> now;
    };

    // Bound and accepting connections when it returns; they are answered once the database's tables
    // are laid out, on the server's thread. Throws FatalError when the database cannot be opened or
    // read, or the port bound; tables that cannot be laid out fail every request and query.
    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int Port() const;
    std::string Address() const;  // "http://127.0.0.1:" and the port.

    // A redeem code: its goods as a JSON list of objects of texts, and when it runs out (0 for never).
    void AddRedeemCode(const std::string& code, const std::string& goodsJson, std::int64_t expires = 0);

    // The counters and feedback that arrived, for whoever looks after the server.
    int CounterTotal(const std::string& event) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace desktop
