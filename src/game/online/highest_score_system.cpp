/*
 * Chooses the rival score a player chases during a run, from the weekly board or a built-in list.
 * Request pulls the board, and TakeBoard keeps just the user ids in board order and then asks for
 * names and pictures; the runs themselves stay with ServerManager. In a run, Init picks the list
 * and the starting rank, Next walks rankId down towards 0, the strongest, and End carries on from
 * there. These three share rankId, isAI and lastBeatenTopRun, so Init has to come first.
 */
#include "game/online/highest_score_system.h"

#include <nlohmann/json.hpp>

#include "game/core/player_info.h"
#include "game/online/image_manager.h"
#include "game/online/network.h"

namespace game {
namespace {

constexpr int kBoardSize = 1000;
constexpr float kPictureTimeout = 60;

// Starts one download per frame without waiting for the one before, so several may overlap. No
// callback is given: a good picture reaches the game through ImageManager::Add. The list is taken
// by value because the routine outlives its caller's frame.
Routine DownloadPictures(std::vector<std::string> urls) {
    for (std::string& url : urls) {
        auto downloader = std::make_shared<ImageDownloader>(std::move(url), nullptr, kPictureTimeout);
        Network::NetworkRequest::Instance()->StartRoutine(ImageDownloader::Download(downloader));
        co_await NextFrame{};
    }
}

}  // namespace

void HighestScoreSystem::Request() {
    Ref<HighestScoreSystem> self(this);
    Network::ScoreRankRequest::Instance().GetRankList_Server(
        Constants::serverWeekRankTag, Network::RankType::week, ServeTimeUpdate::Date(), kBoardSize,
        Network::RankOrder::Desc, [self](int status, const Json& data) {
            // The component may be gone when the reply comes, hence the test of self. A status
            // other than 1 keeps the earlier list.
            if (self && status == 1) self->TakeBoard(data);
        });
}

void HighestScoreSystem::TakeBoard(const Json& data) {
    if (!data.is_object()) {
        Log::Warning("The weekly board is no object");
        return;
    }
    // Done after the shape check, so a malformed board does not wipe the earlier list.
    Clear();
    const std::string own = SecondManager::userId();
    std::vector<std::string> others;
    for (const TopRun* entry : ServerManager::Instance().AddGlobalTopRuns(data)) {
        Add(entry->userId);
        // The player's own id stays in the list, where Init looks for it, but is left out of the
        // lookups.
        if (entry->userId != own) others.push_back(entry->userId);
    }
    if (others.empty()) return;
    const std::string ids = Join(others, ",");
    for (const char* key : {Constants::playerNameKey, Constants::pictureUrlKey}) {
        const bool isName = std::string_view(key) == Constants::playerNameKey;
        Ref<HighestScoreSystem> self(this);
        Network::StringKeyValueRequest::Instance().GetStringData(
            ids, key, [self, isName](int status, const Json& values) {
                // The list may have been cleared or refilled since the request. The values are
                // matched against the ids it holds now, not those asked for.
                if (!self || status != 1 || !values.is_object() || !self->topRunList) return;
                std::vector<std::string> pictures;
                for (const std::string& id : *self->topRunList) {
                    if (!values.contains(id) || !values[id].is_string()) continue;
                    TopRunInfo& info = ServerManager::Instance().GetTopRunInfo(id);
                    (isName ? info.playerName : info.pictureUrl) = values[id].get<std::string>();
                    if (!isName && !ImageManager::Instance().ContainsKey(info.pictureUrl)) {
                        pictures.push_back(info.pictureUrl);
                    }
                }
                if (!pictures.empty()) self->StartRoutine(DownloadPictures(std::move(pictures)));
            });
    }
}

void HighestScoreSystem::Clear() {
    topRunList.emplace();
}

void HighestScoreSystem::Add(const std::string& userId) {
    if (userId.empty()) return;
    if (!topRunList) topRunList.emplace();
    topRunList->push_back(userId);
}

// Returns null for an index outside the list in use, which is how the walks notice its end.
const TopRun* HighestScoreSystem::At(int index) const {
    if (index < 0) return nullptr;
    if (isAI) return index < static_cast<int>(topRuns_AI.size()) ? &topRuns_AI[index] : nullptr;
    if (!topRunList || index >= static_cast<int>(topRunList->size())) return nullptr;
    return ServerManager::Instance().GetGlobalTopRun((*topRunList)[index]);
}

const TopRun* HighestScoreSystem::Init() {
    if (topRunList && PlayerInfo::Instance().transcendByLeadborad()) {
        isAI = false;
        const auto own = std::ranges::find(*topRunList, SecondManager::userId());
        // A player at index 4 starts against index 3. One who is not on the board makes find
        // return the end, so the start is the last and weakest entry. The board's leader gets -1,
        // and At returns null.
        rankId = static_cast<int>(own - topRunList->begin()) - 1;
        return At(rankId);
    }
    isAI = true;
    rankId = static_cast<int>(topRuns_AI.size()) - 1;
    return At(rankId);
}

// Steps first and looks afterwards, so the rival at the current rankId counts as dealt with. With
// score 500 and an interval of 100, a rival at 450 is noted as beaten, one at 550 is passed over
// and one at 600 is returned.
const TopRun* HighestScoreSystem::Next(int score) {
    while (true) {
        --rankId;
        if (rankId < 0) return nullptr;
        // Reaching the second to last built-in rival means the weakest is behind: with 10 rivals,
        // that is rankId 8. From then on Init may choose the board.
        if (isAI && rankId <= static_cast<int>(topRuns_AI.size()) - 2) {
            PlayerInfo::Instance().SetTranscendByLeadborad(true);
        }
        const TopRun* candidate = At(rankId);
        // A later pull may have shortened the list under a running walk.
        if (!candidate) return nullptr;
        if (candidate->highestScore < score) lastBeatenTopRun = *candidate;
        if (candidate->highestScore >= score + minimumInterval) return candidate;
    }
}

// Does nothing when no rival has been noted as beaten. It moves rankId further, so another walk
// needs a new Init.
void HighestScoreSystem::End(int score) {
    if (!lastBeatenTopRun) return;
    std::optional<TopRun> c = lastBeatenTopRun;
    while (c && c->highestScore < score) {
        lastBeatenTopRun = c;
        --rankId;
        if (rankId < 0) break;
        const TopRun* next = At(rankId);
        // Copied, because At returns a pointer into a list owned elsewhere or by this component; a
        // missing entry becomes an empty optional and ends the loop.
        c = next ? std::optional<TopRun>(*next) : std::nullopt;
    }
}

}  // namespace game
