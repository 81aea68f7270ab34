// The settings popup with its name and redeem panels, the pre-share popup, the rating popup's three
// pages and the redeem popup.
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/online/server_manager.h"
#include "game/platform/record_help.h"
#include "game/ui/popups/rating_popup.h"
#include "game/ui/popups/settings_popup.h"
#include "game/ui/ui_buttons.h"

namespace content {
namespace {

// Gives the caller the parts of a switch that it still has to connect. The members are references,
// so a Switch must not outlive its nodes. Inside these templates Button means the template
// argument and hides the engine's class of that name.
template <class Button>
struct Switch {
    Node& node;
    Button& button;
    Label& caption;
};

// A setting's switch: its caption above, and a green button to turn it off where a blue one turns
// it on, in one place; the switch shows one of the two.
template <class Button>
Switch<Button> AddSwitch(Node& parent, const std::string& name, float x) {
    // The component type has to offer on, off, onLbl, offLbl, ClickON and ClickOFF. Both buttons
    // lie on the same spot and both are left active here, so hiding one of them is up to the
    // component.
    Node& node = parent.AddChild(name, {x, 0, 0});
    Button& button = node.Add<Button>();
    Label& caption = style::AddText(node, "", {250, 44}, 28, {0, 48, 0});
    style::KitButton on =
        style::AddButton(node, name + "On", style::ButtonColor::Green, " ", {200, 88}, {0, -22, 0});
    button.on = *on.node;
    button.onLbl = *on.label;
    on.button->onClick.Subscribe(&button, &Button::ClickOFF);
    style::KitButton off =
        style::AddButton(node, name + "Off", style::ButtonColor::Blue, " ", {200, 88}, {0, -22, 0});
    button.off = *off.node;
    button.offLbl = *off.label;
    off.button->onClick.Subscribe(&button, &Button::ClickON);
    return {node, button, caption};
}

constexpr Vec2 kFieldSize{440, 80};
// The settings' rows of buttons, under the switches.
constexpr Vec2 kRowSize{540, 92};
// Rows are 92 high at a pitch of 106, which leaves 14 between them. The four rows lie at -44,
// -150, -256 and -362, and the last one ends at -408, so a fifth row would need a taller panel.
constexpr float kFirstRowY = -44, kRowPitch = 106;
// Gives -270 + 58 = -212, so an icon 56 wide covers -240 to -184 and stays 30 inside the row's
// left edge.
constexpr float kRowIconSize = 56, kRowIconX = -kRowSize.x / 2 + 58;
// What an empty field shows: spaced bullets, which stay round dots at the fields' type size where
// full stops shrink to specks of a pixel or two.
constexpr const char* kFieldHint = "\u2022 \u2022 \u2022";

// A small panel over the popup, hidden until asked for, with a title, a text field and its buttons.
Node& AddInputPanel(Node& parent, const std::string& name, const std::string& fieldName, Ref<Label>& title,
                    Ref<TextInput>& field, int characterLimit) {
    // Returns the inner frame, where the caller goes on to put its buttons. The outer panel, which
    // is the node to show and hide, is then reached through the frame's Parent(). The title and
    // the field are written through the reference parameters, straight into the popup's own
    // members.
    Node& panel = parent.AddChild(name);
    style::AddBlocker(panel, style::kTop + 1);
    Node& frame = style::AddPanelFrame(panel, "frame", {560, 420}, {}, style::kFrame + 20);
    title = style::AddText(frame, "", {500, 60}, 34, {0, 140, 0}, style::TextKind::OnPanel,
                           style::kContentTop + 20);
    Sprite& box = style::AddInset(frame, kFieldSize, {0, 20, 0}, style::kFrame + 21);
    box.node().name = fieldName;  // the name a tap reaches it by
    Label& text = style::AddText(box.node(), "", {kFieldSize.x - 30, 50}, 32, {}, style::TextKind::OnPanel,
                                 style::kContentTop + 21);
    TextInput& input = box.node().Add<TextInput>();
    input.label = text;
    input.characterLimit = characterLimit;
    input.defaultText = kFieldHint;
    // Covers the whole well, so that a tap beside the text also reaches the input, which sits on
    // the same node.
    box.node().Add<TouchArea>().size = kFieldSize;
    field = input;
    // The outer panel is switched off, not just the frame, so its blocker goes too and does not
    // cover the popup while the panel is hidden.
    panel.SetActive(false);
    return frame;
}

Button& AddPanelButton(Node& frame, const std::string& name, style::ButtonColor color, Ref<Label>* label,
                       float x) {
    // The width of 220 suits a pair at x = -120 and x = 120, which leaves 20 between them.
    style::KitButton button =
        style::AddButton(frame, name, color, " ", {220, 100}, {x, -120, 0}, style::kContent + 20);
    // A null label is allowed, for a button whose text the popup does not keep hold of; the caller
    // then has to set the text itself, as the button is made with a blank one.
    if (label) *label = *button.label;
    return *button.button;
}

// A page of the rating popup: its title, a line of text and its buttons go on it.
Node& AddPage(Node& body, const std::string& name) {
    // The pages share one place in the body, so they all start hidden and only one should be shown
    // at a time.
    Node& page = body.AddChild(name);
    page.SetActive(false);
    return page;
}

}  // namespace

// Builds from top to bottom: the player's card, the two switches, the four rows of buttons, and
// then the two input panels. The panels are children of the root, not of the body, and use raised
// depths to lie over the popup. The work is left to SettingsPopup: this function stores references
// to the parts in its members and subscribes its methods to the clicks.
void BuildSettingsPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    SettingsPopup& popup = root.Add<SettingsPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {620, 900});
    popup.titleLbl = *frame.title;
    Node& body = *frame.body;

    // The player: picture and name, and the change-name button beside them.
    Sprite& card = style::AddInset(body, {560, 170}, {0, 305, 0});
    style::AddSprite(card.node(), "head_bg", "character_bg_common", {140, 140}, {-190, 0, 0},
                     style::kContent);
    style::AddIcon(card.node(), "menu_character", 110, {-190, 0, 0}, style::kContentTop);
    UiTexture& head = card.node().AddChild("head", {-190, 0, 0}).Add<UiTexture>();
    head.size = {130, 130};
    // One depth above the drawn figure and larger than it, 130 against 110, so a picture covers
    // the figure.
    head.depth = style::kContentTop + 1;
    popup.headTexture = head;
    // Until the server has given the player's name, the name every new profile has.
    popup.playerNameLbl = style::AddText(card.node(), ServerManager::DisplayName(ServerManager::kDefaultName),
                                         {260, 60}, 34, {20, 0, 0});
    style::KitButton rename =
        style::AddIconButton(card.node(), "rename", style::ButtonColor::Blue, "icon_rename", 96, {210, 0, 0});
    popup.changeNameSprs = {rename.node->Get<Sprite>()};
    popup.changeNameCollider = rename.node->Get<TouchArea>();
    rename.button->onClick.Subscribe(&popup, &SettingsPopup::OnChangeNameClick);

    // The switches, each on a well of its own; the recording one shows only once allowed.
    Sprite& switches = style::AddInset(body, {560, 170}, {0, 110, 0});
    // The switches stand 280 apart, so their captions, each 250 wide, leave 30 between them.
    const Switch<SoundButton> sound = AddSwitch<SoundButton>(switches.node(), "sound", -140);
    popup.soundGo = sound.node;
    // The two components name their caption member differently, musicLbl and recordLbl, which is
    // why AddSwitch returns the caption for the caller to assign.
    sound.button.musicLbl = sound.caption;
    const Switch<RecordButton> record = AddSwitch<RecordButton>(switches.node(), "record", 140);
    popup.recordGo = record.node;
    record.button.recordLbl = record.caption;

    // The follow-us group the template keeps hidden; the redeem button stands outside it.
    popup.redeemGo = body.AddChild("redeemGo");
    // The four ways on, one full row each, an icon inside the face's rim at its left: alike in size,
    // so that their words are printed alike.
    struct Row {
        const char* name;
        style::ButtonColor color;
        std::string text;
        const char* icon;
    };
    // The order counts twice: it is the order of the rows on screen, and the buttons are picked
    // out by index after the loop. A row that is moved or inserted needs those indices changed
    // too. The redeem row starts blank because its label goes to popup.redeemLbl.
    const Row rows[] = {
        {"redeem", style::ButtonColor::Yellow, " ", "menu_gift"},
        {"rate", style::ButtonColor::Blue, Strings::Get(LanguageKey::UI_POPUP_RATE_TITLE_TWO), "icon_star"},
        {"vip", style::ButtonColor::Green, Strings::Get(LanguageKey::UI_POPUP_SUBSCRIBE_TRIAL_LABEL),
         "vip_badge"},
        {"share", style::ButtonColor::Blue, Strings::Get(LanguageKey::UI_POPUP_SETTING_SHARE), "menu_rank"},
    };
    std::vector<style::KitButton> made;
    float y = kFirstRowY;
    for (const Row& row : rows) {
        made.push_back(style::AddButton(body, row.name, row.color, row.text, kRowSize, {0, y, 0}));
        // Valid for this pass only: the next push_back may move the vector's elements.
        const style::KitButton& button = made.back();
        style::AddIcon(*button.face, row.icon, kRowIconSize, {kRowIconX, 4, 0}, style::kContentTop + 2);
        // The words in what the icon leaves.
        const float left = kRowIconX + kRowIconSize / 2 + 12, right = kRowSize.x / 2 - style::kButtonTextEnd;
        // The left limit is -212 + 28 + 12 = -172. If kButtonTextEnd were 30, the right limit
        // would be 240, so the label would be centred on 34 and 412 wide.
        button.label->node().SetLocalPosition({(left + right) / 2, 4, 0});
        button.label->size.x = right - left;
        y -= kRowPitch;
    }
    // Taken only after the loop, when the vector no longer grows, so these references stay good to
    // the end of the function.
    const style::KitButton &redeem = made[0], &rate = made[1], &vip = made[2], &share = made[3];
    popup.redeemLbl = *redeem.label;
    redeem.button->onClick.Subscribe(&popup, &SettingsPopup::OnSendGiftClick);
    // Rating, share and VIP need no handler of their own: the added component carries the popup to
    // push. Its ScreenNameToOpen has to match a name registered under the popups folder, as
    // RegisterOfferPopups does for all three.
    UIButtonChangeScreen& toRating = rate.node->Add<UIButtonChangeScreen>();
    toRating.screenChangeType = UIButtonChangeScreen::ScreenChangeType::PushPopup;
    toRating.ScreenNameToOpen = "RatingPopup";
    UIButtonChangeScreen& toShare = share.node->Add<UIButtonChangeScreen>();
    toShare.screenChangeType = UIButtonChangeScreen::ScreenChangeType::PushPopup;
    toShare.ScreenNameToOpen = "UIPreBragPopupHelper";
    UIButtonChangeScreen& toVip = vip.node->Add<UIButtonChangeScreen>();
    toVip.screenChangeType = UIButtonChangeScreen::ScreenChangeType::PushPopup;
    toVip.ScreenNameToOpen = "SubscriptionPopup";

    Node& names =
        AddInputPanel(root, "changeNamePanel", "nameField", popup.enterNameLbl, popup.inputField, 16);
    // The popup gets the outer panel, so that switching it also switches the blocker behind the
    // frame.
    popup.changeNamePanel = *names.Parent();
    // The name held now, between the title and the field, clear of both.
    popup.inputLbl = style::AddText(names, "", {500, 40}, 24, {0, 86, 0}, style::TextKind::OnPanel,
                                    style::kContentTop + 20);
    AddPanelButton(names, "nameSubmit", style::ButtonColor::Green, &popup.submitLbl, 120)
        .onClick.Subscribe(&popup, &SettingsPopup::SubmitNameClick);
    AddPanelButton(names, "nameClose", style::ButtonColor::Blue, nullptr, -120)
        .onClick.Subscribe(&popup, &SettingsPopup::OnChangeNameCloseClick);
    // The button was made with a null label, so its text is set by looking it up. Neither result
    // is checked, so the name has to stay the same as in the AddPanelButton call above.
    names.Find("nameClose")->GetInChildren<Label>()->SetText(Strings::Get(LanguageKey::UI_BUTTON_CANCEL));

    Node& codes =
        AddInputPanel(root, "sendRecodePanel", "codeField", popup.redeemCodeLbl, popup.inputRecodeField, 32);
    // Wired like the name panel: the popup holds the outer node, and the buttons call its methods.
    popup.sendRecodePanel = *codes.Parent();
    AddPanelButton(codes, "codeOk", style::ButtonColor::Green, &popup.okLbl, 120)
        .onClick.Subscribe(&popup, &SettingsPopup::SendGiftRecode);
    AddPanelButton(codes, "codeClose", style::ButtonColor::Blue, nullptr, -120)
        .onClick.Subscribe(&popup, &SettingsPopup::CloseSendRecodePanel);
    codes.Find("codeClose")->GetInChildren<Label>()->SetText(Strings::Get(LanguageKey::UI_BUTTON_CANCEL));
}

