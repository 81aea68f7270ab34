/*
 * Fills and runs the settings popup, the pre-share popup and the brag popup. Showing the settings
 * popup draws its name, labels and picture in full; while it is enabled, the server manager's name
 * and picture events redraw just the part that changed. Its two entry panels follow one path: a
 * click opens the panel with an empty field, and submitting closes it and hands the typed text to
 * ServerManager or RecodeManager. The two smaller popups work through the screen controller and
 * the player's saved figures.
 */
#include "game/ui/popups/settings_popup.h"

#include "engine/host/preferences.h"
#include "engine/text/text.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/ui_texture.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/online/brenn_app.h"
#include "game/online/server_manager.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

// Reached through Shared and not kept in a popup, so the pause screen can set the flag without
// holding a SettingsPopup.
struct SettingsFlags {
    bool isInPause = false;
};

void CloseTop() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->ClosePopup();
}

}  // namespace

bool& SettingsPopup::IsInPause() {
    return Shared<SettingsFlags>().isInPause;
}

void SettingsPopup::OnEnable() {
    // Both subscriptions are keyed by `this` and must be matched in OnDisable, or a name change
    // would call into a popup that is no longer in use.
    ServerManager& server = ServerManager::Instance();
    server.onPlayerNameChange.Subscribe(this, &SettingsPopup::RefreshPlayerNameUI);
    server.onPictureURLChange.Subscribe(this, &SettingsPopup::RefreshHeadUI);
}

void SettingsPopup::OnDisable() {
    ServerManager& server = ServerManager::Instance();
    server.onPlayerNameChange.Unsubscribe(this);
    server.onPictureURLChange.Unsubscribe(this);
}

// The redeem entry sits outside `redeemGo`, which stays hidden, so that codes can be entered.
void SettingsPopup::Show() {
    UIBaseScreen::Show();
    RefreshPlayerNameUI();
    RefreshLabel();
    RefreshHeadUI();
    const bool recording = Preferences::HasKey(kRecordGuideKey);
    SetActive(recordGo, recording);
    SetActive(redeemGo, false);
    // Alone, the sound switch takes the middle of its well; beside the recording one, its own half.
    if (soundGo && recordGo) {
        Vec3 at = soundGo->LocalPosition();
        // With the recording switch at x = 120 the sound switch goes to -120; with no recording
        // switch shown it goes to 0. Only x changes, so the height set in the layout stays.
        at.x = recording ? -recordGo->LocalPosition().x : 0;
        soundGo->SetLocalPosition(at);
    }
}

void SettingsPopup::RefreshLabel() {
    SetText(titleLbl, Strings::Get(LanguageKey::UI_POPUP_SETTING_TITLE));
    SetText(redeemLbl, Strings::Get(LanguageKey::UI_POPUP_SETTING_REDEEM));
    SetText(enterNameLbl, Strings::Get(LanguageKey::UI_POPUP_SETTING_INPUT_NAME_TITLE));
    SetText(submitLbl, Strings::Get(LanguageKey::UI_POPUP_SETTING_INPUT_NAME_SUBMIT));
    SetText(redeemCodeLbl, Strings::Get(LanguageKey::UI_POPUP_SETTING_INPUT_REDEEM_TITLE));
    SetText(okLbl, Strings::Get(LanguageKey::UI_POPUP_SETTING_INPUT_REDEEM_OK));
}

void SettingsPopup::RefreshPlayerNameUI() {
    ServerManager& server = ServerManager::Instance();
    if (const PlayerName* name = server.GetPlayerNameValue())
        SetText(playerNameLbl, ServerManager::DisplayName(name->Value()));
    // One test drives both the colour and the touch area, so a cyan button is also one that takes
    // no touches.
    const bool changeable = server.CanUploadPlayerName();
    for (const Ref<Sprite>& sprite : changeNameSprs)
        if (sprite) sprite->color = changeable ? kWhite : kCyan;
    if (changeNameCollider) changeNameCollider->SetEnabled(changeable);
}

void SettingsPopup::RefreshHeadUI() {
    // Until there is a picture, the texture already on the widget stays.
    if (const PictureUrl* picture = ServerManager::Instance().GetPictureUrl(); picture && headTexture)
        headTexture->SetMainTexture(picture->Image());
}

void SettingsPopup::OnChangeNameClick() {
    SetActive(changeNamePanel, true);
    if (const PlayerName* name = ServerManager::Instance().GetPlayerNameValue())
        SetText(inputLbl, ServerManager::DisplayName(name->Value()));
    // The field starts empty, so submitting without typing stops at the empty test in
    // SubmitNameClick and uploads nothing.
    if (inputField) inputField->SetValue("");
}

void SettingsPopup::OnChangeNameCloseClick() {
    SetActive(changeNamePanel, false);
}

void SettingsPopup::SubmitNameClick() {
    SetActive(changeNamePanel, false);
    // Trimmed before the empty test, so a name of blanks alone counts as no name. The panel is
    // closed by then, which makes an empty submit the same as closing it.
    inputName = inputField ? std::string(Trim(inputField->value())) : std::string();
    if (inputName.empty()) return;
    ServerManager::Instance().UploadPlayerName(inputName);
}

void SettingsPopup::OnSendGiftClick() {
    SetActive(sendRecodePanel, true);
    if (inputRecodeField) inputRecodeField->SetValue("");
}

void SettingsPopup::CloseSendRecodePanel() {
    SetActive(sendRecodePanel, false);
}

// Sent as typed, even empty: the app server's answer decides the message.
void SettingsPopup::SendGiftRecode() {
    SetActive(sendRecodePanel, false);
    RecodeManager::Instance().SendRecode(inputRecodeField ? inputRecodeField->value() : std::string());
}

// The brag comes at once, over whatever the pre-share popup was opened over: queued behind that, it
// would wait unseen until the player closed it too.
void UIPreBragPopupHelper::BragClicked() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->PushPopup("BragPopup");
        // Closed by its own name, because BragPopup has just been pushed over it.
        screens->CloseOwnPopup(screenName);
    }
}

void UIPreBragPopupHelper::CloseClicked() {
    CloseTop();
}

void BragPopup::Show() {
    UIBaseScreen::Show();
    const PlayerInfo& player = PlayerInfo::Instance();
    SetText(scoreLbl, std::to_string(player.highestScore()));
    // Without a name value the label keeps the text it had.
    if (const PlayerName* name = ServerManager::Instance().GetPlayerNameValue())
        SetText(nameLbl, ServerManager::DisplayName(name->Value()));
    SetText(levelLbl, Format(Strings::Get(LanguageKey::RANK_SCREEN_LV_LABEL), player.amountOfLevel()));
}

}  // namespace game
