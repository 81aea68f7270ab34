/*
 * Builds a city's track node and registers the surface cities that share one shape, each as an
 * asset, a track template and a scene. RegisterSurfaceCity stores makers that later call
 * BuildCityTrack, which puts together the lane markers, the track, its light, its exit gate and
 * its pieces. The light is a component that checks every update whether its track is the
 * controller's current one, then eases the render settings toward the city's colours. All the
 * lights share one record of who holds the settings and what they were before, so a handover
 * between cities does not lose the original light.
 */
#include "content/cities/city_kit.h"

#include "content/cities/track_pieces.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/world/city.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"

namespace content::cities {

namespace {

constexpr float kLaneX = 20;
constexpr float kLightEaseSeconds = 0.6f;  // Under the portal's fade.

// Lights the world while its track is the current one. One city at a time holds the light; the
// first to take it remembers the light it found, and the last to let go puts it back.
class CityLighting : public Component {
public:
    CityLight light{};

protected:
    void Update() override {
        const Ref<TrackController> controller = TrackController::Instance();
        const Ref<Track> track = node().Get<Track>();
        // Without a controller or a track this is false, so a city that holds the light then gives
        // it back.
        const bool current = controller && track && controller->currentTrack == track;
        Held& held = Shared<Held>();
        RenderSettings& settings = RenderSettings::Instance();
        if (current && held.owner != this) {
            // Only the first holder saves the light. A city taking over from another keeps the
            // earlier record, as it would otherwise save the other city's colours as the original.
            if (!held.owner) held.found = Read(settings);
            held.owner = this;
            // Starts from whatever is showing now, so a takeover in mid-ease does not jump.
            from_ = Read(settings);
            t_ = 0;
        } else if (!current && held.owner == this) {
            // Reached only if no other city has taken over yet. If the old city updates first, it
            // restores the found light and the new one saves that same light again, so either
            // order keeps the right record.
            held.owner = nullptr;
            Write(settings, held.found);
            return;
        }
        // Once the ease is done nothing more is written, so later changes made elsewhere to the
        // settings are not overwritten.
        if (!current || t_ >= 1) return;
        // A frame of 0.06 seconds adds 0.1; the clamp makes the last step land exactly on the
        // city's light.
        t_ = std::min(1.0f, t_ + Time::Delta() / kLightEaseSeconds);
        Write(settings, Mix(from_, light, t_));
    }

    // A track can be destroyed while it still holds the light. The owner must be cleared here, or
    // the next city would find a holder that is gone and never save the light afresh.
    void OnDestroy() override {
        Held& held = Shared<Held>();
        if (held.owner != this) return;
        held.owner = nullptr;
        Write(RenderSettings::Instance(), held.found);
    }

private:
    struct Held {
        // Only compared, never followed.
        const CityLighting* owner = nullptr;
        CityLight found{};
    };

    static CityLight Read(const RenderSettings& settings) {
        // The order must match CityLight's fields; all are colours, so a swap would still compile.
        return {settings.skyTop, settings.skyHorizon, settings.fogColor, settings.sunColor, settings.ambient};
    }

    static void Write(RenderSettings& settings, const CityLight& light) {
        settings.skyTop = light.skyTop;
        settings.skyHorizon = light.skyHorizon;
        settings.fogColor = light.fog;
        settings.sunColor = light.sun;
        settings.ambient = light.ambient;
        // The camera's background is not saved by Read: it follows the horizon colour, on
        // restoring too.
        if (const Ref<Camera> camera = Camera::Main()) camera->background = light.skyHorizon;
    }

    static CityLight Mix(const CityLight& a, const CityLight& b, float t) {
        return {Lerp(a.skyTop, b.skyTop, t), Lerp(a.skyHorizon, b.skyHorizon, t), Lerp(a.fog, b.fog, t),
                Lerp(a.sun, b.sun, t), Lerp(a.ambient, b.ambient, t)};
    }

    CityLight from_{};
    float t_ = 1;
};

}  // namespace

void BuildCityTrack(Node& node, std::string_view cityName, float cleanUpDistance, const CityLight& light) {
    Node& left = node.AddChild("trackLeft", {-kLaneX, 0, 0});
    Node& right = node.AddChild("trackRight", {kLaneX, 0, 0});
    auto& track = node.Add<Track>();
    track.cityName = std::string(cityName);
    track.trackLeft = left;
    track.trackRight = right;
    track.cleanUpDistance = cleanUpDistance;
    node.Add<CityLighting>().light = light;
    // Must come after the Track is added, since the gate looks it up on this node to set itself as
    // `changeCity`, and goes unlinked if there is none.
    BuildCityExit(node, cityName);
    BuildTrackPieces(node, fmt::format("Tracks/{}", cityName));
}

void RegisterSurfaceCity(Resources& resources, const SurfaceCity& city) {
    constexpr float kCleanUpDistance = 300;
    const SurfaceCity copy = city;  // its views name literals that live as long as the program
    resources.Add<City>(fmt::format("City/{}", city.key), [copy] {
        City asset;
        asset.cityName = copy.name;
        asset.order = copy.order;
        asset.lockedTaskSet = copy.lockedTaskSet;
        asset.distort = copy.distort;
        asset.minLength = 6000;
        asset.minIntervalLength = 6000;
        asset.maxIntervalLength = 16000;
        SubScene street;
        street.mainMusic = std::string(copy.streetMusic);
        street.order = 0;
        street.allowFlypack = true;
        street.allowCityEnd = true;
        street.minLength = 3000;
        street.maxLength = 6000;
        asset.subScenes.push_back(street);
        // Copies the street, so it keeps the lengths and allowFlypack; only the order, the music
        // and the city's end differ.
        SubScene waterside = street;
        waterside.order = 1;
        waterside.mainMusic = std::string(copy.watersideMusic);
        waterside.allowCityEnd = false;
        asset.subScenes.push_back(waterside);
        return asset;
    });
    const Template track = [copy](Node& node) {
        BuildCityTrack(node, copy.key, kCleanUpDistance, copy.light);
    };
    resources.AddTemplate(fmt::format("Cities/{}", city.key), track);
    // Wraps the same track template as a child, so the scene and the track cannot drift apart.
    resources.AddTemplate(fmt::format("Scenes/{}", city.key),
                          [track](Node& root) { root.InstantiateChild(track, "Track"); });
}

}  // namespace content::cities