// The close button's own screen change is set to None, so that leaving goes through CloseClicked
// alone. The frame must already have put a UIButtonChangeScreen on that button, as it is used
// without a check.
void BuildPreBragPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    UIPreBragPopupHelper& popup = root.Add<UIPreBragPopupHelper>();
    const style::PopupFrame frame =
        style::AddPopupFrame(root, popup, Strings::Get(LanguageKey::INGAME_UI_HIGHSCORE), {560, 520});
    frame.close->node().Get<UIButtonChangeScreen>()->screenChangeType =
        UIButtonChangeScreen::ScreenChangeType::None;
    frame.close->onClick.Subscribe(&popup, &UIPreBragPopupHelper::CloseClicked);
    style::AddIcon(*frame.body, "menu_rank", 140, {0, 90, 0});
    popup.description = style::AddText(*frame.body, Strings::Get(LanguageKey::UI_POPUP_PRE_BRAG_INFO),
                                       {480, 80}, 30, {0, -30, 0});
    style::KitButton brag =
        style::AddButton(*frame.body, "brag", style::ButtonColor::Green,
                         Strings::Get(LanguageKey::UI_POPUP_SETTING_SHARE), {280, 110}, {0, -150, 0});
    brag.button->onClick.Subscribe(&popup, &UIPreBragPopupHelper::BragClicked);
}

