// Makes the plainly drawn sample pictures of Resources/ from picture lists, so
// screens show something readable in runner shots. scripts/sample-art runs it.
//
// Usage: sample_art [--all] RESOURCES LIST...
// Pictures that already exist are kept unless --all is given. Each line of a
// list names one picture; a line starting with `#` is a comment:
//
//   PATH  WxH  SHAPE  FILL[/INK]  [TEXT]
//
// SHAPE is rect, round, pill, circle (filled, shaded, with a darker rim), glow
// (a soft disc fading out) or charmap (a character map: one WxH cell per
// character of TEXT, in order, drawn in FILL on transparency). FILL and INK
// are #rrggbb or #rrggbbaa; the text is drawn in INK, else in a dark shade of
// FILL (white on dark fills). TEXT is the rest of the line, "-" for none; it
// defaults to the picture's base name, so an icon shows what it stands for.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RefVector.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Renderer.h"
#include "platform/labels/FontLibrary.h"
#include "platform/labels/TextDraw.h"
#include "platform/labels/TextMetrics.h"
#include "platform/core/Utf8.h"

using namespace engine;

namespace {

struct Picture {
    std::string path, shape, text;
    int width = 0, height = 0;
    Color4B fill, ink;
    bool hasInk = false;
};

bool parseColour(const std::string& text, Color4B& out) {
    unsigned r, g, b, a = 255;
    if (text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) {
    } else if (text.size() != 9 || std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) != 4) {
        return false;
    }
    out = Color4B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), static_cast<uint8_t>(a));
    return true;
}

bool parseLine(const std::string& line, Picture& p, std::string& error) {
    std::istringstream in(line);
    std::string size, colours;
    if (!(in >> p.path >> size >> p.shape >> colours)) return error = "expected PATH WxH SHAPE FILL [TEXT]", false;
    if (std::sscanf(size.c_str(), "%dx%d", &p.width, &p.height) != 2 || p.width <= 0 || p.height <= 0 ||
        p.width > 2048 || p.height > 2048)
        return error = "bad size '" + size + "'", false;
    static const std::vector<std::string> shapes = {"rect", "round", "pill", "circle", "glow", "charmap"};
    if (std::find(shapes.begin(), shapes.end(), p.shape) == shapes.end())
        return error = "unknown shape '" + p.shape + "'", false;
    const size_t slash = colours.find('/');
    if (!parseColour(colours.substr(0, slash), p.fill)) return error = "bad colour '" + colours + "'", false;
    p.hasInk = slash != std::string::npos;
    if (p.hasInk && !parseColour(colours.substr(slash + 1), p.ink))
        return error = "bad colour '" + colours + "'", false;
    std::getline(in >> std::ws, p.text);
    while (!p.text.empty() && std::isspace(static_cast<unsigned char>(p.text.back()))) p.text.pop_back();
    if (p.text.empty()) p.text = std::filesystem::path(p.path).stem().string();
    if (p.text == "-") p.text.clear();
    if (p.shape == "charmap" && p.text.empty()) return error = "a charmap needs its characters", false;
    return true;
}

uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

Color4B shade(const Color4B& c, float k) { return Color4B(byte(c.r * k), byte(c.g * k), byte(c.b * k), c.a); }

// Signed distance (pixels, negative inside) from a pixel centre to the shape.
float distance(const Picture& p, float x, float y) {
    const float hw = p.width * 0.5f, hh = p.height * 0.5f;
    const float dx = std::fabs(x - hw), dy = std::fabs(y - hh);
    if (p.shape == "circle" || p.shape == "glow") {
        const float k = std::min(hw, hh);
        return (std::hypot(dx / hw, dy / hh) - 1) * k;
    }
    const float corner = std::min(std::min(hw, hh) * 0.4f, 32.0f);
    const float r = p.shape == "rect" ? 0 : p.shape == "pill" ? std::min(hw, hh) : corner;
    const float qx = dx - (hw - r), qy = dy - (hh - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

void paintShape(const Picture& p, Image& image) {
    const float rim = std::clamp(std::min(p.width, p.height) * 0.05f, 1.5f, 4.0f);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const float d = distance(p, x + 0.5f, y + 0.5f);
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            Color4B c;
            if (p.shape == "glow") {
                const float t = std::clamp(-d / (std::min(p.width, p.height) * 0.5f), 0.0f, 1.0f);
                c = p.fill;
                c.a = byte(p.fill.a * t * t);
            } else {
                // Lit from above, with a rim a shade darker.
                c = shade(p.fill, 1.08f - 0.2f * (y + 0.5f) / p.height);
                const float inRim = std::clamp(d + rim + 0.5f, 0.0f, 1.0f);
                const Color4B edge = shade(p.fill, 0.72f);
                c = Color4B(byte(c.r + (edge.r - c.r) * inRim), byte(c.g + (edge.g - c.g) * inRim),
                            byte(c.b + (edge.b - c.b) * inRim), p.fill.a);
            }
            c.a = byte(c.a * coverage);
            image.setPixel(x, y, c);
        }
    }
}

