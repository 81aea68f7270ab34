/*
 * Shows one of two background pictures according to a flag shared by all users, read at each show
 * and so set before it; hiding turns both off.
 */
#include "game/ui/shop_background_screen.h"

namespace game {
namespace {

struct BackgroundChoice {
    bool one = true;
};

}  // namespace

bool& ShopBackgroundScreen::one() {
    return Shared<BackgroundChoice>().one;
}

void ShopBackgroundScreen::Show() {
    UIBaseScreen::Show();
    if (background1) background1->SetActive(one());
    if (background2) background2->SetActive(!one());
}

void ShopBackgroundScreen::Hide() {
    if (background1) background1->SetActive(false);
    if (background2) background2->SetActive(false);
    UIBaseScreen::Hide();
}

}  // namespace game
