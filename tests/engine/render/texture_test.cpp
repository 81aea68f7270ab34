#include <gtest/gtest.h>

#include <future>

#include "engine/base/errors.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

Image Picture(int width, int height, std::uint8_t shade) {
    Image image(width, height);
    std::fill(image.pixels.begin(), image.pixels.end(), shade);
    return image;
}

// A picture drawn on a thread: its size is known at once, its pixels once the drawing is done, and
// a drawing that failed, or came out at another size, fails where the pixels are first wanted.
TEST(PendingTexture, IsItsSizeAtOnceAndItsPixelsWhenFirstAskedFor) {
    std::promise<Image> drawing;
    Texture texture(6, 4, drawing.get_future().share());
    EXPECT_EQ(texture.Width(), 6);
    EXPECT_EQ(texture.Height(), 4);
    const std::uint64_t version = texture.Version();
    drawing.set_value(Picture(6, 4, 200));
    EXPECT_EQ(texture.Pixels().pixels, Picture(6, 4, 200).pixels);
    EXPECT_EQ(texture.Version(), version);  // Nothing changed that was uploaded before.
    const Texture copy(texture);
    EXPECT_EQ(copy.Pixels().pixels, texture.Pixels().pixels);

    std::promise<Image> failing;
    const Texture failed(6, 4, failing.get_future().share());
    failing.set_exception(std::make_exception_ptr(FatalError("the drawing could not be drawn")));
    EXPECT_THROW(failed.Pixels(), FatalError);

    std::promise<Image> wrong;
    const Texture misdrawn(6, 4, wrong.get_future().share());
    wrong.set_value(Picture(5, 4, 9));
    EXPECT_THROW(misdrawn.Pixels(), FatalError);
}

}  // namespace
}  // namespace engine
