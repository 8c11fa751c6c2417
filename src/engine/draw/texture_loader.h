#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/draw/texture.h"

namespace keeneye {

/// Decodes and halves pictures on threads of its own, and hands them to the graphics device a few each frame.
class TextureLoader {
public:
    explicit TextureLoader(platform::Graphics& graphics) : _graphics(graphics) {}

    void Load(std::shared_ptr<Texture> texture, Texture::Levels levels);
    /// Whether the frame being painted lacks a picture that it may not be shown without.
    void SetMissesScenery(bool misses) { _missesScenery = misses; }
    bool MissesScenery() const { return _missesScenery; }

    /// Gives their textures to the pictures that are ready, as far as a frame has time for it. With `all` it waits
    /// for every one, and with `shown` briefly for those just asked for, so that an icon that takes another's place
    /// does not blink. True when there were any, and the frame is worth painting again.
    bool Deliver(bool all, bool shown);

private:
    struct Job {
        std::shared_ptr<Texture> texture;
        Texture::Levels levels;
        bool damaged = false;
        std::array<platform::Bitmap, Texture::kLevels> bitmaps;
    };

    void Work(const std::stop_token& stop);
    void Decode(Job& job) const;
    void Upload(Job job) const;

    platform::Graphics& _graphics;
    bool _missesScenery = false, _hasNewJobs = false;

    std::mutex _mutex;  ///< Guards the lists. Jobs are spliced along, so a texture is only ever freed by `Deliver`.
    std::condition_variable_any _jobWaits, _jobDone;
    std::list<Job> _waiting, _decoding, _done;
    std::vector<std::jthread> _workers;
};

}  // namespace keeneye
