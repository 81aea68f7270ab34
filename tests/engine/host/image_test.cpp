/*
 * Runs pictures through the PNG and JPEG codecs and back, gives DecodeImage input it must answer
 * with an empty optional, and checks SVG drawing and resizing by single pixels. Pixels are four
 * bytes, red, green, blue and alpha, reached through At(x, y). Checker supplies the pattern for
 * the exact comparisons, and FromHex turns a PNG written as text into the bytes the decoder reads.
 */
#include "engine/host/image.h"

#include <gtest/gtest.h>

#include <chrono>

namespace engine {
namespace {

// Each pair of digits becomes one byte, so "89" gives 0x89. The i + 1 bound leaves out an unpaired
// last digit, and empty text gives an empty string.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// Opaque squares one pixel wide, dark where x + y is even, so (0, 0) is dark and (1, 0) light. The
// three channels differ within a pixel, which lets a comparison notice swapped channels.
Image Checker(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = image.At(x, y);
            const bool dark = (x + y) % 2 == 0;
            p[0] = dark ? 30 : 255;
            p[1] = dark ? 42 : 246;
            p[2] = dark ? 74 : 227;
            p[3] = 255;
        }
    return image;
}

TEST(ImageCodecs, PngRoundTripsExactly) {
    Image image = Checker(5);
    // One clear pixel among opaque ones: the comparison of all bytes below also demands that the
    // colour under zero alpha survives.
    image.At(2, 3)[3] = 0;
    const std::optional<Image> back = DecodeImage(EncodePng(image));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 5);
    EXPECT_EQ(back->pixels, image.pixels);
}

TEST(ImageCodecs, JpegRoundTripsClosely) {
    Image image(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = image.At(x, y);
            // One flat colour, because JPEG is lossy and sharp edges would stray further than the
            // tolerance of 4 below. JPEG stores no alpha, so the decoder has to fill in 255.
            p[0] = 76, p[1] = 197, p[2] = 82, p[3] = 255;
        }
    const std::optional<Image> back = DecodeImage(EncodeJpeg(image, 95));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, 16);
    ASSERT_EQ(back->height, 8);
    EXPECT_NEAR(back->At(7, 3)[1], 197, 4);
    EXPECT_EQ(back->At(7, 3)[3], 255);
}

TEST(ImageCodecs, RefusesWhatItCannotOrShouldNotRead) {
    EXPECT_FALSE(DecodeImage(""));
    EXPECT_FALSE(DecodeImage("GIF89a......"));
    std::string png = EncodePng(Checker(2));
    EXPECT_FALSE(DecodeImage(png.substr(0, png.size() / 2)));
    // The same picture, claiming to be 5000 pixels wide in its header.
    png[16] = 0, png[17] = 0, png[18] = 0x13, png[19] = 0x88;
    // A PNG header keeps the width in bytes 16 to 19, high byte first: 0x13 * 256 + 0x88 = 4864 +
    // 136 = 5000.
    EXPECT_FALSE(DecodeImage(png));
    // A picture whose data chunk claims half a gigabyte, of which it holds a few hundred bytes, is
    // refused at once rather than inflated for many seconds.
    const std::string claimsTooMuch = FromHex(
        "89504e470d0a1a0a0000000d49484452000000100000001008060000001ff3ff612000012949444154789c15cc31c1ad"
        "110000d06f1441843b8a20825104118c2f820862882086081afcef18ce7abeeffbf7f7a3d0996c2e914c63b038041295"
        "effb092874269b4b24d3182c0e8144fdbda0082874269b4b24d3182c0e81442d2fe8020a9dc9e612c934068b432051fb"
        "0ba6804267b2b944328dc1e21048d4f9822da0d0996c2e914c63b038041275bfe00a2874269b4b24d3182c0e8144bd2f"
        "88020a9dc9e612c934068b432051e30bb2804267b2b944328dc1e21048d4fc8226a0d0996c2e914c63b0380412b5bd60"
        "08287441269b4b24d3182c0e81441d2f58020a9dc9e612c934068b432051d70b8e804267b2b944328dc1e21048d4f382"
        "20a0d0996c2e914c63b038041235bc200928bb269b4b24d3182c0e81444d2fa8020a9dc9e612c934068b432051f90ff2"
        "3a571f2a7286d300e5016874000074");
    // The steady clock is not moved by changes to the system time, so the difference below is real
    // elapsed time.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(DecodeImage(claimsTooMuch));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    // A JPEG marker before a vector drawing: only the JPEG decoder may read it, and it cannot.
    using namespace std::string_literals;
    EXPECT_FALSE(
        DecodeImage("\xFF\xD8\xFF\xFF\xCA\xFF\x0F\x0F\x0F\x25\x0F\x40"
                    "<svg xmlns='http://www.w3.org/2000/svg' width='2' height='2'/>"s));
}

TEST(ImageCodecs, SvgRastersAtItsOwnSizeOrTheOneAsked) {
    const std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
             <defs><linearGradient id="g" x1="0%" x2="100%"><stop offset="0" stop-color="#000"/>
             <stop offset="1" stop-color="#fff"/></linearGradient></defs>
             <rect width="20" height="10" fill="url(#g)"/></svg>)svg";
    const std::optional<Image> natural = RasteriseSvg(svg);
    ASSERT_TRUE(natural);
    EXPECT_EQ(natural->width, 20);
    EXPECT_EQ(natural->height, 10);
    // Four times the drawing's own size each way, wide enough to sample the gradient near both
    // ends.
    const std::optional<Image> large = RasteriseSvg(svg, 80, 40);
    ASSERT_TRUE(large);
    ASSERT_EQ(large->width, 80);
    EXPECT_EQ(large->height, 40);
    // The gradient runs from dark on the left to light on the right.
    EXPECT_LT(large->At(4, 20)[0], 40);
    // Column 75 of 80 lies about 94% of the way along, near 240 of 255; column 4 comes to about
    // 14. The bounds leave room for rounding.
    EXPECT_GT(large->At(75, 20)[0], 215);
    EXPECT_EQ(large->At(40, 20)[3], 255);
    EXPECT_FALSE(RasteriseSvg("not a drawing"));
}

TEST(ImageCodecs, ResizingAveragesAndKeepsClearEdgesClean) {
    const Image half = Checker(4).Resized(2, 2);
    // Each 2 by 2 block holds two dark and two light pixels, so red averages 142.5; the integer
    // division gives 142 and the tolerance covers the half.
    EXPECT_NEAR(half.At(1, 1)[0], (30 + 255) / 2, 1);
    // A transparent pixel lends no colour: red beside clear stays red, at half cover.
    Image edge(2, 1);
    edge.At(0, 0)[0] = 255, edge.At(0, 0)[3] = 255;
    const Image one = edge.Resized(1, 1);
    // A plain mean would give a red of about 127. Weighted by alpha, the clear pixel counts for
    // nothing and red stays 255, while alpha itself is averaged: 255 / 2 = 127.5.
    EXPECT_EQ(one.At(0, 0)[0], 255);
    EXPECT_NEAR(one.At(0, 0)[3], 128, 1);
}

}  // namespace
}  // namespace engine
