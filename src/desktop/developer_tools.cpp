#include "desktop/developer_tools.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "game/presentation/animation_helpers.h"
#include "game/run/game.h"
#include "game/ui/layout_widgets.h"

namespace desktop {
namespace {

using namespace engine;

// Waits for the runner's figure, which the station builds a second or so into the launch.
class DeveloperTools : public Component {
protected:
    void Update() override {
        const Ref<game::Game> game = game::Game::Instance();
        if (!game || !game->characterAnimation) return;
        ClipPlayer& player = *game->characterAnimation;
        game::TestAnimation& panel = player.node().Add<game::TestAnimation>();
        for (const Ref<ClipState>& state : player.States())
            if (state->GetClip()) panel.Animations.push_back(state->GetClip());
        SetEnabled(false);
    }
};

}  // namespace

void AttachDeveloperTools() {
    Node& tools = Node::Create("Developer Tools");
    tools.Add<game::FPS>();
    tools.Add<DeveloperTools>();
}

}  // namespace desktop
