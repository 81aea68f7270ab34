// A zone of the tutorial track. When the runner leaves it, it may show a hint in the message bar,
// point the gesture arrow, allow or bar the hoverboard and, at the last zone, end the tutorial. Each
// zone fires once a run: its collider goes off when it fires and back on when its piece is laid.
#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "game/prelude.h"
#include "game/world/base_o.h"

namespace game {

class Character;
class Game;
class Helmet;
class TrackController;

class Tutorial : public BaseO, public TriggerListener {
public:
    void OnActivate() override;
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerExit(Collider& other) override;

    bool displayText = false;
    std::string text;  // The name of a text key.
    bool displayMesh = false;
    float meshDir = 0;  // Degrees about the camera's forward axis.
    float time = 1;     // Seconds of the arrow's motion.
    bool allowHelmet = false;
    bool endTutorial = false;
    Ref<Node> _mesh;  // The arrow under the main camera, found on first use.
    Ref<game::Character> character;
    Ref<game::Game> game;
    Helmet* helmet = nullptr;
    Ref<game::TrackController> trackController;
    bool hasInited = false;

protected:
    void Start() override;
    void Update() override;

private:
    bool TutorialDone() const;
    void SetCollidersEnabled(bool enabled);
    Routine Arrow();
};

// A button of the old tutorial popups: opens what it introduces, then closes the popup.
class TutorialButton : public Component {
public:
    enum class ButtonAction { Ok = 0, Cancel = 1 };
    enum class TutorialPopupType {
        _notSet = 0,
        Tasks1 = 1,
        Tasks2 = 2,
        Facebook = 3,
        CollectFromFriends = 4,
        Helmets = 5,
        ChangeLog = 6,
        ChangeLogEndGame = 7,
    };
    static constexpr int NUMBER_OF_FREE_HOVERBOARDS = 3;

    void OnClick();

    ButtonAction buttonAction = ButtonAction::Ok;
    TutorialPopupType tutorialType = TutorialPopupType::_notSet;
};

}  // namespace game
