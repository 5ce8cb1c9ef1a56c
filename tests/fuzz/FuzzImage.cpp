// Image decoding: any bytes decode to a picture within the size limit or are refused, leaving the output as it
// was; a decoded picture encodes to a PNG that decodes to the same pixels.

#include <vector>

#include "FuzzSupport.h"
#include "engine/render/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Init();
    engine::render::ImageData image;
    image.width = -7;  // a refusal leaves this as it is
    if (!engine::render::DecodeImage({data, size}, image)) {
        FUZZ_CHECK(image.width == -7 && image.rgba.empty());
        return 0;
    }
    FUZZ_CHECK(image.width > 0 && image.height > 0);
    FUZZ_CHECK(image.width <= engine::render::MaxImageDimension && image.height <= engine::render::MaxImageDimension);
    FUZZ_CHECK(image.rgba.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);

    const std::vector<std::uint8_t> png = engine::render::EncodePng(image);
    FUZZ_CHECK(!png.empty());
    engine::render::ImageData again;
    FUZZ_CHECK(engine::render::DecodeImage(png, again));
    FUZZ_CHECK(again.width == image.width && again.height == image.height && again.rgba == image.rgba);
    return 0;
}
