/*
 * Keeps the player's name, level, subscription, picture, weekly scores and ranks as local copies
 * of what the server holds. RequestUserInformation adds a ServerData once the user id and the
 * clock are known, and CreateValues fills it over several frames, so a value may still be null
 * when the facade is called. A new string or score is held aside during its upload and taken when
 * status 1 comes back; the change is written to Preferences before listeners are told. Medals
 * bundles the string values into one profile record. The board functions at the end fill the
 * shared run entries.
 */
#include "game/online/server_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/host/preferences.h"
#include "game/core/player_info.h"
#include "game/core/routine_host.h"
#include "game/core/strings.h"
#include "game/online/highest_score_system.h"
#include "game/online/image_manager.h"
#include "game/online/network.h"

namespace game {
namespace {

using Network::RankType;

constexpr float kPictureTimeout = 60;

std::string LevelText() {
    return std::to_string(PlayerInfo::Instance().amountOfLevel());
}

// A number from the server, kept to its low 32 bits; nothing for anything else.
std::optional<int> Low32(const Json& data) {
    // Going through uint32 keeps the low bits: 4294967297 becomes 1 and -1 stays -1.
    if (data.is_number_integer())
        return static_cast<int>(static_cast<std::uint32_t>(data.get<std::int64_t>()));
    if (data.is_number_unsigned())
        return static_cast<int>(static_cast<std::uint32_t>(data.get<std::uint64_t>()));
    return std::nullopt;
}

// A board's score: a whole number as Low32 keeps it, or a fractional one cut to its whole part the
// same way; nothing for a number beyond what 64 bits hold, which no score can have been.
std::optional<int> BoardScore(const Json& score) {
    if (!score.is_number_float()) return Low32(score);
    const double value = score.get<double>();
    const double limit = std::ldexp(1.0, 63);
    // Checked before the cast, which is undefined for a value outside the 64-bit range. The
    // negated form also turns NaN away; 12.9 passes and becomes 12.
    if (!(value >= -limit && value < limit)) return std::nullopt;
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::int64_t>(value)));
}

void PullRivalsIfLeading() {
    if (!PlayerInfo::Instance().transcendByLeadborad()) return;
    if (const Ref<HighestScoreSystem> rivals = HighestScoreSystem::Instance()) rivals->Request();
}

// Builds one value a frame, which spreads out the requests that the constructors send. userId is
// taken by value because the coroutine outlives the caller's string.
Routine CreateValues(std::string userId) {
    // The entry must already exist, as at() throws otherwise. The pointer holds across frames
    // while the entry stays in the map, which owns the ServerData through a unique_ptr.
    ServerData* data = ServerManager::Instance().serverDatas.at(userId).get();
    data->playerName = std::make_unique<PlayerName>(userId);
    co_await NextFrame{};
    data->subscription = std::make_unique<Subscription>(userId);
    co_await NextFrame{};
    data->playerLevel = std::make_unique<PlayerLevel>(userId);
    co_await NextFrame{};
    data->score_week = std::make_unique<Score>(Constants::serverWeekRankTag, userId);
    co_await NextFrame{};
    data->score_vip = std::make_unique<Score>(Constants::serverVIPRankTag, userId);
    co_await NextFrame{};
    data->rankID_week = std::make_unique<RankID>(Constants::serverWeekRankTag, userId);
    co_await NextFrame{};
    data->rankID_vip = std::make_unique<RankID>(Constants::serverVIPRankTag, userId);
    co_await NextFrame{};
    data->pictureUrl = std::make_unique<PictureUrl>(userId);
    co_await NextFrame{};
    PullRivalsIfLeading();
    // Last, because a profile upload does nothing without medals and reads the name, level,
    // subscription and picture: made earlier, it could send some of them empty.
    data->medals = std::make_unique<Medals>(userId);
}

}  // namespace

bool OnlineReady() {
    return SecondManager::hasInited() && ServeTimeUpdate::ServerTimeValid();
}

// Synced strings.

StringKeyValue::StringKeyValue(std::string key, std::string userId, std::string prefsKey)
    : _key(std::move(key)), _userId(std::move(userId)), _prefsKey(std::move(prefsKey)) {}

// An equal value causes neither a write nor an event. _value must change first, since
// OnValueChange reads it.
void StringKeyValue::SetValue(const std::string& value) {
    if (value == _value) return;
    _value = value;
    OnValueChange();
}

void StringKeyValue::OnValueChange() {
    Preferences::SetString(_prefsKey, _value);
    onValueChange();
}

