/*
 * Turns characters into bitmaps, advances and contours with FreeType, using three faces that
 * fontconfig locates. Each character's face, glyph index and advance are looked up once and
 * cached. Letters are loaded as outlines at the wanted size into their face's glyph slot, which
 * the next load on that face overwrites, so a slot must be used up before then. Emoji are instead
 * colour images, cached at one size and scaled when rendered.
 */
#include "platform/render/canvas/Fonts.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "platform/core/Text.h"

namespace platform {
namespace {

constexpr float kSubpixels = 64;        // FreeType counts in 64ths of a pixel.
constexpr float kSpaceAdvance = 0.34f;  // Wider than the typeface's, which outlines would close up.
// Shares of the font size, like the space's advance: at 40 pixels an emoji takes 50 pixels of the
// line and is 44.8 tall, with its centre 14 above the baseline.
constexpr float kEmojiAdvance = 1.25f;
constexpr float kEmojiHeight = 1.12f;
constexpr float kEmojiRise = 0.35f;            // Of its centre above the baseline.
constexpr char32_t kFirstPictograph = 0x2190;  // The emoji font also has digits and the like, which are not wanted.

FT_Face openFamily(FT_Library library, const std::string& family, int weight) {
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    FcPattern* wanted =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name, FC_WEIGHT, FcTypeInteger, weight, nullptr);
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    // Listing returns just the fonts that fit the pattern, where matching would substitute another
    // family, so a missing font is noticed.
    FcFontSet* found = FcFontList(nullptr, wanted, fields);

    FT_Face face = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
        // The path belongs to `found`, so the face must be opened before the set is destroyed.
        FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face);
    }
    if (found) FcFontSetDestroy(found);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(wanted);
    // Thrown after the clean-up, so that the fontconfig objects are released on this way out too.
    if (!face) throw std::runtime_error("the font \"" + family + "\" is not installed");
    return face;
}

FT_Pos toSubpixels(float pixels) {
    return static_cast<FT_Pos>(std::lround(pixels * kSubpixels));
}

/// With a clear border, so that the edges stay smooth when it is drawn turned or between pixels.
Bitmap whiteBitmapOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    const Vec2 corner(glyph.left, -glyph.top);
    // A blank glyph, such as a space, yields a bitmap without cells.
    if (source.width == 0 || source.rows == 0) return {};
    Bitmap bitmap(Extent{corner, corner + Vec2(source.width, source.rows)}.grown(1));
    for (int row = 0; row < static_cast<int>(source.rows); ++row) {
        for (int column = 0; column < static_cast<int>(source.width); ++column) {
            const std::uint8_t ink = source.buffer[row * source.pitch + column];
            // FreeType's `top` counts up from the baseline while rows count down, so with a top of
            // 20 the first row lands at y -20. Equal values in the four channels are white with
            // premultiplied alpha.
            bitmap.at(glyph.left + column, row - glyph.top) = {ink, ink, ink, ink};
        }
    }
    return bitmap;
}

Bitmap colorBitmapOf(const FT_Bitmap& source) {
    // Other pixel formats give an empty bitmap, which render() takes as nothing to draw.
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    Bitmap bitmap(Extent{{0, 0}, Vec2(source.width, source.rows)});
    constexpr std::ptrdiff_t kBytesPerPixel = 4;
    for (int y = 0; y < bitmap.height; ++y) {
        const unsigned char* line = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < bitmap.width; ++x) {
            const unsigned char* bgra = line + x * kBytesPerPixel;
            bitmap.at(x, y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
        }
    }
    return bitmap;
}

Vec2 pointOf(const FT_Vector* point) {
    // FreeType's y points up, so (128, 64) becomes (2, -1).
    return Vec2(point->x, -point->y) / kSubpixels;
}

