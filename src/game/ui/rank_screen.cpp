/*
 * Fills and refreshes the leaderboard's widgets from ServerManager and the list behind highScore.
 * RankScreen::Init gives that list a set of hooks, and Show checks the connection and enters a
 * state through ChangeState, which starts the list and refreshes the player's own row. Rows come
 * back through FillTable, which builds cells once and reuses them from _cacheCells, and a late
 * picture comes back through PictureArrived. MyRankCell also follows ServerManager events while it
 * is enabled. Widget references may be unset, so the code tests them before use.
 */
#include "game/ui/rank_screen.h"

#include "engine/animation/clip_player.h"
#include "engine/widgets/widgets.h"

#include "engine/host/input.h"
#include "engine/text/text.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/online/image_manager.h"
#include "game/online/rank_board.h"
#include "game/online/server_clock.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slider_in_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

constexpr Vec3 kMyCellPosition{0, 125, 0};
constexpr Vec3 kNamePosition{-150, 6, 0};
constexpr float kRowRemoveDelay = 0.1f;

// Takes a reference to any widget type and skips an unset one, so callers need no test of their
// own.
void Enable(const auto& widget, bool on) {
    if (widget) widget->SetEnabled(on);
}

// A sprite that carries its node's other widgets: hiding it hides them.
void ShowGroup(const Ref<Sprite>& sprite, bool on) {
    if (!sprite) return;
    sprite->SetEnabled(on);
    sprite->node().SetActive(on);
}

// A null picture clears the widget and hides it, so a reused row can't keep showing the previous
// player's face. The result is read back from the widget because picture has been moved from by
// then.
void ShowTexture(const Ref<UiTexture>& texture, std::shared_ptr<Texture> picture) {
    if (!texture) return;
    texture->SetMainTexture(std::move(picture));
    texture->SetEnabled(texture->mainTexture() != nullptr);
}

}  // namespace

// Toggles.

void TopRunToggle::Awake() {
    // Keeps the label's own colour before Toggle first overwrites it; Toggle(true) puts this
    // colour back and Toggle(false) paints the label white.
    if (titleLbl) titleLblColor = titleLbl->color;
}

void TopRunToggle::Toggle(bool on) {
    Enable(on_bg, on);
    Enable(on_icon, on);
    if (titleLbl) titleLbl->color = on ? titleLblColor : kWhite;
}

void RankToggles::Awake() {
    if (vip) vip->node().SetActive(false);
    if (friend_) friend_->node().SetActive(false);
}

void RankToggles::GlobalAction() {
    if (global) global->Toggle(true);
}

// Rows.

void TopRunCell::Awake() {
    Enable(vipTip, false);
    Enable(countrySpr, false);
    // Both name labels can share one position because RefreshUI enables only one of them at a
    // time.
    if (playerNameToplbl) playerNameToplbl->node().SetLocalPosition(kNamePosition);
    if (playerNamelbl) playerNamelbl->node().SetLocalPosition(kNamePosition);
}

// A null entry removes the whole node after a short delay, and nothing else on the row is touched.
void TopRunCell::RefreshUI(const TopRun* topRun) {
    if (!topRun) {
        node().Destroy(kRowRemoveDelay);
        return;
    }
    // The row keeps its own copy of the entry, because RefreshAvatar may run again long after this
    // call, when a picture arrives.
    _data = *topRun;
    _info = ServerManager::Instance().GetTopRunInfo(_data);
    // Score, name, fill and avatar each exist twice, once for top rows and once for the others.
    // Both variants are set on each refresh, since a reused cell may have shown the other kind
    // before.
    const RankCellLook look = LookOf(_data);
    Enable(rankSpr, look.top);
    if (rankSpr && look.top) rankSpr->spriteName = look.medalSprite;
    Enable(rankLbl, !look.top);
    SetText(rankLbl, look.rankText);
    Enable(scroeTopLbl, look.top);
    Enable(scroeLbl, !look.top);
    SetText(look.top ? scroeTopLbl : scroeLbl, look.score);
    Enable(fillTopSpr, look.top);
    // A row that isn't top gets its fill only if the look asks for one, so both fills can be off
    // together.
    Enable(fillSpr, !look.top && look.fillSpr);
    Enable(playerNameToplbl, look.top);
    Enable(playerNamelbl, !look.top);
    SetText(look.top ? playerNameToplbl : playerNamelbl, look.name);
    ShowGroup(avatarTopSpr, look.top);
    ShowGroup(avatarSpr, !look.top);
    SetText(playerLevelLbl, look.level);
    RefreshAvatar();
}

