/*
 * Runs a small HTTP server on the loopback address that keeps player values, scores, event
 * counters, feedback and redeem codes in one SQLite file. The constructor opens the database,
 * registers the routes and binds a port, then starts a thread that lays out the tables and enters
 * the listening loop. Database requests pass through Plain, which takes the lock, runs the handler
 * and turns an exception into a 500; Signed adds the token, stamp and ownership checks in front of
 * that. Handlers reach SQLite through Query, which first waits for the tables. The public methods
 * that touch the database take the same lock.
 */
#include "desktop/server/local_server.h"

#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/text/digest.h"
#include "engine/text/text.h"

namespace desktop {
namespace {

using Json = nlohmann::ordered_json;
using Value = std::variant<std::int64_t, std::string>;
using Row = std::vector<std::optional<std::string>>;

constexpr std::int64_t kStampSlack = 24 * 60 * 60;  // A clock fetched yesterday still signs.
constexpr std::size_t kMostIds = 1000;
constexpr int kDefaultListed = 100, kMostListed = 1000;
constexpr std::size_t kLargestRequest = 1 << 20;

// One transaction, so that a first launch waits for the disk once rather than once a table.
constexpr const char* kSchema = R"(
    BEGIN;
    CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS strings (user_id INTEGER, key TEXT, value TEXT, PRIMARY KEY (user_id, key));
    CREATE TABLE IF NOT EXISTS hashes (user_id INTEGER, key TEXT, json TEXT, PRIMARY KEY (user_id, key));
    CREATE TABLE IF NOT EXISTS scores (user_id INTEGER, tag TEXT, type TEXT, week TEXT, score INTEGER,
                                       PRIMARY KEY (user_id, tag, type, week));
    CREATE TABLE IF NOT EXISTS redeem_codes (code TEXT PRIMARY KEY, goods TEXT NOT NULL, expires INTEGER);
    CREATE TABLE IF NOT EXISTS redeemed (code TEXT, uuid TEXT, PRIMARY KEY (code, uuid));
    CREATE TABLE IF NOT EXISTS counters (event TEXT PRIMARY KEY, total INTEGER);
    CREATE TABLE IF NOT EXISTS feedback (uuid TEXT, nickname TEXT, email TEXT, response TEXT);
    COMMIT;
)";

// Invalid UTF-8 in stored text is replaced while dumping; the strict default would throw and turn
// the whole answer into a 500.
std::string Reply(int status, const Json& data, const std::string& msg = "") {
    Json reply;
    reply["status"] = status;
    reply["msg"] = msg;
    reply["data"] = data;
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Carries no data field, unlike Reply. It travels as an ordinary HTTP 200, so a client learns of
// the refusal from status 0 in the body alone.
std::string Refusal(const std::string& msg) {
    Json reply;
    reply["status"] = 0;
    reply["msg"] = msg;
    return reply.dump();
}

}  // namespace

// Lives on the heap behind state_, so the raw pointers held by the route handlers and the server
// thread stay valid until the destructor has joined that thread.
struct LocalServer::State {
    Options options;
    sqlite3* db = nullptr;
    // Held for a handler's whole run, so the several queries of one request act as one step
    // towards other requests. The mutex is not recursive: a handler that called AddRedeemCode or
    // CounterTotal would deadlock.
    mutable std::mutex lock;
    httplib::Server http;
    std::thread thread;
    int port = 0;
    // Whether the tables are laid out, or why they could not be; read with the lock held.
    std::shared_future<void> laidOut;
    // Set once the listening loop has returned. It lets the destructor stop waiting when the loop
    // ended, or failed, without ever being seen running.
    std::atomic<bool> listened = false;

    // Also runs when the LocalServer constructor throws, since state_ is complete by then; hence
    // the checks for a thread that never started and a database that never opened.
    ~State() {
        if (thread.joinable()) {
            // A stop before the loop has begun would be lost, and the loop would never end.
            while (!listened && !http.is_running()) std::this_thread::yield();
            http.stop();
            thread.join();
        }
        // Closed after the join, because both the table layout and the handlers use the
        // connection. SQLite hands out a handle even for most failed opens, and that one is
        // released here too.
        if (db) sqlite3_close(db);
    }

