/*
 * Mirrors the player's profile in the top bar: each change event leads to a handler that reads the
 * current value from PlayerInfo and writes it to its widget. The subscriptions last only while the
 * component is enabled, so OnEnable also calls the handlers itself to catch up. Widgets that are
 * not set are skipped.
 */
#include "game/ui/main_screen_top_ui.h"

#include "engine/widgets/label.h"
#include "engine/widgets/ui_texture.h"
#include "game/core/player_info.h"
#include "game/economy/level_exp_manager.h"
#include "game/online/server_manager.h"
#include "game/ui/kit_widgets.h"

namespace game {

// Both numbers are printed as floats, so they follow the same format; above 16,777,216 a float no
// longer holds every whole number.
std::string MainScreenTopUI::ExpText(int experience, float needed) {
    return fmt::format("{}/{}", static_cast<float>(experience), needed);
}

void MainScreenTopUI::Awake() {
    if (coinAdd) coinAdd->SetActive(false);
    if (keyAdd) keyAdd->SetActive(false);
    RefreshHeadUI();
}

void MainScreenTopUI::OnEnable() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.onCoinsChanged.Subscribe(this, &MainScreenTopUI::OnCoinsChanged);
    player.onKeysChanged.Subscribe(this, &MainScreenTopUI::OnKeysChanged);
    player.onLevelChanged.Subscribe(this, &MainScreenTopUI::OnLevelChanged);
    player.onExpChanged.Subscribe(this, &MainScreenTopUI::OnExpChanged);
    // Changes made while the bar was disabled sent it nothing, so every value is read once now.
    OnCoinsChanged();
    OnKeysChanged();
    OnLevelChanged();
    OnExpChanged();
    RefreshHeadUI();
    ServerManager& server = ServerManager::Instance();
    server.onPictureURLChange.Unsubscribe(this);
    server.onPictureURLChange.Subscribe(this, &MainScreenTopUI::RefreshHeadUI);
}

// Must mirror OnEnable, or the profile and the server would go on calling a disabled bar.
void MainScreenTopUI::OnDisable() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.onCoinsChanged.Unsubscribe(this);
    player.onKeysChanged.Unsubscribe(this);
    player.onLevelChanged.Unsubscribe(this);
    player.onExpChanged.Unsubscribe(this);
    ServerManager::Instance().onPictureURLChange.Unsubscribe(this);
}

void MainScreenTopUI::RefreshHeadUI() {
    if (const PictureUrl* picture = ServerManager::Instance().GetPictureUrl(); picture && headTexture)
        headTexture->SetMainTexture(picture->Image());
}

void MainScreenTopUI::OnCoinsChanged() {
    if (coinAmountLabel) coinAmountLabel->SetText(std::to_string(PlayerInfo::Instance().amountOfCoins()));
}

void MainScreenTopUI::OnKeysChanged() {
    if (keyAmountLabel) keyAmountLabel->SetText(std::to_string(PlayerInfo::Instance().amountOfKeys()));
}

void MainScreenTopUI::OnLevelChanged() {
    if (levelAmountLabel)
        levelAmountLabel->SetText("LV. " + std::to_string(PlayerInfo::Instance().amountOfLevel()));
    // The experience needed depends on the level, so the text and the bar are out of date as soon
    // as the level changes.
    OnExpChanged();
}

void MainScreenTopUI::OnExpChanged() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const float needed = static_cast<float>(LevelExpManager::ExpToPass(player.amountOfLevel()));
    if (expAmountLabel) expAmountLabel->SetText(ExpText(player.amountOfExp(), needed));
    // The bar takes a fraction: 3 of 8 gives 0.375. A need of 0 shows an empty bar instead of
    // dividing by zero.
    if (expSlider) expSlider->SetValue(needed > 0 ? static_cast<float>(player.amountOfExp()) / needed : 0);
}

}  // namespace game