void TopRunCell::RefreshAvatar() {
    // Ranks 1 to 3 use the top avatar. Rank 4 and upwards, and also 0 or a negative rank, use the
    // ordinary one.
    const bool top = _data.rank >= 1 && _data.rank < 4;
    const std::string& url = ServerManager::Instance().GetTopRunInfo(_data).pictureUrl;
    Enable(top ? headTxt : headTopTxt, false);
    ShowTexture(top ? headTopTxt : headTxt, ImageManager::Instance().GetTexture(url));
}

void RankCellScrollView::RefreshUI(int cellIndex, const TopRun& topRun) {
    // An index outside the list's cells is ignored, and so is a slot without a cell.
    if (cellIndex < 0 || cellIndex >= static_cast<int>(_monos.size())) return;
    if (const Ref<RankCell>& cell = _monos[static_cast<std::size_t>(cellIndex)]) cell->RefreshUI(&topRun);
}

// The player's own row.

void MyRankCell::Awake() {
    // Placeholders that stand until Refresh or a ServerManager event writes real values.
    SetText(rankLbl, "--");
    SetText(scoreLbl, "-----");
    if (inputGo) inputGo->SetActive(false);
    Enable(vipSpr, false);
    Enable(coutrySpr, false);
}

// The handlers take no data from the events; each reads the current value again. Changes made
// while the row is disabled are not heard, and ChangeState makes up for that by calling Refresh
// when the board is shown.
void MyRankCell::OnEnable() {
    ServerManager& server = ServerManager::Instance();
    server.onPlayerNameChange.Subscribe(this, &MyRankCell::RefreshName);
    server.onPictureURLChange.Subscribe(this, &MyRankCell::RefreshAvatar);
    server.onScoreChange.Subscribe(this, &MyRankCell::RefreshScore);
    server.onRankIDChange.Subscribe(this, &MyRankCell::RefreshRank);
}

void MyRankCell::OnDisable() {
    ServerManager& server = ServerManager::Instance();
    server.onPlayerNameChange.Unsubscribe(this);
    server.onPictureURLChange.Unsubscribe(this);
    server.onScoreChange.Unsubscribe(this);
    server.onRankIDChange.Unsubscribe(this);
}

void MyRankCell::Refresh() {
    RefreshName();
    // Level and VIP mark have no event of their own here, so they change only when the whole row
    // is refreshed.
    SetText(playerLevelLbl, MyRankRow().level);
    RefreshScore();
    Enable(vipSpr, MyRankRow().vip);
    RefreshRank();
    RefreshAvatar();
}

void MyRankCell::RefreshName() {
    const MyRankLook look = MyRankRow();
    // An empty name leaves the label's present text standing instead of blanking it.
    if (!look.name.empty()) SetText(playerNameLbl, look.name);
    Enable(changeNameCollider, look.canChangeName);
}

void MyRankCell::RefreshAvatar() {
    const PictureUrl* picture = ServerManager::Instance().GetPictureUrl();
    ShowTexture(headTxt, picture ? picture->Image() : nullptr);
}

void MyRankCell::RefreshScore() {
    SetText(scoreLbl, MyRankRow().score);
}

void MyRankCell::RefreshRank() {
    SetText(rankLbl, MyRankRow().rank);
}

void MyRankCell::AutoShowChangeName() {
    PlayerInfo& player = PlayerInfo::Instance();
    // The profile's flag is cleared only once both conditions hold. If the server can't take a
    // name yet, the flag survives and the offer is made on a later visit.
    if (!player.autoShowChangePlayerName() || !ServerManager::Instance().CanUploadPlayerName()) return;
    OpenNamePanel();
    player.SetAutoShowChangePlayerName(false);
}

void MyRankCell::OnChangeNameClick() {
    OpenNamePanel();
}

void MyRankCell::OpenNamePanel() {
    if (!inputGo) return;
    inputGo->SetActive(true);
    // The field starts with the display form of the name, the same form SubmitNameClick compares
    // against, so submitting it untouched uploads nothing.
    if (inputField)
        inputField->SetValue(ServerManager::DisplayName(ServerManager::Instance().GetPlayerName()));
}

void MyRankCell::SubmitNameClick() {
    // The panel closes first, whatever becomes of the name, so an empty or unchanged entry simply
    // ends the editing.
    OnChangeNameCloseClick();
    if (!inputField) return;
    // Trimming comes before the comparison: with "Ann" as the current name, " Ann " counts as
    // unchanged.
    const std::string name(Trim(inputField->value()));
    ServerManager& server = ServerManager::Instance();
    PlayerName* current = server.GetPlayerNameValue();
    // The name as it was offered, the default shown in the player's language included, is no change.
    if (name.empty() || !current || name == ServerManager::DisplayName(current->Value())) return;
    // The label follows once the server has taken the name.
    current->UploadKeyValue_Strict(name);
}

