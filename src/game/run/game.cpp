#include "game/run/game.h"

#include "game/powerups/character_attachment_collection.h"

namespace game {

Game::Game() = default;
Game::~Game() = default;

void Game::Awake() {}

void Game::Start() {}

void Game::Update() {}

}  // namespace game