void StringKeyValue::Fetch() {
    if (!OnlineReady()) return;
    Ref<StringKeyValue> self(this);
    Network::StringKeyValueRequest::Instance().GetStringData(
        _userId, _key, [self](int status, const Json& data) {
            // The object may be gone when the reply arrives, so self is tested first; indexing a
            // const Json is valid only for a key that is present.
            if (!self || status != 1 || !data.is_object() || !data.contains(self->_userId)) return;
            const Json& value = data[self->_userId];
            if (value.is_string()) {
                self->SetValue(value.get<std::string>());
            } else if (value.is_boolean() && !value.get<bool>()) {
                self->UploadWithLocalValueByExpire();
            }
        });
}

void StringKeyValue::UploadKeyValue_Force(const std::string& value) {
    Upload(value);
}

// Compares with _value, which a failed upload leaves unchanged, so the same text can be sent
// again.
void StringKeyValue::UploadKeyValue_Strict(const std::string& value) {
    if (value == _value) return;
    Upload(value);
}

void StringKeyValue::Upload(const std::string& value) {
    if (!SecondManager::hasInited() || value.empty()) return;
    // Kept aside so that _value holds the old text until UploadCallback sees status 1.
    _valueTmp = value;
    Ref<StringKeyValue> self(this);
    Network::StringKeyValueRequest::Instance().UploadStringData(_userId, _key, value,
                                                                [self](int status, const Json& data) {
                                                                    if (self)
                                                                        self->UploadCallback(status, data);
                                                                });
}

void StringKeyValue::UploadCallback(int status, const Json&) {
    if (status != 1) return;
    SetValue(_valueTmp);
    // After SetValue, because the profile record is put together from Value().
    if (_inJson) ServerManager::Instance().UpdateMedals();
}

// The first run for a user stores the default name and asks the server for an earlier one; later
// runs use the stored name without asking. Assigning _value directly keeps listeners quiet during
// construction.
PlayerName::PlayerName(const std::string& userId)
    : StringKeyValue(Constants::playerNameKey, userId, "Network_PlayerName_" + userId) {
    if (Preferences::HasKey(_prefsKey)) {
        _value = Preferences::GetString(_prefsKey, ServerManager::kDefaultName);
    } else {
        _value = ServerManager::kDefaultName;
        Preferences::SetString(_prefsKey, _value);
        Fetch();
    }
}

void PlayerName::OnValueChange() {
    StringKeyValue::OnValueChange();
    ServerManager::Instance().onPlayerNameChange();
}

// The stored key starts like the score keys but ends in the bare user id. Renaming it would lose
// the values already on devices.
Subscription::Subscription(const std::string& userId)
    : StringKeyValue(Constants::subscriptionKey, userId, "Network_Score_" + userId) {
    _value = Preferences::GetString(_prefsKey, "no");
    if (!Preferences::HasKey(_prefsKey)) Preferences::SetString(_prefsKey, _value);
}

// _value keeps the level last stored, not the present one. With "12" stored and level 13 reached,
// "13" is uploaded and "12" stays until the server confirms, so a failed upload is repeated on the
// next start.
PlayerLevel::PlayerLevel(const std::string& userId)
    : StringKeyValue(Constants::playerLevelKey, userId, "Network_PlayerLevel_" + userId) {
    const std::string level = LevelText();
    _value = Preferences::GetString(_prefsKey, level);
    if (!Preferences::HasKey(_prefsKey)) Preferences::SetString(_prefsKey, _value);
    if (level != _value) UploadKeyValue_Strict(level);
}

PictureUrl::PictureUrl(const std::string& userId)
    : StringKeyValue(Constants::pictureUrlKey, userId, "Network_PictureUrl_" + userId) {
    if (Preferences::HasKey(_prefsKey)) {
        _value = Preferences::GetString(_prefsKey);
    } else {
        Preferences::SetString(_prefsKey, _value);
        Fetch();
    }
}

std::shared_ptr<Texture> PictureUrl::Image() const {
    return ImageManager::Instance().GetTexture(_value);
}

// onPictureURLChange waits for a successful download; a url whose picture is already held fires
// only onValueChange.
void PictureUrl::OnValueChange() {
    StringKeyValue::OnValueChange();
    if (ImageManager::Instance().ContainsKey(_value)) return;
    auto downloader = std::make_shared<ImageDownloader>(
        _value,
        [](bool success, const ImageDownloader&) {
            Log::Info("Download Result:{}", success ? "True" : "False");
            if (success) ServerManager::Instance().onPictureURLChange();
        },
        kPictureTimeout);
    Network::NetworkRequest::Instance()->StartRoutine(ImageDownloader::Download(downloader));
}

