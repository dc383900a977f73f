/*
 * Keeps RGBA pixels in one PixelData and moves them to and from PNG through libpng's simplified
 * API. The init methods check their input before they touch the stored pixels, so a refused one
 * leaves the picture as it was. decodePng and inspectPng share beginPng for the header and size
 * checks; the first then inflates the pixels, the second only walks the chunks. saveToFile chains
 * encodePng and writeFileAtomically.
 */
#include "platform/graphics/Image.h"

#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/files/ReadWholeFile.h"
#include "platform/graphics/GraphicsFiles.h"

namespace engine {

Image* Image::create() {
    auto* image = new Image();
    image->autorelease();
    return image;
}

Image* Image::createWithSize(int width, int height, const Color4B& fill) {
    auto* image = new Image();
    if (!image->initWithSize(width, height, fill)) {
        // The object is not in the autorelease pool yet, so it is deleted directly.
        delete image;
        return nullptr;
    }
    image->autorelease();
    return image;
}

bool Image::initWithSize(int width, int height, const Color4B& fill) {
    if (width <= 0 || height <= 0) {
        log("Image: bad size %dx%d", width, height);
        return false;
    }
    _pixels.width = width;
    _pixels.height = height;
    _pixels.hasAlpha = true;
    // The cast comes first so that the product is computed in size_t: 30000 x 30000 x 4 is 3.6
    // billion, more than an int holds.
    _pixels.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < _pixels.rgba.size(); i += 4) {
        _pixels.rgba[i] = fill.r;
        _pixels.rgba[i + 1] = fill.g;
        _pixels.rgba[i + 2] = fill.b;
        _pixels.rgba[i + 3] = fill.a;
    }
    return true;
}

bool Image::initWithImageFile(const std::string& name) {
    const std::string path = graphicsfiles::fullPathFor(name);
    if (path.empty()) {
        log("Image: cannot find picture '%s'", name.c_str());
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!files::readWholeFile(path, bytes)) {
        log("Image: cannot read '%s'", path.c_str());
        return false;
    }
    std::string error;
    // Decoded into a local, so a damaged file costs neither the old pixels nor the old path.
    PixelData pixels;
    if (!decodePng(bytes.data(), bytes.size(), pixels, error)) {
        log("Image: '%s' is not a readable PNG (%s)", path.c_str(), error.c_str());
        return false;
    }
    _pixels = std::move(pixels);
    _filePath = path;
    return true;
}

bool Image::initWithImageData(const uint8_t* data, size_t size) {
    std::string error;
    PixelData pixels;
    if (!data || !decodePng(data, size, pixels, error)) {
        log("Image: data is not a readable PNG (%s)", data ? error.c_str() : "no data");
        return false;
    }
    _pixels = std::move(pixels);
    return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height, bool hasAlpha) {
    if (!rgba || width <= 0 || height <= 0) {
        log("Image: bad raw data %dx%d", width, height);
        return false;
    }
    _pixels.width = width;
    _pixels.height = height;
    _pixels.hasAlpha = hasAlpha;
    _pixels.rgba.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    return true;
}

