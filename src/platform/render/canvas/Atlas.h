#pragma once

#include <compare>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/render/canvas/Batch.h"

namespace platform {

/// Keeps painted bitmaps on the GPU. Small ones share a page, which is simply started afresh when it is full; a large
/// one gets a texture of its own until it has been out of sight for a while.
class Atlas {
public:
    struct Key {
        enum class Kind { Solid, Glyph, Picture, Shape };
        Kind kind = Kind::Solid;
        std::uint64_t id = 0;
        int width = 0;  ///< These three tell the renderings of one thing apart; each kind has its own use for them.
        int height = 0;
        int variant = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Sprite {
        const gpu::Texture* texture = nullptr;  ///< Null when the bitmap was empty.
        Extent uv;
        Extent pixels;  ///< Where the bitmap lay.
    };

    /// `batch` is flushed before anything that it may be waiting to draw is overwritten.
    explicit Atlas(Batch& batch);

    /// Paints only what is not there yet. The sprite must be drawn before the next one is asked for.
    template <class Painter>
    Sprite get(const Key& key, const Painter& paint) {
        const auto known = entries_.find(key);
        Entry& entry = known != entries_.end() ? known->second : add(key, paint());
        entry.lastPass = pass_;
        return entry.sprite;
    }

    /// Call it when the batch is empty.
    void beginPass();

private:
    struct Entry {
        Sprite sprite;
        std::unique_ptr<gpu::Texture> ownTexture;
        std::int64_t lastPass = 0;
    };
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Entry& add(const Key& key, const Bitmap& bitmap);
    Sprite addToPage(const Bitmap& bitmap);
    std::optional<gpu::PixelRect> findRoom(int width, int height);
    void clearPage();

    Batch& batch_;
    gpu::Texture page_;
    std::vector<Shelf> shelves_;
    std::map<Key, Entry> entries_;
    std::int64_t pass_ = 0;
};

}  // namespace platform