void MyRankCell::OnChangeNameCloseClick() {
    if (inputGo) inputGo->SetActive(false);
}

// The screen.

void RankScreen::Init() {
    UIBaseScreen::Init();
    if (!highScore) return;
    Ref<RankScreen> self(this);
    GlobalScrollView::Hooks& hooks = highScore->hooks;
    // The popup and slide-in hooks look up their controller when called instead of capturing it,
    // so a missing one turns the call into a no-op.
    hooks.showLoadingPopup = [] {
        if (const Ref<UIScreenController> screens = UIScreenController::Instance())
            screens->PushPopup(RankLoadingPopup::kName);
    };
    hooks.closeLoadingPopup = [] {
        const Ref<UIScreenController> screens = UIScreenController::Instance();
        // Only the loading popup: the player may have closed it, and what is on top now is not ours.
        if (screens && screens->GetCurrentPopupName() == RankLoadingPopup::kName) screens->ClosePopup();
    };
    // Any result other than Success and NetError is reported as a data error.
    hooks.slideIn = [](PullListResult result) {
        const Ref<UISliderInController> slides = UISliderInController::Instance();
        if (!slides) return;
        if (result == PullListResult::Success)
            slides->OnGetSuccessPickedUp();
        else if (result == PullListResult::NetError)
            slides->OnNetErrorPickedUp();
        else
            slides->OnDataErrorPickedUp();
    };
    hooks.fillTable = [self](const std::vector<const TopRun*>& rows) {
        if (self) self->FillTable(rows);
    };
    // The cookie is the index of a cell in _cacheCells.
    hooks.pictureArrived = [self](int cookie) {
        if (self) self->PictureArrived(cookie);
    };
}

void RankScreen::Show() {
    UIBaseScreen::Show();
    SetText(titleLbl, Strings::Get("UI_SCREEN_RANK_HIGHSCORE_TITLE"));
    SetText(globalLbl, Strings::Get("UI_SCREEN_RANK_GLOBAL_TITLE"));
    SetText(vipLbl, Strings::Get("UI_SCREEN_RANK_VIP_TITLE"));
    SetText(friendLbl, Strings::Get("UI_SCREEN_RANK_FRIEND_TITLE"));
    SetText(changeNameLbl, Strings::Get("UI_POPUP_SETTING_INPUT_NAME_TITLE"));
    SetText(submitLbl, Strings::Get("UI_POPUP_SETTING_INPUT_NAME_SUBMIT"));
    if (facebookGo) facebookGo->SetActive(false);
    if (vipGo) vipGo->SetActive(false);
    Enable(buttomBG, false);
    if (myCellGo) myCellGo->SetLocalPosition(kMyCellPosition);
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    // Without a screen controller the network check is skipped and OnlineReady alone decides.
    const bool online = (!screens || screens->CheckNetwork()) && OnlineReady();
    if (!online) {
        // The None state hides the list and the timer and returns before highScore->Show. The
        // early return below also skips AutoShowChangeName, so its one-time offer isn't used up
        // offline.
        ChangeState(RankPopupType::None);
        if (screens) screens->PushPopup("NoNetworkPopup");
        return;
    }
    if (toggles) toggles->GlobalAction();
    ChangeState(RankPopupType::HighScore);
    if (myRankCell) myRankCell->AutoShowChangeName();
}

void RankScreen::Hide() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (screens && screens->isShowingPopup()) screens->CloseAllPopups();
    // Set directly instead of through ChangeState, so scrollView and timeLeft keep their active
    // flags until the next state change.
    currentType = RankPopupType::None;
    if (highScore) highScore->Hide();
    UIBaseScreen::Hide();
}

void RankScreen::ToggleGlobalScrollView() {
    if (toggles) toggles->GlobalAction();
    ChangeState(RankPopupType::HighScore);
}

// The new type isn't compared with the old one: entering HighScore again calls highScore->Show and
// refreshes the player's row again.
void RankScreen::ChangeState(RankPopupType type) {
    currentType = type;
    const bool board = type == RankPopupType::HighScore;
    if (scrollView) scrollView->node().SetActive(board);
    if (timeLeft) timeLeft->node().SetActive(board);
    if (!board) return;
    if (highScore) highScore->Show();
    if (myRankCell) myRankCell->Refresh();
}

