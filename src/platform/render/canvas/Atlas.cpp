/*
 * Gives each bitmap a place in a texture and remembers it by key. Large bitmaps get a texture of
 * their own, dropped after long disuse; the rest share one page, packed in shelves from the top.
 * When the page has no room it is emptied as a whole, and its entries must then be added again.
 */
#include "platform/render/canvas/Atlas.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kPageSide = 2048;  // The largest that every ES 3 driver must offer.
constexpr int kLongestSharedSide = 1200;
constexpr std::size_t kMostSharedPixels = std::size_t{400} * 400;
constexpr int kShelfStep = 8;
constexpr int kPassesKept = 1200;

const std::uint8_t* bytesOf(const Bitmap& bitmap) {
    return reinterpret_cast<const std::uint8_t*>(bitmap.cells.data());
}

/// Repeats the edge pixels once, so that filtering never reaches a neighbour on the page.
Bitmap padded(const Bitmap& bitmap) {
    Bitmap result(bitmap.bounds().grown(1));
    for (int y = result.top; y < result.bottom(); ++y) {
        const int row = std::clamp(y, bitmap.top, bitmap.bottom() - 1);
        for (int x = result.left; x < result.right(); ++x) {
            result.at(x, y) = bitmap.at(std::clamp(x, bitmap.left, bitmap.right() - 1), row);
        }
    }
    return result;
}

bool isLarge(const Bitmap& bitmap) {
    return bitmap.cells.size() > kMostSharedPixels || std::max(bitmap.width, bitmap.height) > kLongestSharedSide;
}

}  // namespace

Atlas::Atlas(Batch& batch) : batch_(batch), page_(kPageSide, kPageSide) {}

void Atlas::beginPass() {
    if (++pass_ % kPassesKept != 0) return;
    std::erase_if(entries_, [this](const auto& keyed) {
        // The sweep runs every 1200 passes, so an unused texture can outlive that span: last used
        // in pass 1200, it survives the sweep at 2400 and goes at 3600.
        return keyed.second.ownTexture && keyed.second.lastPass < pass_ - kPassesKept;
    });
}

Atlas::Entry& Atlas::add(const Key& key, const Bitmap& bitmap) {
    Entry entry;
    if (isLarge(bitmap)) {
        entry.ownTexture =
            std::make_unique<gpu::Texture>(bitmap.width, bitmap.height, gpu::PixelFormat::Rgba, bytesOf(bitmap));
        entry.sprite = {entry.ownTexture.get(), {{0, 0}, {1, 1}}, bitmap.bounds()};
    } else if (!bitmap.cells.empty()) {
        entry.sprite = addToPage(bitmap);
    }
    // Stored after `addToPage`, which may erase entries. Moving the entry leaves its texture at
    // the same address, so the sprite's pointer holds. An empty bitmap is remembered with a blank
    // sprite.
    return entries_[key] = std::move(entry);
}

Atlas::Sprite Atlas::addToPage(const Bitmap& bitmap) {
    const Bitmap block = padded(bitmap);
    std::optional<gpu::PixelRect> room = findRoom(block.width, block.height);
    if (!room) {
        clearPage();
        // An emptied page has room for any block that gets here: the longest shared side is 1200,
        // or 1202 with its border.
        room = findRoom(block.width, block.height);
    }
    page_.write(room.value(), bytesOf(block));
    // Skips the border, so the sprite covers just the bitmap's own pixels.
    const Vec2 corner(room->x + 1, room->y + 1);
    const float side = kPageSide;
    return {&page_, {corner / side, (corner + bitmap.bounds().size()) / side}, bitmap.bounds()};
}

std::optional<gpu::PixelRect> Atlas::findRoom(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
        // A block 20 high asks for 24 and accepts shelves from 24 to 36, which limits the height
        // wasted on low blocks.
        const bool isSnug = candidate.height >= shelfHeight && candidate.height <= shelfHeight * 3 / 2;
        return isSnug && candidate.used + width <= kPageSide;
    });
    if (shelf == shelves_.end()) {
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + shelfHeight > kPageSide) return std::nullopt;
        // Added at the end, so the last shelf is always the lowest and marks where free space
        // begins.
        shelf = shelves_.insert(shelf, {top, shelfHeight, 0});
    }
    shelf->used += width;
    return gpu::PixelRect{shelf->used - width, shelf->top, width, height};
}

void Atlas::clearPage() {
    // Batched sprites still refer to the page's present pixels, so they must be drawn before that
    // room is written again.
    batch_.flush();
    shelves_.clear();
    std::erase_if(entries_, [](const auto& keyed) { return !keyed.second.ownTexture; });
}

}  // namespace platform