// Profile record.

Medals::Medals(std::string userId) : KeyJsonValue(Constants::rankInfo), _userId(std::move(userId)) {
    if (!OnlineReady()) return;
    Ref<Medals> self(this);
    Network::KeyJsonValueRequest::Instance().GetAllJsonData(
        _userId, _key, [self](int status, const Json& data) {
            if (!self || status != 1 || !data.is_object() || !data.contains(self->_userId)) return;
            const Json& record = data[self->_userId];
            // False: nothing is stored, so other players would see no name. A stored record stays.
            if (record.is_boolean() && !record.get<bool>()) {
                ServerManager::Instance().UpdateMedals();
            } else {
                self->Parse(record);
            }
        });
}

void Medals::Reset() {
    playerName.clear();
    countryCode = kCountry;
    playerLvl.clear();
    subscription.clear();
    picturlurl.clear();
    facebookID.clear();
}

// Merges: a field that is missing or no text keeps its value, and listeners hear once for the
// whole record, and only if something changed.
void Medals::Parse(const Json& data) {
    if (!data.is_object()) return;
    bool changed = false;
    // The names must match those in ToJson, "picturlurl" included, or that field would no longer
    // be read back.
    for (auto [name, field] : {std::pair{"playerName", &playerName}, std::pair{"country", &countryCode},
                               std::pair{"playerLvl", &playerLvl}, std::pair{"subscription", &subscription},
                               std::pair{"picturlurl", &picturlurl}, std::pair{"facebookID", &facebookID}}) {
        if (!data.contains(name) || !data[name].is_string()) continue;
        std::string text = data[name].get<std::string>();
        if (text == *field) continue;
        *field = std::move(text);
        changed = true;
    }
    if (changed) OnValueChange();
}

std::optional<std::string> Medals::ToJson() const {
    Json record;
    record["playerName"] = playerName;
    record["country"] = countryCode;
    record["playerLvl"] = playerLvl;
    record["subscription"] = subscription;
    record["picturlurl"] = picturlurl;
    record["facebookID"] = facebookID;
    // A name typed on the device may hold bytes that are no UTF-8; they must not spoil the record.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Medals::UploadCallback(int status, const Json&) {
    // The server only confirms; a failed upload is sent again with the next change or run.
    if (status == 1) OnValueChange();
}

// Unlike a single string, the record's fields change before the server confirms. The views can
// point at temporaries, as they do from UpdateMedals, so they are copied here and not kept.
void Medals::Upload(std::string_view name, std::string_view level, std::string_view subscribed,
                    std::string_view picture) {
    playerName = name;
    countryCode = kCountry;
    playerLvl = level;
    subscription = subscribed;
    picturlurl = picture;
    facebookID.clear();
    Ref<Medals> self(this);
    Network::KeyJsonValueRequest::Instance().UploadJsonData(_userId, _key, *ToJson(),
                                                            [self](int status, const Json& data) {
                                                                if (self) self->UploadCallback(status, data);
                                                            });
}

void ServerData::UpdateMedals() const {
    if (!medals || !SecondManager::hasInited()) return;
    auto text = [](const auto& value) { return value ? value->Value() : std::string(); };
    medals->Upload(text(playerName), text(playerLevel), text(subscription), text(pictureUrl));
}

// Weekly scores.

Score::Score(std::string rankKey, std::string userId)
    : _rankKey(std::move(rankKey)),
      _date(ServeTimeUpdate::Date()),
      _key(std::move(userId)),
      _prefsKey_rankTag("Network_Score_" + _rankKey),
      _prefsKey_score("Network_Score_" + _key + _rankKey) {
    // The tag holds the week the stored score belongs to. A tag of "202501" in week "202502"
    // zeroes the score; a missing tag zeroes it too, but also asks the server for the week's
    // score.
    if (Preferences::HasKey(_prefsKey_rankTag)) {
        if (Preferences::GetString(_prefsKey_rankTag) == _date) {
            _score = Preferences::GetInt(_prefsKey_score, 0);
        } else {
            Reset();
        }
    } else {
        Reset();
        if (OnlineReady()) {
            Ref<Score> self(this);
            Network::ScoreRankRequest::Instance().GetUserScore_Server(
                _rankKey, RankType::week, _date, [self](int status, const Json& data) {
                    const std::optional<int> number = Low32(data);
                    if (!self || status != 1 || !number) return;
                    self->Confirm(*number);
                    // Kept equal to _score so that the fetched score doesn't look like an
                    // unconfirmed upload.
                    self->_scoreTmp = *number;
                });
        }
    }
    _scoreTmp = _score;
}

