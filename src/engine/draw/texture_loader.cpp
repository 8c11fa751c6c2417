/*
 * Moves each job from waiting through decoding to done, with worker threads decoding and the
 * thread that calls Deliver uploading. The lock guards the lists and is released during decoding
 * and uploading, so neither holds up the other. Load and Deliver also share a flag outside that
 * lock, so they must run on one thread.
 */
#include "engine/draw/texture_loader.h"

#include <algorithm>
#include <utility>

#include "engine/core/console.h"

namespace keeneye {
namespace {

using platform::Bitmap;
using platform::Pixel;

constexpr std::size_t kWorkers = 3;
/// Enough for a few icons, so that one that takes another's place does not blink.
constexpr std::chrono::microseconds kShortWait{1500};
/// About a millisecond of uploading. A larger picture gets a frame to itself.
constexpr std::size_t kPixelsPerFrame = 400'000;

// Each pixel is the rounded mean of a two by two block. With an odd side the last row or column
// pairs with itself, so 5 pixels become 3.
Bitmap Halve(const Bitmap& source) {
    Bitmap half{(source.width + 1) / 2, (source.height + 1) / 2, {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
    Pixel* out = half.pixels.data();
    for (int y = 0; y < source.height; y += 2) {
        const Pixel* upper = &source.pixels[static_cast<std::size_t>(y) * source.width];
        const Pixel* lower = y + 1 < source.height ? upper + source.width : upper;
        for (int left = 0; left < source.width; left += 2) {
            const int right = std::min(left + 1, source.width - 1);
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                return static_cast<std::uint8_t>(
                    (upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel + 2) /
                    4);
            };
            *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace

void TextureLoader::Load(std::shared_ptr<Texture> texture, Texture::Levels levels) {
    if (_workers.size() < kWorkers) _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    _hasNewJobs = true;
    const std::scoped_lock lock(_mutex);
    _waiting.push_back({std::move(texture), levels});
    _jobWaits.notify_one();
}

bool TextureLoader::Deliver(bool all, bool shown) {
    const bool hasNewJobs = std::exchange(_hasNewJobs, false);
    const auto isIdle = [this] { return _waiting.empty() && _decoding.empty(); };
    std::unique_lock lock(_mutex);
    if (hasNewJobs && shown && !all) _jobDone.wait_for(lock, kShortWait, isIdle);

    bool delivered = false;
    for (std::size_t pixels = 0;; delivered = true) {
        if (all) _jobDone.wait(lock, [&] { return !_done.empty() || isIdle(); });
        if (_done.empty()) return delivered;
        for (const Bitmap& bitmap : _done.front().bitmaps) pixels += bitmap.pixels.size();
        // The first job goes through whatever its size. After one of 300,000 pixels, another of
        // 200,000 would pass the budget, so it stays for a later call.
        if (!all && delivered && pixels > kPixelsPerFrame) return true;

        Job job = std::move(_done.front());
        _done.pop_front();
        lock.unlock();
        Upload(std::move(job));
        lock.lock();
    }
}

void TextureLoader::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // The wait also returns true when a stop comes while jobs are waiting, so the second check is
    // what leaves them undone.
    while (_jobWaits.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
        const auto job = _waiting.begin();
        // Splicing moves the list node itself, so the iterator stays valid while the lock is
        // released and other threads change the lists.
        _decoding.splice(_decoding.end(), _waiting, job);
        lock.unlock();
        Decode(*job);
        lock.lock();
        _done.splice(_done.end(), _decoding, job);
        _jobDone.notify_one();
    }
}

void TextureLoader::Decode(Job& job) const {
    std::optional<Bitmap> whole = _graphics.Decode(job.texture->_file);
    job.damaged = !whole;
    if (!whole) return;
    job.bitmaps[0] = std::move(*whole);
    // Each level is halved from the one before, which is then freed unless it was asked for. For
    // level 2 alone, levels 0 and 1 are made and dropped.
    for (std::size_t level = 1; (job.levels >> level).any(); ++level) {
        job.bitmaps[level] = Halve(job.bitmaps[level - 1]);
        if (!job.levels[level - 1]) job.bitmaps[level - 1] = {};
    }
}

void TextureLoader::Upload(Job job) const {
    Texture& texture = *job.texture;
    if (job.damaged) {
        // The exchange reports a texture once, even if several of its jobs fail.
        if (!std::exchange(texture._damaged, true)) console::Error("A damaged picture can't be drawn");
        return;
    }
    for (std::size_t level = 0; level < Texture::kLevels; ++level) {
        if (job.levels[level]) texture._levels[level] = _graphics.CreateTexture(job.bitmaps[level]);
    }
}

}  // namespace keeneye
