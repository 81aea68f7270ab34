// The weekly board list's rules: pulling the board and its users' profiles, keeping the pull for a
// minute, giving up after 30 seconds, and what the rows and the player's own row show. The screen
// hands in its widgets' actions through the hooks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/online/server_manager.h"
#include "game/prelude.h"

namespace game {

enum class PullListResult {
    NetError = 0,
    NoData = 1,
    DataError = 2,
    ServerError = 3,
    Success = 4,
    TimeOut = 5,
    None = 6
};

class GlobalScrollView : public Component {
public:
    struct Hooks {
        std::function<void()> showLoadingPopup;
        // Closes "RankLoadingPopup" if it is still up, and no other popup.
        std::function<void()> closeLoadingPopup;
        // NetError, NoData or Success; only while the list is shown.
        std::function<void(PullListResult)> slideIn;
        // At most 100 rows, in board order.
        std::function<void(const std::vector<const TopRun*>& rows)> fillTable;
        // The picture of download `cookie` arrived.
        std::function<void(int cookie)> pictureArrived;
    };

    void Show();
    void Hide() { isShow = false; }

    Hooks hooks;
    PullListResult result = PullListResult::None;
    float pullListTime = 0;
    std::vector<const TopRun*> topRunList;
    bool isShow = false;
    int remainCount = -1;
    float time = 0;

private:
    // A pull that started before the list woke keeps its update.
    void Awake() override {
        if (!pulledOnce_) SetEnabled(false);
    }
    void Update() override;
    void TakeBoard(int status, const Json& data);
    void TakeProfiles(int status, const Json& data);
    void FillTable();
    bool pulledOnce_ = false;
};

// What one row shows (a row of rank 1 to 3 uses the top widgets).
struct RankCellLook {
    bool top = false;
    std::string medalSprite;  // Empty below the third place.
    std::string rankText;     // Empty on the top rows.
    bool fillSpr = false;     // Even ranks below the top three.
    std::string name, score, level;
    std::string pictureUrl;
};
RankCellLook LookOf(const TopRun& entry);

// What the player's own row shows.
struct MyRankLook {
    std::string name;  // Empty before the synced name exists.
    bool canChangeName = false;
    std::string level, score, rank;
    bool vip = false;
};
MyRankLook MyRankRow();

}  // namespace game
