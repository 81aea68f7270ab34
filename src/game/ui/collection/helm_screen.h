// "HelmScreen": the hoverboards in a carousel of small spinning boards, the one in the middle under
// the player's character on the menu stage, with its name, its two ride abilities and its button.
#pragma once

#include <vector>

#include "game/economy/helmets.h"
#include "game/ui/carousel.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
}

namespace game {

class HelmetSelectButton;
class MenuCarousel;

class HelmScreen : public UIBaseScreen {
public:
    static constexpr int kModelLayer = 20;
    static constexpr float kSpinDegreesPerSecond = 30;

    struct HelmState {
        Helmets::HelmType type = Helmets::HelmType::normal;
        Quat defaultRotation = kNoRotation;
        Ref<Node> helmRoot;
        Ref<Node> helmTransform;  // Spins while centred.
    };

    Ref<Node> scrollAnchor;
    Ref<MenuCarousel> carousel;
    Ref<Node> skill1Go, skill2Go;
    Ref<Label> skill1Title, skill2Title, skill1Label, skill2Label, nameLabel;
    std::string selectSound = "ui_select";
    Ref<HelmetSelectButton> selectBtn;
    float minScale = 5, maxScale = 7;
    Template tipTemplate;
    Vec3 tipOffset{56, 90, 0};

    Helmets::HelmType currentHelmShown() const { return _currentHelmShown; }
    const std::vector<HelmState>& scrollHelms() const { return _scrollHelms; }
    bool modelsEnabled() const { return _modelsEnabled; }

    void Init() override;
    void Show() override;
    void GainFocus() override;
    void Hide() override;

    void OnHandleDir(int direction);
    void ScrollClicked(int cell);

protected:
    void Update() override;

private:
    void InitHelms();
    void ScaleHelms();
    void ShowHelmetInMenu(bool animate);
    void RefreshMarkers();
    int PositionOf(Helmets::HelmType type) const;

    Helmets::HelmType _currentHelmShown = Helmets::HelmType::normal;
    bool _hasInited = false;
    bool _modelsEnabled = false;
    bool _popupActive = false;  // A popup was up at the last frame.
    std::vector<Ref<OverlayIndex>> helmIndices;
    std::vector<std::pair<Helmets::HelmType, Helmets::Helm>> helmList;
    std::vector<HelmState> _scrollHelms;
};

}  // namespace game
