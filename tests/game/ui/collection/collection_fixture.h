// The interface with the catalogues, the model factories and the collection screens, drawn off screen,
// for the collection screens' tests and pictures.
#pragma once

#include <string>

#include "content/content.h"
#include "content/models/models.h"
#include "content/screens/screens.h"
#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/catalogues.h"
#include "game/ui/ui_screen_controller.h"
#include "support/gl_test.h"
#include "support/png_file.h"

namespace game {

// Push works only once screens is set, by Open or by the test itself; it is null until then.
class CollectionTest : public GlTest {
protected:
    static constexpr int kShotWidth = 540, kShotHeight = 960;

    // The language is set before the catalogues load and the interface is built, and the
    // controller is looked up only after a frame has run on the built interface.
    void Open(const std::string& language = "english") {
        Draw(kShotWidth, kShotHeight);
        Strings::SetLanguage(language);
        LoadCatalogues();
        content::Register();
        content::AddModelFactories(Node::Create("factories"));
        content::BuildInterface(false);
        Step();
        screens = UIScreenController::Instance().Get();
    }

    void Push(const std::string& screen) {
        screens->PushScreen(screen);
        Wait(0.6f);
    }

    // The first shot adds the backdrop camera and later ones reuse it. A file is written only when
    // there is a picture directory; the image is returned either way.
    Image Shot(const std::string& name) {
        if (!sky) {
            Camera& camera = Node::Create("sky").Add<Camera>();
            camera.clear = Camera::Clear::SolidColor;
            camera.background = Color::Hex(0x5FB4F5);
            // With no layer to draw, this camera only fills the background with its colour.
            camera.cullingMask = 0;
            sky = &camera;
        }
        Image image = Draw(kShotWidth, kShotHeight);
        if (const auto directory = PictureDirectory()) WritePng(image, *directory / (name + ".png"));
        return image;
    }

    UIScreenController* screens = nullptr;
    Camera* sky = nullptr;
};

}  // namespace game
