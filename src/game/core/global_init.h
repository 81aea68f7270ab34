// Brings the application up in the first scene before anything else runs: the SDK, the frame rate,
// the text language, the catalogues, the profile with its one-off migrations and its once-a-day
// bookkeeping, and the start-up counters. Afterwards it accounts the time spent in the app. It also
// carries the scene configuration that the loading screen, the track and the run read.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "game/core/strings.h"
#include "game/prelude.h"

namespace game {

class GlobalInit : public Component {
public:
    static constexpr const char* English = "english";
    static constexpr const char* ChineseSimplified = "chinese";
    static constexpr const char* ChineseTraditional = "chinese_traditional";
    static constexpr const char* Japanese = "japanese";
    // Every language the texts are in, by the name of its locale file in data/Text.
    static constexpr std::array Languages{English, ChineseSimplified, ChineseTraditional, Japanese};

    // The first instance that came up.
    static Ref<GlobalInit> Instance();

    // The language of the texts, from the system's.
    std::string SelectLanguage();
    // Puts back the character, outfit and hoverboard that an interrupted trial had lent out.
    void RestoreAfterTrial();

    bool debug = false;  // One city only: `cityScenename`.
    std::string cityScenename;
    std::vector<std::string> citiesScenename;  // Loaded in this order.
    Strings::DocumentFormat documentFormat = Strings::DocumentFormat::TXT;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDisable() override;

private:
    void Update() override;

    void FirstOrLaterStart();
    void CheckSendSingleUserTime();
    void DayStep();
    void CheckSendDayEverageTime();
    void CheckPlayerLevel();
    void CheckGameOverDoubleVideo();
};

// The sound and screen-recording options, kept in the preferences. Loaded once per process, by the
// component at its creation or by the first read.
class Settings : public Component {
public:
    static bool optionSound();
    static void SetOptionSound(bool on);
    static bool optionRecord();
    static void SetOptionRecord(bool on);
    static void LoadOptionsIfNeeded();

protected:
    void Awake() override { LoadOptionsIfNeeded(); }
};

// Keeps the launch picture covering the screen: in a screen taller than 16:9 it fills the height,
// otherwise the width, keeping its proportions.
class LaunchAdpter : public Component {
public:
    // The picture's size for its designed `width` x `height`, a screen of `screenWidth` x
    // `screenHeight` pixels and an interface `activeHeight` units high.
    static Vec2 Fit(int width, int height, float screenWidth, float screenHeight, float activeHeight);

    void Adpter();
    void ScreenSizeChanged();

    Ref<Widget> texture;  // The picture.
    Ref<UiRoot> root;
    bool mStarted = false;
    int height = 0, width = 0;  // The picture's designed size, taken at its start.

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