void Score::Reset() {
    _score = 0;
    Preferences::SetString(_prefsKey_rankTag, _date);
    Preferences::SetInt(_prefsKey_score, 0);
}

void Score::Confirm(int s) {
    if (s == _score) return;
    _score = s;
    Preferences::SetInt(_prefsKey_score, s);
    ServerManager::Instance().onScoreChange();
}

void Score::UploadScore(int s) {
    if (!OnlineReady()) return;
    // The week has to roll over before the comparison, or last week's high score could hold back a
    // lower first score of the new week.
    StartWeek(ServeTimeUpdate::Date());
    // After 500 was sent and confirmed, 400 is skipped and 600 goes out. While _score is below
    // _scoreTmp the test fails, so an unconfirmed upload doesn't block the next call.
    if (_scoreTmp >= s && _score >= _scoreTmp) return;
    _scoreTmp = s;
    Ref<Score> self(this);
    Network::ScoreRankRequest::Instance().UploadScoreExpire_Server(_rankKey, RankType::week, _date, s,
                                                                   [self](int status, const Json&) {
                                                                       if (self) self->UploadCallback(status);
                                                                   });
}

void Score::StartWeek(const std::string& week) {
    if (week == _date) return;
    Confirm(0);
    _scoreTmp = 0;
    _date = week;
    // Without this the next start would take the new week's score for an old one and zero it.
    Preferences::SetString(_prefsKey_rankTag, _date);
}

void Score::UploadCallback(int status) {
    if (status != 1) return;
    if (_scoreTmp != _score) Confirm(_scoreTmp);
    // A confirmed weekly score can move the player's rank and rivals, so both are looked up again;
    // the other board ends here.
    if (_rankKey != Constants::serverWeekRankTag) return;
    if (RankID* rank = ServerManager::Instance().RankID_Week()) rank->Fetch();
    PullRivalsIfLeading();
}

// _scoreTmp stays as it is: when s is below it, the next UploadScore sends whatever score it gets.
void Score::SynchroniseScore(int s) {
    if (SecondManager::hasInited()) Confirm(s);
}

// Weekly ranks.

RankID::RankID(std::string rankKey, std::string userId)
    : _rankKey(std::move(rankKey)),
      _date(ServeTimeUpdate::Date()),
      _key(std::move(userId)),
      _prefsKey_rankTag("Network_RankID_" + _rankKey),
      _prefsKey_rankID("Network_RankID_" + _key + _rankKey) {
    // -1 stands for no known rank. Only a missing tag asks the server here; after a change of week
    // the rank stays -1 until a later Fetch or SynchroniseRankID brings one.
    const bool known = Preferences::HasKey(_prefsKey_rankTag);
    if (known && Preferences::GetString(_prefsKey_rankTag) == _date) {
        _rankId = Preferences::GetInt(_prefsKey_rankID, -1);
        return;
    }
    _rankId = -1;
    Preferences::SetString(_prefsKey_rankTag, _date);
    Preferences::SetInt(_prefsKey_rankID, -1);
    if (!known) Fetch();
}

void RankID::Fetch() {
    if (!OnlineReady()) return;
    Ref<RankID> self(this);
    Network::ScoreRankRequest::Instance().GetUserRankIdx_Server(
        _rankKey, RankType::week, ServeTimeUpdate::Date(), [self](int status, const Json& data) {
            const std::optional<int> number = Low32(data);
            if (self && status == 1 && number) self->Set(*number);
        });
}

void RankID::Set(int r) {
    if (r == _rankId) return;
    _rankId = r;
    Preferences::SetInt(_prefsKey_rankID, r);
    ServerManager::Instance().onRankIDChange();
}

void RankID::StartWeek(const std::string& week) {
    if (week == _date) return;
    // The week is stored before Set tells the listeners, so they hear of -1 when the new tag is in
    // place.
    _date = week;
    Preferences::SetString(_prefsKey_rankTag, _date);
    Set(-1);
}

void RankID::SynchroniseRankID(int r) {
    if (SecondManager::hasInited()) Set(r);
}

// The facade.

PlayerName* ServerManager::GetPlayerNameValue() const {
    // Null before sign-in and until CreateValues reaches this value; the accessors below behave
    // the same.
    return currentServerData ? currentServerData->playerName.get() : nullptr;
}

PictureUrl* ServerManager::GetPictureUrl() const {
    return currentServerData ? currentServerData->pictureUrl.get() : nullptr;
}