std::vector<Contour> contoursOf(FT_Outline& outline) {
    using Contours = std::vector<Contour>;
    using Point = const FT_Vector*;
    // FreeType starts each contour with move_to, so back() in the other steps has a contour to
    // extend. Returning 0 tells it to go on. The zeroed shift and delta leave the coordinates as
    // they are.
    FT_Outline_Funcs steps{};
    steps.move_to = [](Point to, void* out) {
        static_cast<Contours*>(out)->push_back({pointOf(to)});
        return 0;
    };
    steps.line_to = [](Point to, void* out) {
        static_cast<Contours*>(out)->back().push_back(pointOf(to));
        return 0;
    };
    steps.conic_to = [](Point control, Point to, void* out) {
        appendCurve(static_cast<Contours*>(out)->back(), pointOf(control), pointOf(to));
        return 0;
    };
    steps.cubic_to = [](Point first, Point second, Point to, void* out) {
        appendCurve(static_cast<Contours*>(out)->back(), pointOf(first), pointOf(second), pointOf(to));
        return 0;
    };
    Contours contours;
    FT_Outline_Decompose(&outline, &steps, &contours);
    return contours;
}

// Dropping the joiner means that a joined emoji sequence is drawn as its separate emoji.
bool takesNoRoom(char32_t character) {
    return character == U'\r' || character == U'\u200D' || character == U'\uFE0E' || character == U'\uFE0F';
}

}  // namespace

struct Fonts::Faces {
    struct Glyph {
        FT_Face face = nullptr;
        FT_UInt index = 0;
        float advance = 0;
    };

    // Closing the library also closes the faces opened from it.
    ~Faces() { FT_Done_FreeType(library); }

    // The order matters: digits and letters come from the Latin face even where another has them.
    // The Chinese face is the last resort, and a character it lacks gets index 0, its
    // missing-glyph shape.
    FT_Face faceFor(char32_t character) const {
        if (FT_Get_Char_Index(latin, character) != 0) return latin;
        if (character >= kFirstPictograph && FT_Get_Char_Index(emoji, character) != 0) return emoji;
        return chinese;
    }

    const Glyph& find(char32_t character) {
        const auto [entry, isNew] = glyphs.try_emplace(character);
        Glyph& glyph = entry->second;
        if (!isNew) return glyph;
        glyph.face = faceFor(character);
        glyph.index = FT_Get_Char_Index(glyph.face, character);
        if (glyph.face == emoji) {
            glyph.advance = kEmojiAdvance;
        } else if (character == U' ') {
            glyph.advance = kSpaceAdvance;
        } else if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
            // Unscaled loading gives font units, so dividing by the em makes the advance a share
            // of any font size: 600 of 1000 units is 0.6. The extra weight makes room for the
            // thickening in render(). If loading fails, the advance stays 0.
            glyph.advance = static_cast<float>(glyph.face->glyph->advance.x) / glyph.face->units_per_EM + kExtraWeight;
        }
        return glyph;
    }

    /// Null when the character has no outline.
    FT_GlyphSlot loadOutline(char32_t character, float pixelSize) {
        const Glyph& glyph = find(character);
        // The size is set on each call because a face holds one current size. A width and
        // resolution of 0 mean the same as the height and 72 dpi, at which a point is a pixel.
        if (glyph.face == emoji || FT_Set_Char_Size(glyph.face, 0, toSubpixels(pixelSize), 0, 0) != 0) return nullptr;
        if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
        return glyph.face->glyph;
    }

    /// Either the letter itself or, with a `radius`, a round pen run along its edges.
    Bitmap rasterize(FT_GlyphSlot slot, float radius) const {
        FT_Glyph glyph = nullptr;
        // A copy, so the slot's outline stays intact and render() can rasterize it twice.
        if (FT_Get_Glyph(slot, &glyph) != 0) return {};
        FT_Stroker stroker = nullptr;
        if (radius > 0 && FT_Stroker_New(library, &stroker) == 0) {
            FT_Stroker_Set(stroker, toSubpixels(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Stroking and the conversion below each replace `glyph` and free its predecessor when
            // they succeed, so a single FT_Done_Glyph at the end releases what is left.
            FT_Glyph_Stroke(&glyph, stroker, true);
            FT_Stroker_Done(stroker);
        }
        Bitmap bitmap;
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            bitmap = whiteBitmapOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        }
        FT_Done_Glyph(glyph);
        return bitmap;
    }

    FT_Library library = nullptr;
    FT_Face latin = nullptr;
    FT_Face chinese = nullptr;
    FT_Face emoji = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<char32_t, Bitmap> emojiImages;
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces_->library) != 0) throw std::runtime_error("FreeType could not be started");
    faces_->latin = openFamily(faces_->library, "Quicksand", FC_WEIGHT_BOLD);
    faces_->chinese = openFamily(faces_->library, "WenQuanYi Micro Hei", FC_WEIGHT_REGULAR);
    faces_->emoji = openFamily(faces_->library, "Noto Color Emoji", FC_WEIGHT_REGULAR);
    // Picks the first of the emoji font's fixed image sizes. loadOutline() turns emoji away before
    // setting a size, so this choice stays.
    FT_Select_Size(faces_->emoji, 0);
    FcFini();
}