    // Runs on the server thread without taking the lock; the laidOut future is what keeps queries
    // away until it is done.
    void LayOut() {
        char* error = nullptr;
        if (sqlite3_exec(db, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
            // The text is copied first because SQLite allocated the message and it must be given
            // back before the throw.
            const std::string why = error ? error : "";
            sqlite3_free(error);
            throw engine::FatalError(fmt::format("The local server cannot lay out its database: {}", why));
        }
    }

    // Seconds since the Unix epoch, unless the options supply a clock. The time route calls this
    // without the lock, so a supplied clock can be called from several threads at once.
    std::int64_t Now() const {
        if (options.now) return options.now();
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    // Every value is bound, never pasted into the statement. Call with the lock held.
    std::vector<Row> Query(const char* sql, const std::vector<Value>& values = {}) const {
        // Blocks until the tables exist. If laying them out failed, the stored exception is thrown
        // again here, for every query.
        laidOut.get();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            // SQLite numbers its placeholders from 1, the vector from 0.
            const int slot = static_cast<int>(i) + 1;
            if (const auto* number = std::get_if<std::int64_t>(&values[i])) {
                sqlite3_bind_int64(statement, slot, *number);
            } else {
                const std::string& text = std::get<std::string>(values[i]);
                sqlite3_bind_text(statement, slot, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
            }
        }
        std::vector<Row> rows;
        int step = 0;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // A null pointer means SQL NULL and becomes an empty optional, distinct from an
                // empty string. Numbers arrive as decimal text, so callers parse them back.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                if (text) {
                    // The length comes from SQLite, so text with embedded zero bytes is kept
                    // whole. It is asked for after the text, since fetching the text may convert
                    // the value and change its size.
                    row.emplace_back(
                        std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
                } else {
                    row.emplace_back(std::nullopt);
                }
            }
        }
        // Finalized before the result is checked, so a failed step leaks no statement. The error
        // text belongs to the connection and can still be read afterwards.
        sqlite3_finalize(statement);
        if (step != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        return rows;
    }

    std::optional<std::int64_t> UserOf(const std::string& uuid) const {
        const std::vector<Row> rows = Query("SELECT id FROM users WHERE uuid = ?", {uuid});
        if (rows.empty() || !rows[0][0]) return std::nullopt;
        return engine::ParseInt64(*rows[0][0]);
    }

    // A signed request: its token must be right and its stamp recent. On success, the device's own id.
    std::optional<std::string> CheckSigned(const httplib::Request& request, std::string& why) const {
        // For reads this may be a comma-separated list of other players' ids. The token is
        // computed over the text exactly as sent, before any splitting.
        const std::string userIds = request.get_param_value("user_id");
        const std::string uuid = request.get_param_value("uuid");
        const std::string stamp = request.get_param_value("stamp");
        // The order of the parts is a contract with the client: ids, salt, app id, uuid, stamp.
        // Changing it here alone makes every signed request fail with "bad token".
        const std::string expected =
            engine::Md5Hex(userIds + options.tokenSalt + request.get_param_value("app_id") + uuid + stamp);
        const std::optional<std::int64_t> stampValue = engine::ParseInt64(stamp);
        if (request.get_param_value("token") != expected) {
            // The slack counts both ways: with the clock at 1000000, stamps from 913600 to 1086400
            // pass and 913599 is stale. A stamp that is no number is stale as well.
            why = "bad token";
        } else if (!stampValue || std::abs(Now() - *stampValue) > kStampSlack) {
            why = "stale stamp";
        } else if (const std::optional<std::int64_t> own = UserOf(uuid)) {
            return std::to_string(*own);
        } else {
            why = "unknown device";
        }
        return std::nullopt;
    }

    // Drops entries that are not integers instead of refusing the request: "3,x,7" gives 3 and 7.
    // The ids stay text, since they serve as JSON keys in the answer.
    static std::vector<std::string> Ids(const std::string& joined) {
        std::vector<std::string> ids;
        for (const std::string& id : engine::Split(joined, ',')) {
            if (engine::ParseInt64(id)) ids.push_back(id);
        }
        return ids;
    }

    void Routes();
    using Handler = std::function<std::string(const httplib::Request&)>;
    void Signed(const std::string& path, bool writes, Handler handler);
    void Plain(const std::string& path, Handler handler);
};

// The handler runs with the lock held, so it may call Query but must not take the lock itself. The
// guard ends before the response is filled in.
void LocalServer::State::Plain(const std::string& path, Handler handler) {
    http.Post(path, [this, handler](const httplib::Request& request, httplib::Response& response) {
        std::string body;
        try {
            const std::lock_guard guard(lock);
            body = handler(request);
        } catch (const std::exception& error) {
            engine::Log::Warning("The local server could not answer: {}", error.what());
            response.status = 500;
            return;
        }
        response.set_content(body, "application/json");
    });
}

// The checks run inside Plain's handler because CheckSigned queries the users table and needs the
// lock.
void LocalServer::State::Signed(const std::string& path, bool writes, Handler handler) {
    Plain(path, [this, writes, handler](const httplib::Request& request) {
        std::string why;
        const std::optional<std::string> own = CheckSigned(request, why);
        if (!own) return Refusal(why);
        // Only a device's own values may be written.
        if (writes && request.get_param_value("user_id") != *own) return Refusal("not your user");
        if (Ids(request.get_param_value("user_id")).size() > kMostIds) return Refusal("too many users");
        return handler(request);
    });
}

void LocalServer::State::Routes() {
    // Registered without Plain: it needs neither lock nor database, and so still answers when the
    // tables could not be laid out.
    http.Get("/index/gettime", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::to_string(Now()), "text/plain");
    });
    Plain("/User/myid", [this](const httplib::Request& request) {
        const std::string uuid = request.get_param_value("uuid");
        if (uuid.empty()) return Refusal("no device");
        // The uuid is unique, so a repeated request inserts nothing and gets the same id again.
        // Either way the row exists afterwards, which is why the result of UserOf is dereferenced
        // unchecked.
        Query("INSERT OR IGNORE INTO users (uuid) VALUES (?)", {uuid});
        Json reply;
        reply["status"] = 1;
        reply["data"] = std::to_string(*UserOf(uuid));
        return reply.dump();
    });
    Signed("/Appdata/commit", true, [this](const httplib::Request& request) {
        Query("INSERT OR REPLACE INTO strings VALUES (?, ?, ?)",
              {request.get_param_value("user_id"), request.get_param_value("rk"),
               request.get_param_value("rv")});
        return Reply(1, nullptr);
    });
    Signed("/Appdata/hcommit", true, [this](const httplib::Request& request) {
        const std::string json = request.get_param_value("json");
        // Accept comes first so that parse never meets malformed text and throws. Valid JSON that
        // is an array or a bare value is refused too. The new object replaces the stored one
        // whole; fields are not merged.
        if (!Json::accept(json) || !Json::parse(json).is_object()) return Refusal("no JSON object");
        Query("INSERT OR REPLACE INTO hashes VALUES (?, ?, ?)",
              {request.get_param_value("user_id"), request.get_param_value("rk"), json});
        return Reply(1, nullptr);
    });
    // Builds the handler for both reading routes; records tells whether the stored text is
    // embedded as JSON or returned as a string. The SQL is kept as a bare pointer, so it must be a
    // literal.
    auto read = [this](const char* sql, bool records) {
        return [this, sql, records](const httplib::Request& request) {
            Json data = Json::object();
            for (const std::string& id : Ids(request.get_param_value("user_id"))) {
                // The id is bound as text; the column's INTEGER affinity makes SQLite compare it
                // as a number.
                const std::vector<Row> rows = Query(sql, {id, request.get_param_value("rk")});
                if (rows.empty() || !rows[0][0]) {
                    // An id without a value still appears, as false, so the answer has an entry
                    // for each numeric id asked about.
                    data[id] = false;
                } else {
                    data[id] = records ? Json::parse(*rows[0][0], nullptr, false) : Json(*rows[0][0]);
                }
            }
            return Reply(1, data);
        };
    };
    Signed("/Appdata/get", false, read("SELECT value FROM strings WHERE user_id = ? AND key = ?", false));
    Signed("/Appdata/hgetall", false, read("SELECT json FROM hashes WHERE user_id = ? AND key = ?", true));
    // The order tag, type, week must match the placeholders of the statements below. The user id
    // goes in front for the insert and at the end for the lookups.
    auto board = [](const httplib::Request& request) {
        return std::vector<Value>{request.get_param_value("rank_tag"), request.get_param_value("rank_type"),
                                  request.get_param_value("date")};
    };
    Signed("/Appdata/setRankList", true, [this, board](const httplib::Request& request) {
        const std::optional<std::int64_t> score = engine::ParseInt64(request.get_param_value("score"));
        if (!score) return Refusal("no score");
        std::vector<Value> values = board(request);
        values.insert(values.begin(), request.get_param_value("user_id"));
        values.emplace_back(*score);
        // Keeps the best score per user and board: with 40 stored, a 25 leaves 40 and a 55
        // replaces it.
        Query(
            "INSERT INTO scores VALUES (?, ?, ?, ?, ?) ON CONFLICT (user_id, tag, type, week) "
            "DO UPDATE SET score = MAX(score, excluded.score)",
            values);
        return Reply(1, nullptr);
    });
    Signed("/Appdata/getRankList", false, [this, board](const httplib::Request& request) {
        const std::string num = request.get_param_value("num");
        // An absent num lists 100 rows. Otherwise the number is held between 1 and 1000: "0" gives
        // 1, "5000" gives 1000, and text that does not parse gives 1.
        const int count =
            num.empty() ? kDefaultListed : std::clamp(engine::ParseInt(num).value_or(1), 1, kMostListed);
        const bool ascending = request.get_param_value("order") == "2";
        std::vector<Value> values = board(request);
        values.emplace_back(static_cast<std::int64_t>(count));
        const std::vector<Row> rows =
            Query(ascending ? "SELECT user_id, score FROM scores WHERE tag = ? AND type = ? AND week = ? "
                              "ORDER BY score ASC, user_id ASC LIMIT ?"
                            : "SELECT user_id, score FROM scores WHERE tag = ? AND type = ? AND week = ? "
                              "ORDER BY score DESC, user_id ASC LIMIT ?",
                  values);
        // The ranking is carried by the order of the keys. Json is the ordered variant, which
        // keeps insertion order; the plain one would sort the ids as text and lose the ranks.
        Json data = Json::object();
        for (const Row& row : rows) data[*row[0]] = engine::ParseInt64(*row[1]).value_or(0);
        return Reply(1, data);
    });
    Signed("/Appdata/getScore", false, [this, board](const httplib::Request& request) {
        std::vector<Value> values = board(request);
        values.emplace_back(request.get_param_value("user_id"));
        const std::vector<Row> rows =
            Query("SELECT score FROM scores WHERE tag = ? AND type = ? AND week = ? AND user_id = ?", values);
        // A player with no entry gets 0, the same answer as a stored score of 0.
        return Reply(1, rows.empty() ? 0 : engine::ParseInt64(*rows[0][0]).value_or(0));
    });
    Signed("/Appdata/getLevel", false, [this, board](const httplib::Request& request) {
        std::vector<Value> values = board(request);
        values.emplace_back(request.get_param_value("user_id"));
        // Counts the entries ahead of this one: higher scores, and equal scores with a smaller
        // user id. That is the descending order of getRankList, so rank and list agree. With user
        // 2 at 50, user 5 at 50 and user 7 at 30, user 5 has one entry ahead and ranks 2.
        const std::vector<Row> rows = Query(
            "SELECT (SELECT COUNT(*) FROM scores AS other WHERE other.tag = mine.tag AND other.type = "
            "mine.type "
            "AND other.week = mine.week AND (other.score > mine.score OR (other.score = mine.score AND "
            "other.user_id < mine.user_id))) FROM scores AS mine WHERE tag = ? AND type = ? AND week = ? "
            "AND user_id = ?",
            values);
        // Ranks start at 1; -1 means the player has no entry on this board.
        return Reply(1, rows.empty() ? -1 : engine::ParseInt64(*rows[0][0]).value_or(0) + 1);
    });
    Plain("/api/Dot/OnEventVer", [this](const httplib::Request& request) {
        // One request can raise up to three counters, all by the same num_count. A missing or
        // unreadable count adds 0, though it still creates the row.
        for (const char* name : {"event1", "event2", "event3"}) {
            if (!request.has_param(name)) continue;
            Query(
                "INSERT INTO counters VALUES (?, ?) ON CONFLICT (event) DO UPDATE SET total = total + "
                "excluded.total",
                {request.get_param_value(name),
                 engine::ParseInt64(request.get_param_value("num_count")).value_or(0)});
        }
        return std::string(R"({"status":200,"data":[]})");
    });
    Plain("/api/Response/addResponse", [this](const httplib::Request& request) {
        Query("INSERT INTO feedback VALUES (?, ?, ?, ?)",
              {request.get_param_value("uid"), request.get_param_value("nickname"),
               request.get_param_value("email"), request.get_param_value("response")});
        return std::string(R"({"status":200,"data":[]})");
    });
    // Answers 202 for an unknown code or a missing device, 201 for an expired code, 203 for one
    // this device has used, and 200 with the goods. The checks run in that order, so a used code
    // that has since expired gives 201.
    Plain("/api/Redcode/authRedCode", [this](const httplib::Request& request) {
        const std::string code = request.get_param_value("redcode");
        const std::string uuid = request.get_param_value("uid");
        auto answer = [](int status, Json data) {
            Json reply;
            reply["status"] = status;
            reply["data"] = std::move(data);
            return reply.dump();
        };
        const std::vector<Row> rows = Query("SELECT goods, expires FROM redeem_codes WHERE code = ?", {code});
        if (rows.empty() || uuid.empty()) return answer(202, Json::array());
        const std::int64_t expires = engine::ParseInt64(rows[0][1].value_or("0")).value_or(0);
        // An expiry of 0 or NULL never runs out. The code still works in the very second it
        // expires.
        if (expires != 0 && Now() > expires) return answer(201, Json::array());
        if (!Query("SELECT 1 FROM redeemed WHERE code = ? AND uuid = ?", {code, uuid}).empty()) {
            return answer(203, Json::array());
        }
        // Use is recorded per code and device, so other devices can still redeem the same code.
        // Since the lock spans the check and this insert, two simultaneous requests from one
        // device cannot both succeed.
        Query("INSERT INTO redeemed VALUES (?, ?)", {code, uuid});
        return answer(200, Json::parse(*rows[0][0], nullptr, false));
    });
}

