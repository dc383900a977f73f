// The texture cache: every picture the game shows is loaded once through it
// and shared. Loads synchronously on the engine thread, or asynchronously: a
// loader thread decodes the PNG and the completion runs on the engine thread
// during a later frame's scheduler step, completions in request order. The
// loading scene preloads pictures this way; screens drop unused textures
// when they close.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/graphics/Texture2D.h"

namespace engine {

class TextureCache {
public:
    using Completion = std::function<void(Texture2D*)>;

    static TextureCache* getInstance();
    // Stops the loader thread and releases every texture; pending completions
    // never run. Not from inside a completion.
    static void destroyInstance();

    // The cached texture for the picture, loading it first when needed; null
    // (with a log line) when it is missing or unreadable.
    Texture2D* addImage(const std::string& path);
    // Caches a texture made from an image under `key`; an existing key wins.
    Texture2D* addImage(Image* image, const std::string& key);
    // Loads in the background; `completion` runs with the texture (null when
    // the picture cannot be loaded) in a later frame, never during this call.
    // Engine thread only.
    void addImageAsync(const std::string& path, Completion completion);
    // Drops the completions of pending loads (they still finish loading).
    void unbindAllImageAsync();
    size_t pendingAsyncLoads() const { return _requests.size(); }

    // By the path given to addImage (resolved) or the key of an image.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Releases every texture that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }

    ~TextureCache();

private:
    TextureCache();
    struct Request {
        unsigned id;
        std::string key;  // full path, empty when not found
        std::string name;
        Completion completion;
    };
    struct Loaded {
        bool ok = false;
        PixelData pixels;
        std::string error;
    };
    void ensurePump();
    void pump();
    void loaderLoop();
    std::string keyFor(const std::string& path) const;

    std::map<std::string, Texture2D*> _textures;  // each holds one reference
    std::deque<Request> _requests;                 // engine thread, in request order
    unsigned _nextId = 1;
    bool _pumping = false;

    // Shared with the loader thread.
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::pair<unsigned, std::string>> _jobs;
    std::map<unsigned, Loaded> _done;
    bool _stop = false;
    std::thread _loader;
};

}  // namespace engine
