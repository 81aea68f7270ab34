// The settings popup: the player's picture and name, which a guest may change on the game server, the
// redeem code entry, the sound switch and, once the recording guide was accepted, the recording
// switch. The pre-share popup belongs with it.
#pragma once

#include <string>
#include <vector>

#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class Sprite;
class TextInput;
class TouchArea;
class UiTexture;
}  // namespace engine

namespace game {

class SettingsPopup : public UIBaseScreen {
public:
    static constexpr const char* kRecordGuideKey = "firstrequestphotowritepermit_pro";

    Ref<Label> titleLbl, nameLbl, redeemLbl, enterNameLbl, submitLbl, redeemCodeLbl, okLbl;
    Ref<UiTexture> headTexture;
    Ref<Label> playerNameLbl;
    std::vector<Ref<Sprite>> changeNameSprs;
    Ref<TouchArea> changeNameCollider;
    Ref<Node> changeNamePanel;
    Ref<TextInput> inputField;
    Ref<Label> inputLbl;
    Ref<Node> sendRecodePanel;
    Ref<TextInput> inputRecodeField;
    Ref<Node> redeemGo, soundGo, recordGo;
    std::string inputName;

    // Set by the pause screen while it is up.
    static bool& IsInPause();

    void Show() override;
    void RefreshPlayerNameUI();
    void RefreshHeadUI();
    void RefreshLabel();

    void OnChangeNameClick();
    void OnChangeNameCloseClick();
    void SubmitNameClick();
    void OnSendGiftClick();
    void CloseSendRecodePanel();
    void SendGiftRecode();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class UIPreBragPopupHelper : public UIBaseScreen {
public:
    Ref<Label> description;

    void BragClicked();
    void CloseClicked();
};

// "BragPopup": the player's best score, with the name and level that go with it, to show to friends.
class BragPopup : public UIBaseScreen {
public:
    Ref<Label> scoreLbl, nameLbl, levelLbl;

    void Show() override;
};

}  // namespace game
