/*
 * Takes in a picture drawn on another thread, waiting for it if need be, and keeps it only at the
 * promised size.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/base/errors.h"

namespace engine {

void Texture::Settle() const {
    const std::shared_future<Image> pending = std::exchange(pending_, {});
    const Image& drawn = pending.get();
    if (drawn.width != image_.width || drawn.height != image_.height)
        throw FatalError("A picture drawn on a thread came out at another size than it was made for");
    image_ = drawn;
}

}  // namespace engine