void RankScreen::FillTable(const std::vector<const TopRun*>& rows) {
    // With 130 entries n is 100, and the rest are dropped.
    const int n = std::min(kRows, static_cast<int>(rows.size()));
    // Runs before the early return, so an empty board still shows all its open places. With n = 4,
    // places 0 to 3 are hidden and place 4 onwards are shown.
    for (std::size_t place = 0; place < openPlaces.size(); ++place)
        if (openPlaces[place]) openPlaces[place]->SetActive(static_cast<int>(place) >= n);
    if (!scrollView || !table || rows.empty()) return;
    const int pool = scrollView->Init(n);
    // The entries are copied into the list's _orders, and the cells are filled from those copies,
    // so nothing here holds on to the caller's pointers.
    for (int i = 0; i < n; ++i)
        scrollView->_orders[static_cast<std::size_t>(i)] = *rows[static_cast<std::size_t>(i)];
    // The separator needs a fourth row beneath it: three entries hide it, four show it.
    if (_separateGo) _separateGo->SetActive(n > 3);
    for (int i = 0; i < pool; ++i) {
        Ref<TopRunCell>& slot = _cacheCells[static_cast<std::size_t>(i)];
        if (slot) {
            slot->node().SetActive(true);
        } else if (rankcellTemplate) {
            // Built asleep, so that the row wakes with its widgets in place.
            Node& row = table->AddChild("rank" + std::to_string(i));
            row.SetActive(false);
            rankcellTemplate(row);
            row.SetActive(true);
            slot = row.Get<TopRunCell>();
        }
        // A slot stays empty when there is no template to build it from, and is then skipped.
        if (!slot) continue;
        scrollView->InitCell(*slot, i);
        slot->RefreshUI(&scrollView->_orders[static_cast<std::size_t>(i)]);
    }
    // Cells left from a longer fill are hidden, not destroyed. If 12 were made earlier and pool is
    // now 5, cells 5 to 11 go dark. Stopping at the first empty slot relies on cells being made
    // from index 0 upwards without gaps.
    for (int i = pool; i < kRows && _cacheCells[static_cast<std::size_t>(i)]; ++i)
        _cacheCells[static_cast<std::size_t>(i)]->node().SetActive(false);
    scrollView->ResetPosition();
}

void RankScreen::PictureArrived(int cookie) {
    if (cookie < 0 || cookie >= kRows) return;
    // The cell looks up the picture for the entry it holds now, and a slot with no cell yet is
    // ignored.
    if (const Ref<TopRunCell>& cell = _cacheCells[static_cast<std::size_t>(cookie)]) cell->RefreshAvatar();
}

// The loading popup.

void RankLoadingPopup::Init() {
    UIBaseScreen::Init();
    if (bgBtn) {
        bgBtn->onClick.Subscribe(this, [] {
            if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->ClosePopup();
        });
    }
    // The fade sits on the label's own node and is kept off until ShowTip starts it.
    if (tipLbl) ta = tipLbl->node().Get<TweenAlpha>();
    Enable(ta, false);
}

void RankLoadingPopup::Update() {
    if (!isActive) return;
    if (Input::KeyWentDown(Key::Escape) || Input::KeyWentDown(Key::Home)) {
        if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->ClosePopup();
    }
}

void RankLoadingPopup::Show() {
    UIBaseScreen::Show();
    SetText(tipLbl, Strings::Get("UI_POPUP_RANK_LOADING_CONTENT"));
    // A routine left from an earlier Show would hide the new tip when its own wait ran out, so it
    // is stopped first.
    if (tip_) tip_.Stop();
    tip_ = StartRoutine(ShowTip());
}

Routine RankLoadingPopup::ShowTip() {
    if (!tipLbl) co_return;
    tipLbl->SetEnabled(true);
    tipLbl->SetAlpha(0);
    // The wait covers the tween's delay as well: a delay of 1 gives 5 seconds in all.
    float wait = kTipSeconds;
    if (ta) {
        ta->ResetToBeginning();
        ta->SetEnabled(true);
        ta->PlayForward();
        wait += ta->delay;
    }
    co_await Seconds{wait};
    Enable(ta, false);
    if (tipLbl) tipLbl->SetEnabled(false);
}

void RankLoadingPopup::Hide() {
    // The stopped routine never reaches its own closing lines, so the tween and label are switched
    // off here.
    if (tip_) tip_.Stop();
    Enable(ta, false);
    Enable(tipLbl, false);
    UIBaseScreen::Hide();
}

}  // namespace game
