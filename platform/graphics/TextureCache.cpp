/*
 * Maps full paths, or keys chosen by the caller, to shared textures and holds one reference to
 * each. A synchronous load reads the file on the spot and leaves decoding to the texture. An
 * asynchronous one queues a request and a job: the loader thread turns jobs into decoded pixels in
 * _done, and pump, run by the scheduler, turns those into textures and calls the completions. The
 * mutex guards only what both threads touch; the texture map and the requests belong to the engine
 * thread.
 */
#include "platform/graphics/TextureCache.h"

#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/files/ReadWholeFile.h"
#include "platform/graphics/GraphicsFiles.h"

namespace engine {
namespace {
TextureCache* gCache = nullptr;
const char* const kPumpKey = "TextureCache.async";
}  // namespace

// Created on first use, so a call after destroyInstance starts a new, empty cache.
TextureCache* TextureCache::getInstance() {
    if (!gCache) gCache = new TextureCache();
    return gCache;
}

void TextureCache::destroyInstance() {
    delete gCache;
    gCache = nullptr;
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
    {
        // Setting the flag under the lock keeps the loader from missing the wake-up between
        // testing its condition and going to sleep.
        std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    // The lock must be free by now, because the loader needs it to see the flag or to store a
    // finished picture.
    if (_loader.joinable()) _loader.join();
    // The scheduled callback captures this object, so it must not outlive it. A director is not
    // created just for this.
    if (Director* director = Director::getInstanceIfExists()) director->getScheduler()->unschedule(kPumpKey, this);
    removeAllTextures();
}

// An exact match comes first, because keys given with an image need not be paths that can be
// resolved.
std::string TextureCache::keyFor(const std::string& path) const {
    if (_textures.count(path)) return path;
    return graphicsfiles::fullPathFor(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string key = graphicsfiles::fullPathFor(path);
    if (key.empty()) {
        log("TextureCache: cannot find picture '%s'", path.c_str());
        return nullptr;
    }
    auto it = _textures.find(key);
    // The cache keeps the only reference it made; a caller that needs the texture beyond its
    // removal from the cache must retain it.
    if (it != _textures.end()) return it->second;
    std::vector<uint8_t> png;
    if (!files::readWholeFile(key, png)) {
        log("Image: cannot read '%s'", key.c_str());
        return nullptr;
    }
    auto* texture = new Texture2D();
    if (!texture->initWithPngData(std::move(png), key)) {
        delete texture;
        return nullptr;
    }
    // The reference from new passes to the map, so there is no extra retain.
    _textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (key.empty()) {
        log("TextureCache: an image needs a key");
        return nullptr;
    }
    auto it = _textures.find(key);
    if (it != _textures.end()) return it->second;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        delete texture;
        return nullptr;
    }
    texture->setPath(key);
    _textures[key] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, Completion completion) {
    Request request{_nextId++, graphicsfiles::fullPathFor(path), path, std::move(completion)};
    // Cached or missing pictures need no loading, but still complete in a
    // later frame so callers see one behaviour.
    if (!request.key.empty() && !_textures.count(request.key)) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // The job carries copies of the id and key, so the loader never touches the request
            // itself. Two requests for the same uncached file queue two jobs.
            _jobs.emplace_back(request.id, request.key);
            // The thread starts with the first real load and is then kept for later ones.
            if (!_loader.joinable()) _loader = std::thread([this] { loaderLoop(); });
        }
        _wake.notify_one();
    }
    _requests.push_back(std::move(request));
    ensurePump();
}

void TextureCache::unbindAllImageAsync() {
    // The requests stay queued, so their pictures still reach the cache and still count as
    // pending.
    for (Request& r : _requests) r.completion = nullptr;
}

void TextureCache::ensurePump() {
    // The director may have been replaced since the last load: check the
    // current scheduler each time.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (!scheduler->isScheduled(kPumpKey, this))
        scheduler->schedule([this](float) { pump(); }, this, 0.0f, false, kPumpKey);
}

void TextureCache::loaderLoop() {
    for (;;) {
        std::pair<unsigned, std::string> job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
            // Jobs still queued at shutdown are abandoned; one already being decoded runs to its
            // end before the join returns.
            if (_stop) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Reading and decoding happen without the lock, so the engine thread can queue and collect
        // work meanwhile. Errors travel back as text, and pump logs them.
        Loaded loaded;
        std::vector<uint8_t> bytes;
        if (!files::readWholeFile(job.second, bytes)) loaded.error = "cannot read the file";
        else loaded.ok = Image::decodePng(bytes.data(), bytes.size(), loaded.pixels, loaded.error);
        std::lock_guard<std::mutex> lock(_mutex);
        _done[job.first] = std::move(loaded);
    }
}

// Serves requests strictly from the front. If A and B were requested and B is decoded first, B
// waits in _done until A is finished, and both then complete in order.
void TextureCache::pump() {
    // A completion that leads back into pump would otherwise handle the queue while the outer loop
    // is still using it.
    if (_pumping) return;
    _pumping = true;
    while (!_requests.empty()) {
        Request& front = _requests.front();
        Texture2D* texture = nullptr;
        if (front.key.empty()) {
            log("TextureCache: cannot find picture '%s'", front.name.c_str());
        } else {
            auto cached = _textures.find(front.key);
            if (cached != _textures.end()) {
                texture = cached->second;
                std::lock_guard<std::mutex> lock(_mutex);
                _done.erase(front.id);  // a load that lost the race to a synchronous one
            } else {
                Loaded loaded;
                {
                    std::lock_guard<std::mutex> lock(_mutex);
                    auto it = _done.find(front.id);
                    if (it == _done.end()) break;  // later requests wait for this one
                    loaded = std::move(it->second);
                    _done.erase(it);
                }
                if (!loaded.ok) {
                    log("TextureCache: cannot load '%s' (%s)", front.key.c_str(), loaded.error.c_str());
                } else {
                    texture = new Texture2D();
                    if (texture->initWithPixels(std::move(loaded.pixels))) {
                        texture->setPath(front.key);
                        _textures[front.key] = texture;
                    } else {
                        delete texture;
                        texture = nullptr;
                    }
                }
            }
        }
        // Moved out before pop_front destroys the request. The request also leaves the queue
        // before the call, so a completion can add new ones.
        Completion completion = std::move(front.completion);
        _requests.pop_front();
        // The completion may load more or drop textures: keep this one alive.
        if (texture) texture->retain();
        if (completion) completion(texture);
        if (texture) texture->release();
    }
    _pumping = false;
    // With requests still waiting, the callback stays scheduled and tries again at the next step.
    if (_requests.empty()) Director::getInstance()->getScheduler()->unschedule(kPumpKey, this);
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (key.empty()) return nullptr;
    auto it = _textures.find(keyFor(key));
    return it == _textures.end() ? nullptr : it->second;
}

// Searches by value, since the key is not known here. Sprites and frames that retained the texture
// go on using it.
void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            _textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = _textures.find(keyFor(key));
    if (it == _textures.end()) return;
    Texture2D* texture = it->second;
    _textures.erase(it);
    texture->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the cache's own reference; a sprite or frame holding the texture raises
        // it and so keeps it cached.
        if (it->second->getReferenceCount() == 1) {
            Texture2D* texture = it->second;
            // erase returns the next entry, which keeps the loop valid after the removal.
            it = _textures.erase(it);
            texture->release();
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> textures;
    // The map is already empty while the textures are released, so it holds no pointer to a freed
    // one.
    textures.swap(_textures);
    for (auto& entry : textures) entry.second->release();
}

}  // namespace engine
