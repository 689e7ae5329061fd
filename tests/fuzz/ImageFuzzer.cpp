// Decodes any bytes with one picture decoder (chosen when the target is
// built) and checks what comes out: nothing, or a 24-bit bitmap within the
// limit, which then goes through grey and fade like a cached picture. The
// limit here is smaller than the program's so that lying sizes cost little
// time per input.
#include <cstdint>
#include <cstdlib>

#include "render/ImageCache.h"
#include "render/ImageDecoders.h"

namespace {

constexpr std::int64_t kFuzzMaxPixels = 4'000'000;

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QImage image = DW_FUZZ_DECODER(bytes, kFuzzMaxPixels);
    if (image.isNull()) return 0;
    check(image.format() == QImage::Format_RGB32);
    check(dw::ImageSizeAllowed(image.width(), image.height(), kFuzzMaxPixels));
    dw::GrayBitmap(image);
    dw::FadeBitmap(image, size > 0 ? data[0] % 101 : 0);
    const QRgb corner = image.pixel(image.width() - 1, image.height() - 1);
    check(qRed(corner) == qGreen(corner) && qGreen(corner) == qBlue(corner));
    return 0;
}
