// The popup queue of the screen controller: the head is shown and has focus; queued popups wait
// behind it; a pushed popup goes in front and shows over the one it covers.
#include <algorithm>

#include "engine/widgets/panel.h"
#include "game/economy/in_app.h"
#include "game/economy/reward_manager.h"
#include "game/ui/screen_links.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_message_helper.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

constexpr const char* kCelebrationPopup = "CelebrationPopup";
constexpr const char* kBoxOpen = "Box_Open";
constexpr const char* kGameoverUI = "GameoverUI";
constexpr const char* kHelmScreen = "HelmScreen";

// Inactive panels count too, so _PushPopup measures and lifts parts of a popup that are hidden at
// the moment.
std::vector<Ref<Panel>> PanelsOf(const UIBaseScreen& screen) {
    return screen.node().GetAllInChildren<Panel>(Search::IncludeInactive);
}

}  // namespace

void UIScreenController::QueuePopup(const std::string& name) {
    _QueuePopup(name);
}

void UIScreenController::PushPopup(const std::string& name) {
    _PushPopup(name);
}

// The head keeps the screen and the new name takes the second place, so [A, B] becomes [A, X, B]
// and X comes up once A has closed. An empty queue has no second place to insert at, hence the
// detour through _QueuePopup, which can show the popup at once.
void UIScreenController::QueuePopupRightAfterCurrentActivePopup(const std::string& name) {
    if (_popupQueue.empty()) {
        _QueuePopup(name);
        return;
    }
    _popupQueue.insert(_popupQueue.begin() + 1, name);
}

// The argument is ignored: the empty name passed on makes _RemovePopup take the head.
void UIScreenController::ClosePopup(const std::string&) {
    _RemovePopup("");
}

// Closes the shown popups from the head down to the first shown entry called `name`, that one
// included. With [A, B, C] and all three shown, closing B closes A and B and leaves C. Entries in
// that stretch that are still waiting stay queued, and nothing happens if `name` is not on show.
void UIScreenController::CloseActivePopups(const std::string& name) {
    const auto last = std::ranges::find_if(_popupQueue, [&](const std::string& queued) {
        const Ref<UIBaseScreen> popup = GetScreenFromCache(queued);
        return queued == name && popup && popup->isActive;
    });
    if (last == _popupQueue.end()) return;
    // Names are gathered first because _RemovePopup erases from _popupQueue, which would
    // invalidate the iterators of this loop.
    std::vector<std::string> closing;
    for (auto entry = _popupQueue.begin(); entry != std::next(last); ++entry) {
        const Ref<UIBaseScreen> popup = GetScreenFromCache(*entry);
        if (popup && popup->isActive) closing.push_back(*entry);
    }
    for (const std::string& popup : closing) _RemovePopup(popup);
}

void UIScreenController::CloseAllPopups() {
    // Works on a copy, since each _RemovePopup changes the queue.
    const std::vector<std::string> queued = _popupQueue;
    for (const std::string& name : queued) _RemovePopup(name);
}

// Appends, so popups put aside earlier come back first. Nothing is hidden here; the entries merely
// leave the queue until RequeueDelayedPopups.
void UIScreenController::SaveAndDelayPopups() {
    _delayedPopups.insert(_delayedPopups.end(), _popupQueue.begin(), _popupQueue.end());
    _popupQueue.clear();
    doSaveAndDelayRemainingPopups = false;
}

void UIScreenController::RequeueDelayedPopups() {
    // The list is emptied before the first popup is queued, so that names delayed again while
    // these are being shown go into a fresh list instead of the one being walked.
    const std::vector<std::string> delayed = std::exchange(_delayedPopups, {});
    for (const std::string& name : delayed) _QueuePopup(name);
}

// A celebration that is already the head is not queued twice. Otherwise it goes in front of
// whatever is showing, so it never waits behind other popups.
void UIScreenController::QueueChest() {
    if (GetCurrentPopupName() == kCelebrationPopup) return;
    if (!_popupQueue.empty())
        _PushPopup(kCelebrationPopup);
    else
        _QueuePopup(kCelebrationPopup);
}