Color4B inkOf(const Picture& p) {
    if (p.hasInk) return p.ink;
    if (p.shape == "charmap") return p.fill;
    const float luminance = 0.299f * p.fill.r + 0.587f * p.fill.g + 0.114f * p.fill.b;
    return luminance > 150 ? shade(Color4B(p.fill.r, p.fill.g, p.fill.b, 255), 0.35f) : Color4B::WHITE;
}

// The text centred in `area` at the largest size that fits a share of it.
void paintText(Renderer* renderer, const std::string& text, const Rect& area, float share, const Color4B& ink,
               FontFace* font) {
    const Size unit = textmetrics::measure(text, 1);
    if (unit.width <= 0) return;
    textdraw::Style style;
    style.fontSize = std::min(area.size.width * share / unit.width, area.size.height * share / unit.height);
    style.h = TextHAlignment::CENTER;
    style.v = TextVAlignment::CENTER;
    style.color = ink;
    style.font = font;
    style.fallback = font;
    textdraw::drawText(renderer, AffineTransform::IDENTITY, text, style, area, 0);
}

bool make(const Picture& p, const std::string& file, FontFace* font) {
    const std::vector<char32_t> characters = utf8::decode(p.text);
    const int width = p.shape == "charmap" ? p.width * static_cast<int>(characters.size()) : p.width;
    RefPtr<Image> image(Image::createWithSize(width, p.height));
    if (!image) return false;
    if (p.shape != "charmap") paintShape(p, *image.get());
    Renderer* renderer = Renderer::getInstance();
    renderer->pushTarget(image->getMutableData(), width, p.height);
    if (p.shape == "charmap") {
        for (size_t i = 0; i < characters.size(); ++i)
            paintText(renderer, utf8::encode({characters[i]}),
                      Rect(p.width * static_cast<float>(i), 0, p.width, p.height), 0.95f, inkOf(p), font);
    } else if (!p.text.empty()) {
        const float share = p.shape == "glow" ? 0.5f : 0.72f;
        paintText(renderer, p.text, Rect(0, 0, p.width, p.height), share, inkOf(p), font);
    }
    renderer->popTarget();
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    return image->saveToFile(file, true);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool all = !args.empty() && args.front() == "--all";
    if (all) args.erase(args.begin());
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: sample_art [--all] RESOURCES LIST...\n");
        return 2;
    }
    const std::filesystem::path root = args.front();
    FontFace* font = FontLibrary::getInstance()->fallback();
    int made = 0, failed = 0;
    for (size_t i = 1; i < args.size(); ++i) {
        std::ifstream list(args[i]);
        if (!list) {
            std::fprintf(stderr, "sample_art: cannot read %s\n", args[i].c_str());
            return 1;
        }
        std::string line;
        for (int number = 1; std::getline(list, line); ++number) {
            const size_t first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos || line[first] == '#') continue;
            const std::string body = line.substr(first);
            Picture p;
            std::string error;
            if (!parseLine(body, p, error)) {
                std::fprintf(stderr, "%s:%d: %s\n", args[i].c_str(), number, error.c_str());
                ++failed;
                continue;
            }
            const std::string file = (root / p.path).string();
            if (!all && std::filesystem::exists(file)) continue;
            const bool ok = make(p, file, font);
            AutoreleasePool::instance().drain();  // the picture made
            if (ok) {
                std::printf("made %s (%dx%d)\n", p.path.c_str(), p.width, p.height);
                ++made;
            } else {
                ++failed;
            }
        }
    }
    std::printf("sample_art: %d made, %d failed\n", made, failed);
    FontLibrary::destroyInstance();
    return failed ? 1 : 0;
}
