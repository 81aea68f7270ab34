/*
 * Pulls the weekly board, joins it with the players' profiles and hands the rows to the view
 * through hooks. Show() starts a pull, TakeBoard() stores the entries and asks for the profiles,
 * and TakeProfiles() merges those and starts the picture downloads. The replies report through
 * result and remainCount; Update() watches both, along with a countdown, and ends the pull by
 * filling the table and closing the popup. LookOf() and MyRankRow() turn the stored data into the
 * texts of a row.
 */
#include "game/online/rank_board.h"

#include <nlohmann/json.hpp>

#include "engine/host/http.h"
#include "game/core/player_info.h"
#include "game/core/real_time_tracker.h"
#include "game/core/strings.h"
#include "game/online/highest_score_system.h"
#include "game/online/image_manager.h"
#include "game/online/network.h"

namespace game {
namespace {

constexpr int kBoardSize = 1000;
constexpr float kPictureTimeout = 60;

// Starts one download a frame without waiting for it to end, so several may run side by side. The
// addresses are taken by value because the routine outlives the call that started it.
Routine DownloadPictures(std::vector<std::string> urls, Ref<GlobalScrollView> list) {
    for (std::size_t i = 0; i < urls.size(); ++i) {
        auto downloader = std::make_shared<ImageDownloader>(
            urls[i],
            [list](bool success, const ImageDownloader& done) {
                // The list may be gone when a picture arrives, so the reference is tested then.
                // The hook gets the address's place in urls, counted from 0.
                if (success && list && list->hooks.pictureArrived) list->hooks.pictureArrived(done.cookie);
            },
            kPictureTimeout, static_cast<int>(i));
        Network::NetworkRequest::Instance()->StartRoutine(ImageDownloader::Download(downloader));
        co_await NextFrame{};
    }
}

// A missing, null or numeric value leaves the field as it was, so a partial record does not wipe
// what is already known.
void Text(const Json& record, const char* name, std::string& field) {
    if (record.contains(name) && record[name].is_string()) field = record[name].get<std::string>();
}

}  // namespace

void GlobalScrollView::Show() {
    if (isShow) return;
    isShow = true;
    // The interval runs from the start of the last pull, not from its reply. Only a successful
    // pull is reused; after a failure the next opening asks again.
    if (pulledOnce_ && result == PullListResult::Success &&
        RealTimeTracker::time() - pullListTime <= Constants::pullInterval) {
        FillTable();
        return;
    }
    // remainCount is -1 until the board is in, 1 while the profiles are awaited and 0 when the
    // pull is complete. It and result have to be reset before Update() runs, or values left from
    // the last pull could end this one straight away.
    result = PullListResult::None;
    remainCount = -1;
    time = Constants::pullingDuration;
    pullListTime = RealTimeTracker::time();
    pulledOnce_ = true;
    if (hooks.showLoadingPopup) hooks.showLoadingPopup();
    SetEnabled(true);
    Ref<GlobalScrollView> self(this);
    Network::ScoreRankRequest::Instance().GetRankList_Server(
        Constants::serverWeekRankTag, Network::RankType::week, ServeTimeUpdate::Date(), kBoardSize,
        Network::RankOrder::Desc, [self](int status, const Json& data) {
            if (self) self->TakeBoard(status, data);
        });
}

void GlobalScrollView::TakeBoard(int status, const Json& data) {
    auto fail = [this](PullListResult why) {
        result = why;
        if (isShow && hooks.slideIn) hooks.slideIn(why);
    };
    if (status == 0) return fail(PullListResult::NoData);
    if (status != 1) return fail(PullListResult::NetError);
    if (!data.is_object()) {
        Log::Warning("The weekly board is no object");
        return fail(PullListResult::NoData);
    }
    // Cleared only once a usable board is here, so a failed pull leaves the earlier entries in
    // place.
    topRunList.clear();
    const Ref<HighestScoreSystem> rivals = HighestScoreSystem::Instance();
    if (rivals) rivals->Clear();
    ServerManager& server = ServerManager::Instance();
    const std::string own = SecondManager::userId();
    std::vector<std::string> ids;
    for (TopRun* entry : server.AddGlobalTopRuns(data)) {
        topRunList.push_back(entry);
        ids.push_back(entry->userId);
        if (rivals) rivals->Add(entry->userId);
        if (entry->userId == own) {
            server.SynchroniseScore(entry->highestScore);
            server.SynchroniseRankID(entry->rank);
        }
    }
    // An empty board is complete as it stands; left waiting for profiles it never asks for, the pull
    // would hold the loading popup over the empty rows until it gave up.
    if (ids.empty()) {
        remainCount = 0;
        return;
    }
    remainCount = 1;
    Ref<GlobalScrollView> self(this);
    Network::KeyJsonValueRequest::Instance().GetAllJsonData(Join(ids, ","), Constants::rankInfo,
                                                            [self](int replyStatus, const Json& profiles) {
                                                                if (self)
                                                                    self->TakeProfiles(replyStatus, profiles);
                                                            });
}

void GlobalScrollView::TakeProfiles(int status, const Json& data) {
    if (status != 1 || !data.is_object()) {
        result = PullListResult::NoData;
        return;
    }
    ServerManager& server = ServerManager::Instance();
    const std::string own = SecondManager::userId();
    std::vector<std::string> downloads;
    for (const TopRun* entry : topRunList) {
        if (!data.contains(entry->userId)) continue;
        const Json& record = data[entry->userId];
        // Neither a record nor false: that row keeps what it had.
        if (!record.is_object()) continue;
        TopRunInfo& info = server.GetTopRunInfo(entry->userId);
        Text(record, "playerName", info.playerName);
        Text(record, "country", info.countryCode);
        Text(record, "playerLvl", info.playerLevel);
        Text(record, "subscription", info.isVip);
        Text(record, "picturlurl", info.pictureUrl);
        // The player's own level and subscription come from this device, over whatever the stored
        // record says.
        if (entry->userId == own) {
            info.playerLevel = std::to_string(PlayerInfo::Instance().amountOfLevel());
            info.isVip = PlayerInfo::Instance().hasSubscribed() ? "yes" : "no";
        }
        if (!ImageManager::Instance().ContainsKey(info.pictureUrl)) downloads.push_back(info.pictureUrl);
    }
    if (!downloads.empty()) {
        Network::NetworkRequest::Instance()->StartRoutine(
            DownloadPictures(std::move(downloads), Ref<GlobalScrollView>(this)));
    }
    // Pictures are not counted: the table is filled without waiting for them, and they report
    // later through pictureArrived.
    --remainCount;
}

void GlobalScrollView::Update() {
    // A settled result is handled on the next update: the popup closes and the component switches
    // itself off until Show() enables it again.
    if (result != PullListResult::None) {
        if (hooks.closeLoadingPopup) hooks.closeLoadingPopup();
        SetEnabled(false);
        return;
    }
    // The completion test comes after the subtraction, so with 0.01 seconds left and a frame of
    // 0.02 a finished pull still succeeds. The countdown also ends pulls whose reply never comes,
    // as when the rank list request is not sent.
    if (time > 0) {
        time -= Time::Delta();
        if (remainCount == 0) {
            result = PullListResult::Success;
            if (isShow && hooks.slideIn) hooks.slideIn(PullListResult::Success);
            FillTable();
        }
    } else {
        result = PullListResult::TimeOut;
    }
}

void GlobalScrollView::FillTable() {
    if (topRunList.empty() || !hooks.fillTable) return;
    const std::size_t n = std::min<std::size_t>(Constants::topIndex_global, topRunList.size());
    hooks.fillTable(
        std::vector<const TopRun*>(topRunList.begin(), topRunList.begin() + static_cast<long>(n)));
}

RankCellLook LookOf(const TopRun& entry) {
    static constexpr const char* kMedals[] = {"Rank_icon_place_first", "Rank_icon_place_second",
                                              "Rank_icon_place_third"};
    const TopRunInfo& info = ServerManager::Instance().GetTopRunInfo(entry);
    // The lower bound also guards the medal index, which is rank - 1. Rank 3 takes the third
    // medal; rank 4 shows "4" with fillSpr set, rank 5 shows "5" without it, and a rank of 0 is
    // printed as text.
    RankCellLook look{.top = entry.rank >= 1 && entry.rank < 4,
                      .name = ServerManager::DisplayName(info.playerName),
                      .score = std::to_string(entry.highestScore),
                      .level = Format(Strings::Get("RANK_SCREEN_LV_LABEL"), info.playerLevel),
                      .pictureUrl = info.pictureUrl};
    if (look.top) {
        look.medalSprite = kMedals[entry.rank - 1];
    } else {
        look.rankText = std::to_string(entry.rank);
        look.fillSpr = entry.rank % 2 == 0;
    }
    return look;
}

MyRankLook MyRankRow() {
    ServerManager& server = ServerManager::Instance();
    const PlayerInfo& player = PlayerInfo::Instance();
    MyRankLook look;
    if (const PlayerName* name = server.GetPlayerNameValue())
        look.name = ServerManager::DisplayName(name->Value());
    look.canChangeName = server.CanUploadPlayerName();
    look.level = Format(Strings::Get("RANK_SCREEN_LV_LABEL"), player.amountOfLevel());
    look.score = server.Score_Week() ? std::to_string(server.Score_Week()->score()) : "0";
    const RankID* rank = server.RankID_Week();
    // No record and a rank of -1 both show "--", while a missing score shows as "0".
    look.rank = rank && rank->rankID() != -1 ? std::to_string(rank->rankID()) : "--";
    look.vip = player.hasSubscribed();
    return look;
}

}  // namespace game
