/*
 * Identifies an image by its leading bytes and reads its size, depth and palette, and can also
 * decode every pixel to 0xRRGGBB. Probe picks the reader from the signature. BMP fields come
 * straight from the header at fixed little-endian offsets, with the pixels decoded through Qt.
 * PNG, GIF and JPEG go to readers that feed the in-memory bytes to libpng, giflib or libjpeg,
 * through a Reader cursor where the library needs a callback. ProbeImage and DecodePixels share
 * this one walk: ProbeImage passes no pixel vector, so rows are still read but nothing is kept. A
 * format string is set only when the chosen reader succeeds.
 */
#include "ImageProbe.h"

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace dw::test {

namespace {

// Little-endian: the byte at at+3 is shifted in first, so bytes 10 20 30 40 give 0x40302010; the
// caller must keep at+3 inside the array.
std::uint32_t U32(const QByteArray& b, int at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + i]);
    return v;
}

// Little-endian 16-bit read of b[at] (low byte) and b[at+1] (high byte).
std::uint16_t U16(const QByteArray& b, int at) {
    return std::uint16_t(std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8));
}

// Read position shared with the libpng and giflib callbacks; bytes is not owned and must outlive
// the decoder using it.
struct Reader {
    const QByteArray* bytes;
    qsizetype at = 0;
};

void PngRead(png_structp png, png_bytep data, png_size_t length) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    // png_error does not return but jumps back to the setjmp in ReadPng, so the memcpy below never
    // runs past the end of the data.
    if (r->at + qsizetype(length) > r->bytes->size()) png_error(png, "truncated");
    std::memcpy(data, r->bytes->constData() + r->at, length);
    r->at += qsizetype(length);
}

// Decodes a PNG to 8-bit RGB through libpng's transformations.
bool ReadPng(const QByteArray& bytes, ImageFileInfo& info, std::vector<std::uint32_t>* pixels) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop pinfo = png_create_info_struct(png);
    Reader reader{&bytes};
    std::vector<png_byte> row;
    // Every libpng failure after this point lands here, and the read structs are destroyed on this
    // path as well as on success.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &pinfo, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, PngRead);
    png_read_info(png, pinfo);
    const int depth = png_get_bit_depth(png, pinfo);
    const int type = png_get_color_type(png, pinfo);
    info.width = int(png_get_image_width(png, pinfo));
    info.height = int(png_get_image_height(png, pinfo));
    if (type == PNG_COLOR_TYPE_PALETTE) {
        png_colorp palette = nullptr;
        int count = 0;
        png_get_PLTE(png, pinfo, &palette, &count);
        // For a palette image the reported depth is the index width, e.g. 4 for a 16-colour file,
        // and colorCount is the palette length; the rows are expanded to RGB afterwards.
        info.bitsPerPixel = depth;
        info.colorCount = count;
        png_set_palette_to_rgb(png);
    } else {
        // Otherwise depth times channels, e.g. 8-bit RGB gives 8 * 3 = 24.
        info.bitsPerPixel = depth * png_get_channels(png, pinfo);
    }
    png_set_packing(png);
    // Applies the requested transformations so that the row size read next describes the expanded
    // rows.
    png_read_update_info(png, pinfo);
    row.resize(png_get_rowbytes(png, pinfo));
    for (int y = 0; y < info.height; ++y) {
        png_read_row(png, row.data(), nullptr);
        if (!pixels) continue;
        // Reads 3 bytes per pixel from the transformed row and packs each triple as 0xRRGGBB.
        for (int x = 0; x < info.width; ++x)
            pixels->push_back(
                std::uint32_t(row[3 * x] << 16 | row[3 * x + 1] << 8 | row[3 * x + 2]));
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &pinfo, nullptr);
    return true;
}

// Copies at most what remains after the cursor and returns that count, so a read at the end of the
// data gets fewer bytes than it asked for.
int GifRead(GifFileType* gif, GifByteType* data, int length) {
    auto* r = static_cast<Reader*>(gif->UserData);
    const qsizetype n = std::min<qsizetype>(length, r->bytes->size() - r->at);
    std::memcpy(data, r->bytes->constData() + r->at, size_t(n));
    r->at += n;
    return int(n);
}