LocalServer::LocalServer(Options options) : state_(std::make_unique<State>()) {
    state_->options = std::move(options);
    if (sqlite3_open(state_->options.database.string().c_str(), &state_->db) != SQLITE_OK) {
        throw engine::FatalError(
            fmt::format("The local server cannot open {}", state_->options.database.string()));
    }
    // Waits up to two seconds for a lock held by another connection to the file before a statement
    // fails as busy.
    sqlite3_busy_timeout(state_->db, 2000);
    // Reading the file's header finds one that is no database before the launch goes on; laying
    // out the tables, which writes, waits for the server's thread.
    char* error = nullptr;
    if (sqlite3_exec(state_->db, "PRAGMA schema_version", nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "";
        sqlite3_free(error);
        throw engine::FatalError(fmt::format("The local server cannot read its database: {}", why));
    }
    // Request bodies above 1048576 bytes are turned down by httplib before a handler sees them.
    state_->http.set_payload_max_length(kLargestRequest);
    state_->http.set_read_timeout(5, 0);
    state_->http.set_write_timeout(5, 0);
    // One request a connection: an idle kept-alive connection would hold up the quit for seconds.
    state_->http.set_keep_alive_max_count(1);
    state_->Routes();
    state_->port = state_->http.bind_to_any_port("127.0.0.1");
    if (state_->port <= 0) throw engine::FatalError("The local server cannot listen on the loopback address");
    // Bound already: connections wait in the backlog until the loop takes them. The tables are laid
    // out on the server's thread first, since on a first launch that waits on the disk; whatever
    // queries the database before then waits for them.
    std::promise<void> laying;
    // The future is taken before the promise moves into the thread, and stored before the thread
    // starts, so no query can find it empty.
    state_->laidOut = laying.get_future().share();
    state_->thread = std::thread([state = state_.get(), laying = std::move(laying)]() mutable {
        try {
            state->LayOut();
            laying.set_value();
        } catch (const std::exception& error) {
            engine::Log::Error("{}", error.what());
            // The loop below starts even after a failure: each database request then gets a 500
            // through Query and Plain, instead of a connection nobody answers.
            laying.set_exception(std::current_exception());
        }
        state->http.listen_after_bind();
        state->listened = true;
    });
}

LocalServer::~LocalServer() = default;

int LocalServer::Port() const {
    return state_->port;
}

std::string LocalServer::Address() const {
    return fmt::format("http://127.0.0.1:{}", state_->port);
}

// Adding an existing code replaces its goods and expiry, but the record of who redeemed it stays:
// a device that used it is still refused. May block while the tables are being laid out, and
// throws if that failed.
void LocalServer::AddRedeemCode(const std::string& code, const std::string& goodsJson, std::int64_t expires) {
    const std::lock_guard guard(state_->lock);
    state_->Query("INSERT OR REPLACE INTO redeem_codes VALUES (?, ?, ?)", {code, goodsJson, expires});
}

// An event never counted gives 0. Waits for the tables like any other query.
int LocalServer::CounterTotal(const std::string& event) const {
    const std::lock_guard guard(state_->lock);
    const std::vector<Row> rows = state_->Query("SELECT total FROM counters WHERE event = ?", {event});
    return rows.empty() ? 0 : engine::ParseInt(rows[0][0].value_or("0")).value_or(0);
}

}  // namespace desktop