Score* ServerManager::Score_Week() const {
    return currentServerData ? currentServerData->score_week.get() : nullptr;
}

Score* ServerManager::Score_Vip() const {
    return currentServerData ? currentServerData->score_vip.get() : nullptr;
}

RankID* ServerManager::RankID_Week() const {
    return currentServerData ? currentServerData->rankID_week.get() : nullptr;
}

void ServerManager::RequestUserInformation(PlatFormType, const std::string& userId) {
    // The clock is asked first because that call also remembers that a request is waiting; with
    // the tests swapped, an empty id would skip that.
    if (!ServeTimeUpdate::ChechCanRequestDatas() || userId.empty()) return;
    // A user seen before gets the values already built, without a second CreateValues.
    if (const auto found = serverDatas.find(userId); found != serverDatas.end()) {
        currentServerData = found->second.get();
        return;
    }
    currentServerData = serverDatas.emplace(userId, std::make_unique<ServerData>(userId)).first->second.get();
    RoutineHost::Instance()->StartRoutineHost(CreateValues(userId));
}

void ServerManager::UploadPlayerName(const std::string& name) {
    if (PlayerName* value = GetPlayerNameValue()) value->UploadKeyValue_Strict(name);
}

bool ServerManager::CanUploadPlayerName() const {
    return GetPlayerNameValue() && SecondManager::hasInited();
}

void ServerManager::UploadPlayerLevel(const std::string& text) {
    if (currentServerData && currentServerData->playerLevel)
        currentServerData->playerLevel->UploadKeyValue_Force(text);
}

void ServerManager::UploadScore(int score) {
    if (Score* value = Score_Week()) value->UploadScore(score);
}

void ServerManager::UploadScoreVip(int score) {
    if (Score* value = Score_Vip()) value->UploadScore(score);
}

void ServerManager::UpdateMedals() {
    if (currentServerData) currentServerData->UpdateMedals();
}

std::string ServerManager::GetPlayerName() const {
    const PlayerName* name = GetPlayerNameValue();
    return name ? name->Value() : kFallbackName;
}

// The default name is stored and sent untranslated, so each device can show it in its own
// language.
std::string ServerManager::DisplayName(const std::string& name) {
    return name == kDefaultName ? Strings::Get(LanguageKey::UI_POPUP_SETTING_DEFAULT_NAME) : name;
}

void ServerManager::SynchroniseScore(int score) {
    if (Score* value = Score_Week()) value->SynchroniseScore(score);
}

void ServerManager::SynchroniseRankID(int rank) {
    if (RankID* value = RankID_Week()) value->SynchroniseRankID(rank);
}

void ServerManager::StartWeek(const std::string& week) {
    if (!currentServerData) return;
    // A value CreateValues hasn't built yet is skipped; it reads the new week itself when it is
    // made.
    for (Score* value : {currentServerData->score_week.get(), currentServerData->score_vip.get()})
        if (value) value->StartWeek(week);
    for (RankID* value : {currentServerData->rankID_week.get(), currentServerData->rankID_vip.get()})
        if (value) value->StartWeek(week);
}

TopRunInfo& ServerManager::GetTopRunInfo(const std::string& userId) {
    // An empty id gets a fresh scratch entry on each call, so writes for it never reach the map
    // and are lost at the next such call. Another id is added if unknown.
    if (userId.empty()) {
        scratchInfo_ = TopRunInfo{};
        return scratchInfo_;
    }
    return allTopRunDatas[userId];
}

TopRun* ServerManager::GetGlobalTopRun(const std::string& userId) {
    const auto found = globalDatas.find(userId);
    return found == globalDatas.end() ? nullptr : &found->second;
}

TopRun& ServerManager::AddGlobalTopRun(const TopRun& topRun) {
    // try_emplace leaves a known entry untouched and returns it, so what the entry already holds
    // survives a new pull.
    return globalDatas.try_emplace(topRun.userId, topRun).first->second;
}

std::vector<TopRun*> ServerManager::AddGlobalTopRuns(const Json& board) {
    std::vector<TopRun*> runs;
    int position = 1;
    for (const auto& [userId, score] : board.items()) {
        const std::optional<int> value = BoardScore(score);
        // Skipped entries take no rank: scores 900, "x" and 700 give ranks 1 and 2.
        if (!value) continue;
        TopRun& entry = AddGlobalTopRun(TopRun{.userId = userId});
        entry.highestScore = *value;
        entry.rank = position++;
        // The list points into globalDatas, so it is good only while these entries stay there.
        runs.push_back(&entry);
    }
    return runs;
}

}  // namespace game
