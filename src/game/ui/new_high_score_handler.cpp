/*
 * Fills the panel of a new best score from the profile, the rival system and the server data.
 * Awake hides the title and score and starts Present, which writes and reveals them. If a beaten
 * rival is recorded, Present then calls Fill for both rows and, after kSwapDelay, plays the swap
 * clip.
 */
#include "game/ui/new_high_score_handler.h"

#include "engine/animation/clip_player.h"
#include "engine/widgets/widgets.h"

#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/online/highest_score_system.h"
#include "game/online/image_manager.h"
#include "game/online/server_manager.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

constexpr const char* kNoName = "----";

// An empty picture also disables the texture, so a missing head leaves a gap instead of a blank
// quad.
void Show(const Ref<UiTexture>& texture, std::shared_ptr<Texture> picture) {
    if (!texture) return;
    texture->SetMainTexture(std::move(picture));
    texture->SetEnabled(texture->mainTexture() != nullptr);
}

}  // namespace

void NewHighScoreHandler::Awake() {
    if (_Title) _Title->SetAlpha(0);
    if (_highScoreLbl) _highScoreLbl->SetAlpha(0);
    StartRoutine(Present());
}

Routine NewHighScoreHandler::Present() {
    SetText(_Title, Strings::Get("BRAG_CELEBRATION_NEW_HIGHSCORE"));
    SetText(_highScoreLbl, std::to_string(PlayerInfo::Instance().highestScore()));
    if (_Title) _Title->SetAlpha(1);
    if (_highScoreLbl) _highScoreLbl->SetAlpha(1);
    if (upAnim) upAnim->node().SetActive(false);
    const Ref<HighestScoreSystem> rivals = HighestScoreSystem::Instance();
    // Fill dereferences lastBeatenTopRun without a check of its own, so this test has to stay
    // ahead of it.
    if (!rivals || !rivals->lastBeatenTopRun) co_return;
    Fill();
    co_await Seconds{kSwapDelay};
    // Without a clip player the rows stay as Fill left them.
    if (!upAnim) co_return;
    upAnim->node().SetActive(true);
    upAnim->Play(kSwapClip);
}

void NewHighScoreHandler::Fill() {
    const Ref<HighestScoreSystem> rivals = HighestScoreSystem::Instance();
    const TopRun& rival = *rivals->lastBeatenTopRun;
    ServerManager& server = ServerManager::Instance();
    const PlayerName* name = server.currentServerData ? server.currentServerData->playerName.get() : nullptr;
    SetText(_myRankLbl, std::to_string(rival.rank));
    SetText(_myNameLbl, name && !name->Value().empty() ? ServerManager::DisplayName(name->Value()) : kNoName);
    SetText(_myScoreLbl, std::to_string(PlayerInfo::Instance().highestScore()));
    const PictureUrl* picture = server.GetPictureUrl();
    Show(_myHeadTxt, picture ? picture->Image() : nullptr);
    // The player takes the rival's place and the rival drops one: for a stored rank of 7, the
    // player's row shows 7 and the rival's 8.
    SetText(_otherRankLbl, std::to_string(rival.rank + 1));
    SetText(_otherScoreLbl, std::to_string(rival.highestScore));
    if (rivals->isAI) {
        // For an AI rival, userId itself is displayed as the name, with no server lookup and no
        // picture.
        SetText(_otherNameLbl, rival.userId);
        Show(_otherHeadTxt, nullptr);
        return;
    }
    Show(_otherHeadTxt, nullptr);
    const TopRunInfo& info = server.GetTopRunInfo(rival.userId);
    SetText(_otherNameLbl, ServerManager::DisplayName(info.playerName));
    Show(_otherHeadTxt, ImageManager::Instance().GetTexture(info.pictureUrl));
}

}  // namespace game
