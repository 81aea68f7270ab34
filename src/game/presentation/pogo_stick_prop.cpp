/*
 * Works the stick's visibility out afresh in each LateUpdate, so no event has to hide it when the
 * power-up, the run or the character parent goes away.
 */
#include "game/presentation/pogo_stick_prop.h"

#include "game/powerups/spring_jump.h"
#include "game/run/character.h"
#include "game/run/game.h"

namespace game {

void PogoStickProp::LateUpdate() {
    if (!stick) return;
    const Ref<SpringJump> pogo = SpringJump::Instance();
    const Ref<Game> game = Game::Instance();
    const bool riding =
        pogo && pogo->isActive && game && game->IsInGame.Value() && node().GetInParent<Character>();
    // The renderer is touched only when the answer changes.
    if (stick->Enabled() != riding) stick->SetEnabled(riding);
}

}  // namespace game
