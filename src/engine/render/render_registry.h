// The cameras and drawables that are enabled now, in the order they were enabled.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class Drawable;

struct RenderRegistry {
    static RenderRegistry& Instance();

    std::vector<Camera*> cameras;
    std::vector<Drawable*> drawables;

    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
};

}  // namespace engine
