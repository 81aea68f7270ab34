// The interface: the root that holds the screen controller, its anchors and the banners, and the
// screen and popup templates, registered under the paths the controller loads them by.
#pragma once

#include "content/prelude.h"

namespace game {
class CheckRewardVideo;
}

namespace content {

// Draw depths of what the anchors hold; a pushed popup is lifted further by the controller.
namespace depth {
inline constexpr int Background = 0;
inline constexpr int Screen = 10;
inline constexpr int Popup = 30;
inline constexpr int Banner = 80;
inline constexpr int Tutorial = 90;
}  // namespace depth

// The interface root: camera, controller, anchors, banners and the one-line message.
Node& BuildInterface(bool loadMenuOnStart);

void RegisterScreens(Resources& resources);
// Each family of screens and popups registers its own templates.
void RegisterShopScreens(Resources& resources);    // shop, upgrades, missions, achievements
void RegisterRewardPopups(Resources& resources);   // celebration, level-up, player level, reward
void RegisterChestPopups(Resources& resources);    // chests, wheel, chest preview
void RegisterOfferPopups(Resources& resources);    // trial, daily, online, videos, system, purchase
void RegisterRankScreens(Resources& resources);    // weekly board, rival, new high score

void BuildNotebookPanel(Node& root);
void BuildTutorialPanel(Node& root);
void BuildFriendsScreen(Node& root);
void BuildBragPopup(Node& root);
void BuildCharacterScreen(Node& root);
void BuildHelmScreen(Node& root);
void BuildHelmetPopup(Node& root);
void BuildFrontUI(Node& root);
void BuildIngameUI(Node& root);
void BuildPauseUI(Node& root);
void BuildSaveMePopup(Node& root);
void BuildGameoverUI(Node& root);
void BuildConfirmPopup(Node& root);
void BuildCoinbox(Node& root);

// A video button: its usable, waiting and offline looks, fill and attention tween, and a badge for
// the uses left when asked.
game::CheckRewardVideo& AddVideoButton(Node& parent, const std::string& name, const std::string& text,
                                       Vec2 size, Vec3 at = {}, bool withBadge = false);
void BuildVideoLoadingPopup(Node& root);
// The shop's free-coins-or-gems panel, for the shop to place.
void BuildShopFreeRewardPanel(Node& parent);
// The in-run record panel with its marker and its intro, guide and settings dialogs, for the in-run
// screen to place.
void BuildRecordPanel(Node& parent);

}  // namespace content