bool Image::initWithPixels(PixelData pixels) {
    // Pixel access computes offsets from width and height alone, so the buffer must match them
    // exactly: 2 x 3 pixels need 24 bytes.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) {
        log("Image: inconsistent pixel data");
        return false;
    }
    _pixels = std::move(pixels);
    return true;
}

Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _pixels.width || y >= _pixels.height) return Color4B(0, 0, 0, 0);
    // Rows are packed without padding: in a picture 10 wide, (3, 2) is pixel 23 and starts at byte
    // 92.
    const uint8_t* p = &_pixels.rgba[(static_cast<size_t>(y) * _pixels.width + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, const Color4B& c) {
    // Writes outside the picture are ignored, so callers may draw over the edges.
    if (x < 0 || y < 0 || x >= _pixels.width || y >= _pixels.height) return;
    uint8_t* p = &_pixels.rgba[(static_cast<size_t>(y) * _pixels.width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

bool Image::saveToFile(const std::string& path, bool withAlpha) const {
    if (isEmpty()) {
        log("Image: nothing to save to '%s'", path.c_str());
        return false;
    }
    std::vector<uint8_t> png;
    if (!encodePng(getData(), getWidth(), getHeight(), withAlpha, png)) {
        log("Image: PNG encoding failed for '%s'", path.c_str());
        return false;
    }
    if (!writeFileAtomically(path, png)) {
        log("Image: cannot write '%s'", path.c_str());
        return false;
    }
    return true;
}

namespace {

// PNG stores its numbers high byte first: the bytes 0, 0, 1, 2 give 258.
uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Walks the chunks after the signature, checking each one's CRC, up to IEND:
// a truncated or damaged file fails here without inflating any pixels.
bool chunksAreWhole(const uint8_t* data, size_t size, std::string& error) {
    // The signature takes 8 bytes, and the smallest chunk takes 12: length, type and CRC at 4
    // each. inspectPng calls this after beginPng has read the header, so size is at least 8 and
    // the subtraction below cannot wrap.
    size_t at = 8;
    while (size - at >= 12) {
        const uint32_t length = bigEndian32(data + at);
        // Compared by subtraction, which the loop condition keeps from going below zero; adding 12
        // to a length near the 32-bit limit could wrap where size_t is 32 bits wide.
        if (length > size - at - 12) break;
        const uint8_t* type = data + at + 4;
        // The CRC covers the type and the data but not the length field, hence the 4 extra bytes;
        // the stored CRC follows the data.
        const uLong crc = crc32(0L, type, static_cast<uInt>(length + 4));
        if (crc != bigEndian32(type + 4 + length)) {
            error = "damaged chunk";
            return false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        // An IHDR chunk with 13 bytes of data moves the position from 8 to 33.
        at += 12 + static_cast<size_t>(length);
    }
    error = "truncated file";
    return false;
}

// Reads the header into `image` and checks the size: `alpha` tells whether
// the file has an alpha channel or a transparent colour.
bool beginPng(png_image& image, const uint8_t* data, size_t size, bool& alpha, std::string& error) {
    // libpng expects the structure zeroed and the version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    // Read before the next line replaces the file's format with the wanted output layout; after
    // it, alpha would be true for every file.
    alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    // The limit is checked before the caller allocates: at 16384 x 16384 the pixels take 1 GiB.
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        error = "unsupported size";
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace

bool Image::decodePng(const uint8_t* data, size_t size, PixelData& out, std::string& error) {
    png_image image;
    bool alpha = false;
    // beginPng has already freed the libpng state when it fails, so there is nothing to clean up
    // here.
    if (!beginPng(image, data, size, alpha, error)) return false;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top row first. The output is filled in only
    // after this succeeds.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.hasAlpha = alpha;
    out.rgba = std::move(rgba);
    return true;
}

bool Image::inspectPng(const uint8_t* data, size_t size, PixelData& header, std::string& error) {
    png_image image;
    bool alpha = false;
    if (!beginPng(image, data, size, alpha, error)) return false;
    // This releases the reader's state; the width and height stay readable in the structure.
    png_image_free(&image);
    if (!chunksAreWhole(data, size, error)) return false;
    header.width = static_cast<int>(image.width);
    header.height = static_cast<int>(image.height);
    header.hasAlpha = alpha;
    header.rgba.clear();
    return true;
}

bool Image::encodePng(const uint8_t* rgba, int width, int height, bool withAlpha, std::vector<uint8_t>& out) {
    if (!rgba || width <= 0 || height <= 0) return false;
    std::vector<uint8_t> rgb;
    const void* source = rgba;
    if (!withAlpha) {
        rgb.resize(static_cast<size_t>(width) * height * 3);
        // The third pixel, for example, goes from bytes 8 to 10 of the source to bytes 6 to 8
        // here; its alpha at byte 11 is dropped.
        for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
            rgb[j] = rgba[i];
            rgb[j + 1] = rgba[i + 1];
            rgb[j + 2] = rgba[i + 2];
        }
        source = rgb.data();
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // This call only works out the size for the buffer. The write below reports the bytes it used,
    // and the buffer is trimmed to that.
    if (!png_image_write_get_memory_size(image, size, 0, source, 0, nullptr)) return false;
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, source, 0, nullptr)) return false;
    out.resize(size);
    return true;
}

bool Image::writeFileAtomically(const std::string& path, const std::vector<uint8_t>& data) {
    // The temporary file sits beside the target because rename works only within one file system;
    // the process id keeps two processes from sharing it.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    // Both the C library's buffer and the kernel's are flushed before the rename, so that the
    // target's name does not end up on contents that never reached the disk.
    const bool flushed = std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    const bool closed = std::fclose(f) == 0;
    // The rename replaces an old target in one step, so readers see either the old file or the new
    // one. After any failure the temporary is removed and the target is untouched.
    if (!written || !flushed || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
