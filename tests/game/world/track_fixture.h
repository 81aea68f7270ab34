// A city of hand-made pieces for the track's tests: a controller, one city track with its lane
// markers, and pieces of the given kinds and lengths, each with one object that records whether it
// was brought to life.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "game/core/player_info.h"
#include "game/world/base_o.h"
#include "game/world/city.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "game/world/track_object.h"
#include "game/world/track_piece.h"
#include "support/app_test.h"

namespace game {

// Counts the activations of the object it sits on.
class ActivationProbe : public BaseO {
public:
    void OnActivate() override { ++activations; }
    void OnDeactivate() override { ++deactivations; }
    int activations = 0, deactivations = 0;

protected:
    void Awake() override { BaseO::Awake(); }
};

struct PieceDraft {
    std::string name;
    TrackPieceType type = TrackPieceType::Normal;
    float length = 300;
    float zMinimum = 0;
    float zMaximum = -1;  // -1: none.
    int probability = 1;
    int subscene = 0;
    std::function<void(Node&)> build;  // Extra content.
};

class TrackTest : public AppTest {
protected:
    TrackTest() { PlayerInfo::Instance().SetTutorialStep(1); }

    // Registers the city asset, then makes the controller and the city track with its pieces.
    void MakeCity(City city, std::vector<PieceDraft> pieces) {
        Resources::Instance().Add<City>("City/Test", [city] { return city; });
        controller = Node::Create("track controller").Add<TrackController>();
        Node::Instantiate(
            [pieces](Node& node) {
                Node& left = node.AddChild("left", {-20, 0, 0});
                Node& right = node.AddChild("right", {20, 0, 0});
                for (const PieceDraft& draft : pieces) {
                    Node& pieceNode = node.AddChild(draft.name);
                    auto& piece = pieceNode.Add<TrackPiece>();
                    piece.trackPieceType = draft.type;
                    piece.zSize = draft.length;
                    piece.zMinimum = draft.zMinimum;
                    piece.zMaximumActive = draft.zMaximum >= 0;
                    piece.zMaximum = draft.zMaximum;
                    piece.probability = draft.probability;
                    piece.subscene = draft.subscene;
                    Node& object = pieceNode.AddChild("object", {0, 0, 10});
                    object.Add<TrackObject>();
                    object.Add<ActivationProbe>();
                    if (draft.build) draft.build(pieceNode);
                }
                auto& track = node.Add<Track>();
                track.cityName = "Test";
                track.trackLeft = left;
                track.trackRight = right;
            },
            "city");
        track = Scene::Current().Top().GetInChildren<Track>();
        controller->Restart();
        controller->ResetALLtrack();
    }

    static City OneSubScene(SubScene subScene = {}) {
        City city;
        city.order = 0;
        city.subScenes.push_back(subScene);
        return city;
    }

    static std::vector<PieceDraft> Normals(int count, float length = 300) {
        std::vector<PieceDraft> pieces;
        for (int i = 0; i < count; ++i)
            pieces.push_back({"normal " + std::to_string(i), TrackPieceType::Normal, length});
        return pieces;
    }

    Ref<TrackPiece> Piece(const std::string& name) const {
        return Scene::Current().Top().Find("city/" + name)->Get<TrackPiece>();
    }

    std::vector<std::string> LaidNames() const {
        std::vector<std::string> names;
        for (const Ref<TrackPiece>& piece : controller->activeTrackPieces)
            names.push_back(piece->node().name);
        return names;
    }

    // Moves the runner on and lays track as the on-foot state does, a frame at a time.
    void RunTo(float z, float step = 20) {
        for (; runnerZ < z; runnerZ += step) {
            controller->LayTrackPieces(runnerZ);
            Step();
        }
    }

    Ref<TrackController> controller;
    Ref<Track> track;
    float runnerZ = 0;
};

}  // namespace game