std::string UIScreenController::GetCurrentPopupName() const {
    return _popupQueue.empty() ? std::string() : _popupQueue.front();
}

bool UIScreenController::IsPopupAlreadyQueued(std::string_view name) const {
    return std::ranges::find(_popupQueue, name) != _popupQueue.end();
}

void UIScreenController::_QueuePopup(const std::string& name) {
    if (messageHelper) messageHelper->DisableShowLabel();
    _popupQueue.push_back(name);
    // While a popup is active the new name just waits; PopupClosed brings up the next head later.
    if (!_popupActive) _ActivateNextPopup("");
}

// The covered popup stays open beneath the new one. Its name is read before the insertion, because
// afterwards the head is the new popup, and it is handed on to become that popup's parentScreen.
void UIScreenController::_PushPopup(const std::string& name) {
    const std::string current = GetCurrentPopupName();
    int maxDepth = -1;
    if (const Ref<UIBaseScreen> covered = GetScreenFromCache(current)) {
        for (const Ref<Panel>& panel : PanelsOf(*covered)) maxDepth = std::max(maxDepth, panel->depth);
    }
    _popupQueue.insert(_popupQueue.begin(), name);
    _ActivateNextPopup(current);
    // Lift the new popup's panels above the one it covers; never lowered again.
    const Ref<UIBaseScreen> pushed = GetScreenFromCache(name);
    // _ActivateNextPopup drops a name whose template cannot be loaded, so there may be nothing to
    // lift.
    if (!pushed) return;
    const std::vector<Ref<Panel>> panels = PanelsOf(*pushed);
    if (panels.empty() || maxDepth < 0) return;
    const int lowest =
        std::ranges::min(panels, {}, [](const Ref<Panel>& panel) { return panel->depth; })->depth;
    // One shift for all panels keeps their order among themselves. If the covered popup reaches
    // depth 5 and the new one has panels at 2 and 4, delta is 5 + 1 - 2 = 4 and they move to 6 and
    // 8. A negative delta means the new popup is already above.
    const int delta = maxDepth + 1 - lowest;
    if (delta < 0) return;
    for (const Ref<Panel>& panel : panels) panel->depth += delta;
}

// Brings the head up. Whatever was queued for a template that does not exist is dropped on the way.
void UIScreenController::_ActivateNextPopup(const std::string& parentName) {
    while (true) {
        if (_popupQueue.empty()) {
            ActivateAnchors(true);
            return;
        }
        // A copy, because the queue can change inside Show while the name is still needed for
        // OnPopupShown.
        const std::string head = _popupQueue.front();
        for (const std::string& queued : _popupQueue) {
            const Ref<UIBaseScreen> popup = GetScreenFromCache(queued);
            if (!popup || !popup->isActive) continue;
            if (queued != head)
                popup->LooseFocus();
            else
                popup->GainFocus();
        }
        ActivateAnchors(false);
        Ref<UIBaseScreen> popup = GetScreenFromCache(head);
        if (!popup) popup = _LoadScreenToCache(head, true);
        if (!popup) {
            _popupQueue.erase(_popupQueue.begin());
            continue;
        }
        // The top screen is called only when there is one: a popup may come before the first screen.
        const Ref<UIBaseScreen> top = TopScreen();
        // Over the game-over screen the celebration leaves that screen in place and allows several
        // celebrations in a row. Any other top screen is hidden, and _RemovePopup shows it again
        // when the celebration closes.
        if (head == kCelebrationPopup && top) {
            if (GetTopScreenName() == kGameoverUI)
                RewardManager::canShowMultipleQueuedCelebrations() = true;
            else
                top->Hide();
        }
        if (_popupQueue.size() == 1 && top) top->LooseFocus();
        // A popup that was covered and is now the head again is still active: it got its focus
        // back in the loop above and keeps its parentScreen, so it is not shown a second time.
        // OnPopupShown fires for it all the same.
        if (!popup->isActive) {
            if (!parentName.empty()) popup->parentScreen = parentName;
            popup->Show();
        }
        // A popup may close itself inside Show, with nothing after it: then none is active.
        _popupActive = !_popupQueue.empty();
        OnPopupShown(head);
        return;
    }
}