// Lays three pages over each other in the body, plus a feedback form that hangs from the root. All
// four start hidden and are stored in the popup, so nothing but the frame and the stars shows
// until RatingPopup turns a page on. The close button is rerouted to CloseGoodorBad, with its own
// screen change set to None.
void BuildRatingPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    RatingPopup& popup = root.Add<RatingPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {600, 720});
    Node& body = *frame.body;
    popup.rateus_title_Lbl = *frame.title;
    frame.close->node().Get<UIButtonChangeScreen>()->screenChangeType =
        UIButtonChangeScreen::ScreenChangeType::None;
    frame.close->onClick.Subscribe(&popup, &RatingPopup::CloseGoodorBad);

    // Stars over every page.
    for (int i = 0; i < 5; ++i) style::AddIcon(body, "icon_star", 76, {(i - 2) * 90.0f, 220, 0});

    Node& question = AddPage(body, "rateGoodorBad");
    popup.rateGoodorBad = question;
    popup.rate_content_Lbl = style::AddText(question, "", {520, 140}, 32, {0, 60, 0});
    style::KitButton good =
        style::AddButton(question, "good", style::ButtonColor::Green, " ", {240, 110}, {130, -150, 0});
    popup.rate_good_Lbl = *good.label;
    good.button->onClick.Subscribe(&popup, &RatingPopup::OnClickGOOD);
    style::KitButton bad =
        style::AddButton(question, "bad", style::ButtonColor::Blue, " ", {240, 110}, {-130, -150, 0});
    popup.rate_bad_Lbl = *bad.label;
    bad.button->onClick.Subscribe(&popup, &RatingPopup::OnClickBAD);

    // This page reuses the common OK text for its button, whose click goes to OkClicked.
    Node& store = AddPage(body, "rateLikego");
    popup.rateLikego = store;
    popup.rateus_title2_Lbl = style::AddText(store, "", {520, 60}, 38, {0, 110, 0});
    popup.rate_content2_Lbl = style::AddText(store, "", {520, 120}, 30, {0, 10, 0});
    style::KitButton rate = style::AddButton(store, "rateNow", style::ButtonColor::Green,
                                             Strings::Get(LanguageKey::UI_POPUP_SETTING_INPUT_REDEEM_OK),
                                             {300, 110}, {0, -150, 0});
    rate.button->onClick.Subscribe(&popup, &RatingPopup::OkClicked);

    Node& feedback = AddPage(body, "rateSuggestion");
    popup.rateSuggestion = feedback;
    popup.rate_suggestion_title_Lbl = style::AddText(feedback, "", {520, 120}, 30, {0, 60, 0});
    style::KitButton write =
        style::AddButton(feedback, "suggest", style::ButtonColor::Green,
                         Strings::Get(LanguageKey::UI_POPUP_RATE_SUGGESTION_WRITE), {400, 110}, {0, -150, 0});
    // The label is fitted to the wider button: 370 of 400 leaves 15 at either side.
    write.label->size = {370, 80};
    write.button->onClick.Subscribe(&popup, &RatingPopup::Suggestion);

    // The feedback form, over the page.
    Node& form = root.AddChild("Suggestion_obj");
    popup.Suggestion_obj = form;
    // Stops taps from reaching the page below while the form is open; it is a child of the form,
    // so it comes and goes with it.
    style::AddBlocker(form, style::kTop + 1);
    Node& panel = style::AddPanelFrame(form, "frame", {600, 700}, {}, style::kFrame + 20);
    // Makes one captioned field, where y is the centre of the box and the caption is centred 30
    // above its top edge. The e-mail box at 170 with height 80 gets its caption at 240; the text
    // box at -50 with height 200 gets it at 80, clear of the e-mail box, which ends at 130. Unlike
    // AddInputPanel, it sets no character limit.
    const auto field = [&](const char* name, Ref<Label>& caption, Ref<TextInput>& input, float y,
                           float height) {
        caption = style::AddText(panel, "", {520, 44}, 28, {0, y + height / 2 + 30, 0},
                                 style::TextKind::OnPanel, style::kContentTop + 20);
        Sprite& box = style::AddInset(panel, {520, height}, {0, y, 0}, style::kFrame + 21);
        box.node().name = name;
        Label& text = style::AddText(box.node(), "", {490, height - 20}, 28, {}, style::TextKind::OnPanel,
                                     style::kContentTop + 21);
        TextInput& typed = box.node().Add<TextInput>();
        typed.label = text;
        typed.defaultText = kFieldHint;
        box.node().Add<TouchArea>().size = {520, height};
        input = typed;
    };
    field("email", popup.rate_suggestion_email_Lbl, popup.Email_Field, 170, 80);
    field("text", popup.rate_suggestion_content_Lbl, popup.Suggestion_Field, -50, 200);
    style::KitButton submit = style::AddButton(panel, "submit", style::ButtonColor::Green, " ", {240, 100},
                                               {130, -260, 0}, style::kContent + 20);
    popup.rate_suggestion_submit_Lbl = *submit.label;
    submit.button->onClick.Subscribe(&popup, &RatingPopup::SubmitSuggestion);
    style::KitButton cancel = style::AddButton(panel, "closeForm", style::ButtonColor::Blue,
                                               Strings::Get(LanguageKey::UI_BUTTON_CANCEL), {240, 100},
                                               {-130, -260, 0}, style::kContent + 20);
    cancel.button->onClick.Subscribe(&popup, &RatingPopup::CloseSuggestion);
    // Hides the blocker, the frame and both fields in one step; the popup keeps the node as
    // Suggestion_obj.
    form.SetActive(false);
}

// Pays on collect, so it has no close button.
void BuildRedeemPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    RedeemPopup& popup = root.Add<RedeemPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {560, 560});
    popup.titleLbl = *frame.title;
    // AddPopupFrame brings a close button along, so it is switched off here. That leaves the get
    // button, wired to GetRecodeReward, as the only control built into this popup.
    frame.close->node().SetActive(false);
    Node& body = *frame.body;
    Sprite& well = style::AddInset(body, {480, 220}, {0, 60, 0});
    style::AddIcon(well.node(), "jinbi", 110, {-160, 0, 0});
    // Both amounts read "X0" until a value is written through coinNum and gemNum.
    popup.coinNum = style::AddText(well.node(), "X0", {140, 60}, 40, {-40, 0, 0});
    style::AddIcon(well.node(), "diamond", 100, {70, 0, 0});
    popup.gemNum = style::AddText(well.node(), "X0", {120, 60}, 40, {180, 0, 0});
    style::KitButton get =
        style::AddButton(body, "get", style::ButtonColor::Green, " ", {300, 110}, {0, -150, 0});
    popup.getLbl = *get.label;
    get.button->onClick.Subscribe(&popup, &RedeemPopup::GetRecodeReward);
}

}  // namespace content
