// Small helpers that several parts of the game share: scene lookups that warn, tolerant date
// reading, node paths, the masking of run counters held in memory, digit counts and weighted and
// circular placement.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/type_name.h"
#include "game/prelude.h"

namespace game {

struct Utils {
    // The one live component of type T; warns when there is none or more than one.
    template <class T>
    static Ref<T> FindObject();
    // The same; warns, naming the owner's node, only when there is none.
    template <class T>
    static Ref<T> FindObject(const Component* owner);

    // Reads a date-time in the invariant form, then in the device's; the fallback when neither
    // reads or the text is empty. Never throws.
    static DateTime StringToDateTime(std::string_view text, DateTime fallback);

    // "/A/B" for a node B under a root node A; empty for no node.
    static std::string GetLongName(Ref<Node> node);
    static std::string GetLongNameList(const std::vector<Ref<Component>>& components);

    // Masks a counter held in memory, or unmasks it: a value drawn once per process, XORed in.
    static int EncryptDecryptXORValue(int value);
};

struct Utility {
    static int NumberOfDigits(int number);  // Of the magnitude; 0 has one.
    static void SetLayerRecursively(Node& node, int layer) { node.SetLayerRecursively(layer); }
};

// Draws an index with given weights in constant time, by Vose's alias tables.
class AliasMethod {
public:
    // Throws std::out_of_range for no weights. The weights should sum to 1.
    AliasMethod(std::vector<double> prob, RandomSource& rand);
    int next();

    std::vector<double> probability;
    std::vector<int> alias;
    int length;

private:
    RandomSource& rand_;
};

// Evenly spaced points on a circle about one axis.
class CalcCircularPoint {
public:
    enum class Axis { X, Y, Z };

    CalcCircularPoint(int count, Axis axis, float radius) : _copyCount(count), _radius(radius), _axis(axis) {}
    Vec3 CalcCenterOffset(int index) const;

private:
    int _copyCount;
    float _radius = 1;
    Axis _axis = Axis::Z;
};

template <class T>
Ref<T> Utils::FindObject() {
    const std::vector<Ref<T>> found = Scene::Current().Top().GetAllInChildren<T>();
    if (found.empty()) {
        Log::Warning("Could not find object of type {}.", TypeName(typeid(T)));
        return nullptr;
    }
    if (found.size() > 1) Log::Warning("More than one instance found of type {}.", TypeName(typeid(T)));
    return found.front();
}

template <class T>
Ref<T> Utils::FindObject(const Component* owner) {
    Ref<T> found = Scene::Current().Top().GetInChildren<T>();
    if (!found && owner)
        Log::Warning("Game object '{}' could not find object of type {}.", owner->node().name,
                     TypeName(typeid(T)));
    return found;
}

}  // namespace game