// The entry leaves the queue before the popup starts to hide, so PopupClosed already finds the
// next one at the head. An empty name means the head; a name queued twice loses its first entry
// only.
void UIScreenController::_RemovePopup(const std::string& name) {
    if (_popupQueue.empty()) return;
    std::string closed;
    if (name.empty()) {
        closed = _popupQueue.front();
        _popupQueue.erase(_popupQueue.begin());
    } else {
        const auto found = std::ranges::find(_popupQueue, name);
        if (found == _popupQueue.end()) return;
        closed = *found;
        _popupQueue.erase(found);
    }
    // A popup still waiting its turn was never shown, so there is no exit to wait for.
    const Ref<UIBaseScreen> popup = GetScreenFromCache(closed);
    if (!popup || !popup->isActive) return;
    const Ref<UIScreenController> self(this);
    // Set before TryHide, so that the handler is in place however soon the exit ends.
    popup->Closed = [self, closed] {
        if (self) self->PopupClosed(closed);
    };
    popup->TryHide();
    // _ActivateNextPopup writes parentScreen only for a non-empty parent, so an old one would
    // otherwise survive into the next showing.
    popup->parentScreen.clear();

    const Ref<UIBaseScreen> top = TopScreen();
    if (closed == kCelebrationPopup && top) {
        if (GetTopScreenName() == kGameoverUI) {
            // With a chest still to open, the game-over screen has to wait: Box_Open is queued and
            // SetupAfterChest runs when that popup closes, further down. Without one it runs right
            // away. The chest type is set first because _QueuePopup may show Box_Open immediately.
            if (ScreenLinks::Instance().ChestPickups() >= 1) {
                ShopManager::Instance().chestType = ChestType::Game;
                _QueuePopup(kBoxOpen);
            } else if (auto* receiver = dynamic_cast<ChestResultReceiver*>(top.Get())) {
                receiver->SetupAfterChest();
            }
        } else {
            top->Show();
        }
    }
    if (closed == kBoxOpen && GetTopScreenName() == kGameoverUI) {
        if (auto* receiver = dynamic_cast<ChestResultReceiver*>(top.Get())) receiver->SetupAfterChest();
    }
}

// Runs when a popup's exit has finished. _popupActive is cleared before anything else can be
// queued or shown, and remaining popups are put aside before _ActivateNextPopup, which then finds
// an empty queue and turns the anchors back on.
void UIScreenController::PopupClosed(const std::string& name) {
    OnPopupClosed(name);
    _popupActive = false;
    if (_popupQueue.empty()) {
        if (const Ref<UIBaseScreen> top = TopScreen()) top->GainFocus();
    }
    if (doSaveAndDelayRemainingPopups) SaveAndDelayPopups();
    _ActivateNextPopup("");
    // The queue is tested again because _ActivateNextPopup can drop entries or show popups that
    // queue others. ignoreLastPopupClosed swallows a single notification, and stays set while
    // nobody is subscribed.
    if (_popupQueue.empty() && OnLastPopupClosed.HasSubscribers()) {
        if (ignoreLastPopupClosed)
            ignoreLastPopupClosed = false;
        else
            OnLastPopupClosed();
    }
}

// The stage's models are paused rather than restarted, so that a celebration's or a high score's
// idle goes on where it was when the last popup closes.
void UIScreenController::ActivateAnchors(bool active) {
    const ScreenLinks& links = ScreenLinks::Instance();
    // The second argument is true only when activating with a top screen other than HelmScreen; an
    // empty screen stack counts as other.
    if (links.activateModelStage)
        links.activateModelStage(active, active && GetTopScreenName() != kHelmScreen);
}

}  // namespace game
