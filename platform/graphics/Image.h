// A picture in memory: RGBA8 pixels, straight (not premultiplied) alpha, row 0
// at the top as in a PNG file. Textures are made from it, render targets and
// captures turn into it, and it reads and writes PNG files (libpng).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Types.h"

namespace engine {

// A decoded picture, as the loader thread hands it over.
struct PixelData {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    bool hasAlpha = false;
};

class Image : public Ref {
public:
    Image() = default;
    static Image* create();
    // Fully transparent by default.
    static Image* createWithSize(int width, int height, const Color4B& fill = Color4B(0, 0, 0, 0));

    // Reads a PNG file found through the resource lookup; false with a log line
    // when it is missing or not a PNG.
    bool initWithImageFile(const std::string& name);
    bool initWithImageData(const uint8_t* data, size_t size);
    // Copies width * height * 4 bytes.
    bool initWithRawData(const uint8_t* rgba, int width, int height, bool hasAlpha = true);
    bool initWithPixels(PixelData pixels);
    bool initWithSize(int width, int height, const Color4B& fill);

    int getWidth() const { return _pixels.width; }
    int getHeight() const { return _pixels.height; }
    bool hasAlpha() const { return _pixels.hasAlpha; }
    bool isEmpty() const { return _pixels.rgba.empty(); }
    const uint8_t* getData() const { return _pixels.rgba.data(); }
    uint8_t* getMutableData() { return _pixels.rgba.data(); }
    size_t getDataLen() const { return _pixels.rgba.size(); }
    const std::string& getFilePath() const { return _filePath; }

    // (0, 0) is the top-left pixel; outside the picture gives transparent black.
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& color);

    // Writes a PNG (atomically: a temporary file renamed over the target).
    // Without alpha the file is RGB and every pixel counts as opaque.
    bool saveToFile(const std::string& path, bool withAlpha = true) const;

    // The PNG codec, usable from any thread.
    static bool decodePng(const uint8_t* data, size_t size, PixelData& out, std::string& error);
    // Checks a PNG's header and that its chunks are whole, without inflating
    // the pixels: `header` gets the size and alpha, no pixels.
    static bool inspectPng(const uint8_t* data, size_t size, PixelData& header, std::string& error);
    static bool encodePng(const uint8_t* rgba, int width, int height, bool withAlpha, std::vector<uint8_t>& out);
    static bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& data);

private:
    PixelData _pixels;
    std::string _filePath;
};

}  // namespace engine