bool ReadGif(const QByteArray& bytes, ImageFileInfo& info, std::vector<std::uint32_t>* pixels) {
    Reader reader{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, GifRead, &error);
    if (!gif) return false;
    // Needs a global colour table and at least one frame; only the first frame is decoded, through
    // the global map.
    bool ok = DGifSlurp(gif) == GIF_OK && gif->SColorMap && gif->ImageCount >= 1;
    if (ok) {
        info.width = gif->SWidth;
        info.height = gif->SHeight;
        info.bitsPerPixel = gif->SColorMap->BitsPerPixel;
        info.colorCount = gif->SColorMap->ColorCount;
        const SavedImage& image = gif->SavedImages[0];
        if (pixels) {
            // Walks the first frame's own width and height, which can differ from the screen size
            // stored in info.
            for (int i = 0; i < image.ImageDesc.Width * image.ImageDesc.Height; ++i) {
                const GifColorType c = gif->SColorMap->Colors[image.RasterBits[i]];
                pixels->push_back(std::uint32_t(c.Red << 16 | c.Green << 8 | c.Blue));
            }
        }
    }
    // Reached on both paths, since the handle is open once DGifOpen has succeeded.
    DGifCloseFile(gif, &error);
    return ok;
}

struct JpegErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Replaces libjpeg's default exit so that a fatal error jumps back to ReadJpeg; the cast holds
// because base is the first member of JpegErrors.
[[noreturn]] void JpegFail(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}

bool ReadJpeg(const QByteArray& bytes, ImageFileInfo& info, std::vector<std::uint32_t>* pixels) {
    jpeg_decompress_struct cinfo{};
    JpegErrors errors{};
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JpegFail;
    std::vector<JSAMPLE> row;
    // Every libjpeg error after this point returns here, and the decompressor is destroyed before
    // reporting failure.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    info.width = int(cinfo.image_width);
    info.height = int(cinfo.image_height);
    info.components = cinfo.num_components;
    // Counts 8 bits per component: 3 components give 24, a greyscale file 8.
    info.bitsPerPixel = 8 * cinfo.num_components;
    info.jfif = cinfo.saw_JFIF_marker;
    // Asks for RGB output so that each row is output_width * 3 samples, which the row buffer and
    // the packing below rely on.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    row.resize(std::size_t(cinfo.output_width) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        if (!pixels) continue;
        for (int x = 0; x < info.width; ++x)
            pixels->push_back(
                std::uint32_t(row[3 * x] << 16 | row[3 * x + 1] << 8 | row[3 * x + 2]));
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

ImageFileInfo Probe(const QByteArray& bytes, std::vector<std::uint32_t>* pixels) {
    ImageFileInfo info;
    // 54 bytes hold the 14-byte file header and the 40-byte info header, so every offset read
    // below is in range.
    if (bytes.startsWith("BM") && bytes.size() >= 54) {
        info.width = int(U32(bytes, 18));
        info.height = int(U32(bytes, 22));
        info.bitsPerPixel = U16(bytes, 28);
        info.colorCount = int(U32(bytes, 46));
        if (pixels) {
            const QImage image =
                QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
            // If the header parses but Qt cannot load the pixels, an empty info is returned, so
            // DecodePixels gives nothing.
            if (image.isNull()) return {};
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    pixels->push_back(image.pixel(x, y) & 0xFFFFFF);
        }
        info.format = QStringLiteral("bmp");
    } else if (bytes.startsWith("\x89PNG")) {
        if (ReadPng(bytes, info, pixels)) info.format = QStringLiteral("png");
    } else if (bytes.startsWith("GIF8")) {
        if (ReadGif(bytes, info, pixels)) info.format = QStringLiteral("gif");
    } else if (bytes.startsWith("\xFF\xD8")) {
        if (ReadJpeg(bytes, info, pixels)) info.format = QStringLiteral("jpg");
    }
    return info;
}

}  // namespace

ImageFileInfo ProbeImage(const QByteArray& bytes) {
    return Probe(bytes, nullptr);
}

std::vector<std::uint32_t> DecodePixels(const QByteArray& bytes) {
    std::vector<std::uint32_t> pixels;
    // A failed decode may already have pushed some rows, so the vector is discarded whenever no
    // format was set.
    if (Probe(bytes, &pixels).format.isEmpty()) return {};
    return pixels;
}

}  // namespace dw::test
