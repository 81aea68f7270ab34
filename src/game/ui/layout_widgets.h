// Small components that fit the interface to the device and decorate widgets: the clip camera's
// centred column, the tablet scale, a background stretched to the root's height, drop shadows that
// follow a sprite or a label, a label that slides and fades, and a frame-rate readout. The root's
// own height for tall screens is fixed by the engine's UiRoot when it is created.
#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Camera;
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace game {

class UICameraScreenClipping : public Component {
public:
    static constexpr float SCREEN_WIDTH = 300;
    static constexpr float POPUP_WIDTH = 265;

    // The column's left edge and width as parts of the screen.
    struct Column {
        float x, width;
    };
    static Column ClippingFor(int screenWidth, int screenHeight, bool popupSizedClip);
    void CalculateClipping(bool popupSizedClip);

protected:
    void Start() override;

private:
    Ref<Camera> _cam;
};

class UIScale : public Component {
public:
    Vec2 iPadSize{390, 520};

protected:
    void Start() override;
};

class UIWidgetResizer : public Component {
public:
    static constexpr int _pixelsOutsideTheBackground = 84;
    Ref<Widget> _anchorBackground;

    void AdjustAnchorBackgroundToResolution();

protected:
    void OnEnable() override { AdjustAnchorBackgroundToResolution(); }
};

// Keeps `shadow` one depth behind the widget on this object, at an offset, with copied content.
template <class T>
class UIShadowHelper : public Component {
public:
    Ref<T> shadow;
    bool updateDynamically = false;
    Vec3 shadowOffset{};

    void UpdateNow();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { UpdateNow(); }
    void Update() override;
    virtual void withUpdate() {}

    Ref<T> _front;
};

class UISpriteShadowHelper : public UIShadowHelper<Sprite> {
public:
    Color frontColor = kWhite;
    Color shadowColor{1, 0, 1, 1};

protected:
    void withUpdate() override;
};

class UITextShadowHelper : public UIShadowHelper<Label> {
public:
    Color frontColor = kWhite;
    Color shadowColor{1, 0, 1, 1};

protected:
    void withUpdate() override;
};

class ScrollingTextLabel : public Component {
public:
    Ref<Label> label;

    void StartScrolling(std::string text, Vec3 startLocalPos, Vec3 endLocalPos, float duration,
                        float fadeOutDuration, bool destroyWhenDone);
    bool isScrolling() const { return _isScrolling; }
    // The label's alpha part at progress a of a scroll that starts fading at f0; without a fade
    // (f0 = 1) it stays whole.
    static float FadeAt(float a, float f0);

protected:
    void OnEnable() override;
    void OnDisable() override { _isScrolling = false; }

private:
    Routine Scroll(std::string text, Vec3 from, Vec3 to, float duration, float fadeOutDuration);

    bool _destroyOnDisable = false;
    bool _isScrolling = false;
    Color _labelBaseColor = kWhite;
};

// Frames a second, averaged over `updateInterval`, drawn for the developer in red, yellow or green.
class FPS : public Component {
public:
    float updateInterval = 0.5f;

    float fps() const { return fps_; }

protected:
    void Start() override { timeleft = updateInterval; }
    void Update() override;

private:
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float fps_ = 0;
};

}  // namespace game
