// "HelmScreen": the hoverboards in a carousel of small spinning boards, the one in the middle under
// the player's character on the menu stage, with its name, its two ride abilities and its button.
#pragma once

#include <string>
#include <vector>

#include "game/economy/helmets.h"
#include "game/ui/carousel.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Grid;
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class HelmetSelectButton;

class HelmScreen : public UIBaseScreen, public IScrollClick {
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
    Ref<Grid> scrollGrid;  // The invisible cells, one a board; its cell width is the step.
    Ref<ScrollView> scrollPanel;
    Template dummyObject;  // Makes one cell.
    Ref<Node> skill1Go, skill2Go;
    Ref<Label> skill1Title, skill2Title, skill1Label, skill2Label, nameLabel;
    std::string selectSound = "ui_select";
    Ref<HelmetSelectButton> selectBtn;
    float minScale = 5, maxScale = 7;
    float _cellWidth = 200;
    Ref<CenterOnChild> _centerer;
    Template tipTemplate;
    Vec3 tipOffset{56, 90, 0};

    Helmets::HelmType currentHelmShown() const { return _currentHelmShown; }
    const std::vector<HelmState>& scrollHelms() const { return _scrollHelms; }
    bool modelsEnabled() const { return _modelsEnabled; }

    void Init() override;
    void Show() override;
    void GainFocus() override;
    void Hide() override;

    void OnHandleDir(SwipeDir direction);
    void ScrollClicked(Vec2 position) override;

protected:
    void Update() override;

private:
    void InitHelms();
    Node& AddCell(const std::string& name, int position);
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