Fonts::~Fonts() = default;

bool Fonts::isEmoji(char32_t character) {
    return faces_->find(character).face == faces_->emoji;
}

// Asks the emoji font alone, so it can be true for a digit, for which isEmoji() is false because
// the Latin face comes first.
bool Fonts::hasEmoji(char32_t character) const {
    return FT_Get_Char_Index(faces_->emoji, character) != 0;
}

float Fonts::advance(char32_t character) {
    return faces_->find(character).advance;
}

Bitmap Fonts::render(char32_t character, float pixelSize, float grow, float shift) {
    if (isEmoji(character)) {
        const Bitmap& image = emojiImage(character);
        if (image.cells.empty()) return {};
        // Read from the last factor to the first: centre the image on the origin, scale it to the
        // emoji height, then move its centre into place. At 40 pixels and no shift that is (25,
        // -14). `grow` has no effect on emoji.
        const Affine placement =
            Affine::translation(Vec2(kEmojiAdvance / 2, -kEmojiRise) * pixelSize + Vec2(shift, 0)) *
            Affine::scaling(Vec2(kEmojiHeight * pixelSize / image.height)) *
            Affine::translation(Vec2(image.width, image.height) / -2.0f);
        Bitmap bitmap(Extent::of(placement.boundsOf(image.bounds().rect())).grown(1));
        drawBitmap(bitmap, image, placement);
        return bitmap;
    }
    const FT_GlyphSlot slot = faces_->loadOutline(character, pixelSize);
    if (!slot) return {};
    const float weight = kExtraWeight * pixelSize;
    FT_Outline_Embolden(&slot->outline, toSubpixels(2 * weight));
    // Emboldening extends the outline by 2 * `weight` to the right and upwards. Moving it down by
    // `weight` spreads the growth evenly; moving it left by half of that centres it in the
    // advance, which find() widened by one weight.
    FT_Outline_Translate(&slot->outline, toSubpixels(shift - weight / 2), toSubpixels(-weight));
    Bitmap letter = faces_->rasterize(slot, 0);
    if (grow <= 0) return letter;
    Bitmap fattened = faces_->rasterize(slot, grow);
    // The pen covers a band on both sides of the edges, and the letter on top fills what is left
    // in the middle.
    drawBitmap(fattened, letter, {});
    return fattened;
}

// The plain outline, without the thickening of render(). Emoji give no contours.
std::vector<Contour> Fonts::contours(char32_t character, float size) {
    const FT_GlyphSlot slot = faces_->loadOutline(character, size);
    return slot ? contoursOf(slot->outline) : std::vector<Contour>();
}

const Bitmap& Fonts::emojiImage(char32_t character) {
    // A failed load leaves its empty entry in the cache, so it is not tried again.
    const auto [entry, isNew] = faces_->emojiImages.try_emplace(character);
    const FT_UInt index = FT_Get_Char_Index(faces_->emoji, character);
    if (isNew && index != 0 && FT_Load_Glyph(faces_->emoji, index, FT_LOAD_COLOR) == 0) {
        entry->second = colorBitmapOf(faces_->emoji->glyph->bitmap);
    }
    return entry->second;
}

Fonts& fonts() {
    // Built on the first call, which therefore throws if a font is missing; the next call then
    // tries again.
    static Fonts instance;
    return instance;
}

std::u32string drawnCharacters(std::string_view utf8) {
    std::u32string characters = decodeUtf8(utf8);
    std::erase_if(characters, takesNoRoom);
    return characters;
}

}  // namespace platform
