// The next score to beat in a run: the player just above on the weekly board or, until the player has
// once passed the weakest built-in rival, the next built-in rival.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/online/server_manager.h"
#include "game/prelude.h"

namespace game {

class HighestScoreSystem : public Component {
public:
    static Ref<HighestScoreSystem> Instance() { return SceneInstance<HighestScoreSystem>(); }

    // Pulls the weekly board into the rival list, then its users' names and pictures.
    void Request();
    void Clear();
    void Add(const std::string& userId);

    // The first rival of a run; the next one at least minimumInterval above `score`; none at the end.
    const TopRun* Init();
    const TopRun* Next(int score);
    // At the end of a run with a new best: walks on to the highest rival that `score` beat.
    void End(int score);

    // Index 0 is the strongest.
    std::vector<TopRun> topRuns_AI;
    int minimumInterval = 100;
    // Never pulled, as opposed to pulled and empty.
    std::optional<std::vector<std::string>> topRunList;
    int rankId = 0;
    std::optional<TopRun> lastBeatenTopRun;
    bool isAI = true;

private:
    // The entry at rankId of the list in use, when there is one.
    const TopRun* At(int index) const;
    void TakeBoard(const Json& data);
};

}  // namespace game
