/*
 * Walks the element tree and emits a solid for each copy of each shape, multiplying placements on
 * the way down and handing paint on by value, so siblings don't affect each other. Colours and
 * brightness come from one generator with a fixed seed, drawn in reading order: the same model
 * gives the same result, while a new element can change the picks after it. Scatters draw places,
 * sizes and children from a generator seeded by their own attribute. Forms are cached by element
 * address, so the model must stay in place during the walk.
 */
#include "platform/render/model/Solids.h"

#include <algorithm>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Element.h"
#include "platform/render/model/Attributes.h"

namespace platform {
namespace {

constexpr int kMostCopies = 5000;
constexpr std::size_t kMostSolids = 100'000;
constexpr Vec3 kShadowColor{0.05f, 0.12f, 0.2f};
constexpr float kDecalLift = 0.02f;  // keeps it from flickering in the ground

Mat4 moved(Vec3 offset) {
    return glm::translate(Mat4{1}, offset);
}

Mat4 scaled(Vec3 factors) {
    return glm::scale(Mat4{1}, factors);
}

Mat4 turned(float degrees, Vec3 axis) {
    return glm::rotate(Mat4{1}, glm::radians(degrees), axis);
}

// Replaces each placement by `count` copies of it.
void multiply(std::vector<Mat4>& placements, int count, const std::function<Mat4(float index)>& change) {
    std::vector<Mat4> copies;
    for (int index = 0; index < count; ++index) {
        // The change is multiplied on the left, so it acts in the parent's space, after the
        // placement's own turn and scale. A count of 0 leaves no placements, and the shape
        // disappears.
        for (const Mat4& placement : placements) copies.push_back(change(static_cast<float>(index)) * placement);
    }
    placements = std::move(copies);
}

Vec3 axisNamed(const Element& element, char name) {
    if (name < 'x' || name > 'z') element.reject("an axis is x, y or z");
    Vec3 axis{};
    axis[name - 'x'] = 1;
    return axis;
}

// A second count repeats the whole first row: "3 2" gives 3 copies along step, then 2 of that row
// along step2, 6 in all. Index 0 leaves the original where it was. Fractions are cut off.
void addRows(std::vector<Mat4>& placements, const Element& element) {
    const std::vector<float> counts = element.numbers("repeat");
    if (counts.size() > 2) element.reject("repeat takes one or two counts");
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] < 0 || counts[i] > kMostCopies) element.reject("repeat is out of range");
        const Vec3 step = element.vec3(i == 0 ? "step" : "step2", kZero);
        multiply(placements, static_cast<int>(counts[i]), [&](float index) { return moved(step * index); });
    }
}

// The order is fixed: scale, turn, move, then rows, ring and mirrors, each working on all copies
// made so far. So `pos` sets the distance from the centre of a ring, and a ring turns entire rows.
std::vector<Mat4> readPlacements(const Element& element) {
    const Mat4 rotation = glm::mat4_cast(fromEuler(element.vec3("rot", kZero)));
    std::vector<Mat4> placements{moved(element.vec3("pos", kZero)) * rotation * scaled(element.vec3("scale", Vec3{1}))};
    addRows(placements, element);
    if (element.has("ring")) {
        const int count = readCount(element, "ring", 1, kMostCopies);
        // The first letter counts. An empty text yields the null character, which axisNamed
        // rejects.
        const Vec3 axis = axisNamed(element, std::string(element.text("axis", "y"))[0]);
        // Divides the full circle by the count, so the last copy doesn't land on the first: 4
        // copies stand at 0, 90, 180 and 270 degrees.
        multiply(placements, count, [&](float index) { return turned(360 * index / static_cast<float>(count), axis); });
    }
    for (const char name : element.text("mirror", "")) {
        const Vec3 axis = axisNamed(element, name);
        // Index 0 scales by 1 and keeps the original; index 1 scales the named axis by 1 - 2 = -1.
        // Two letters, as in "xz", give four copies.
        multiply(placements, 2, [&](float index) { return scaled(1.0f - axis * (2 * index)); });
    }
    return placements;
}

// Finds free places for the copies of a <scatter>.
class Field {
public:
    explicit Field(const Element& element)
        : half_(element.vec2("area", Vec2{10}) / 2.0f),
          spacing_(element.number("spacing", 0)),
          clearings_(element.numbers("avoid")) {
        if (clearings_.size() % 4 != 0) element.reject("avoid takes four numbers for each clearing");
    }

    // Gives up after 30 tries, so a crowded area ends with fewer copies instead of an endless
    // search. A place that is found is remembered, because later ones must keep their spacing from
    // it.
    std::optional<Vec2> take(Dice& dice) {
        constexpr int kTries = 30;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const Vec2 place{dice.either(half_.x), dice.either(half_.y)};
            if (isFree(place)) return taken_.emplace_back(place);
        }
        return std::nullopt;
    }

private:
    bool isFree(Vec2 place) const {
        for (std::size_t i = 0; i < clearings_.size(); i += 4) {
            // Clearings are given by centre and full size, so the distance is doubled instead of
            // halving the size. In one 4 wide, a place 1.5 from the centre gives 3 < 4 and is
            // refused; one at 2 is on the border and is free.
            const Vec2 away = glm::abs(place - Vec2{clearings_[i], clearings_[i + 1]}) * 2.0f;
            if (away.x < clearings_[i + 2] && away.y < clearings_[i + 3]) return false;
        }
        if (spacing_ <= 0) return true;
        return std::ranges::none_of(taken_, [&](Vec2 other) { return glm::distance(place, other) < spacing_; });
    }

    Vec2 half_;
    float spacing_;
    std::vector<float> clearings_;
    std::vector<Vec2> taken_;
};

class Unfolder {
public:
    // The root lends its paint to the children, but its own placement is not read. The list is
    // moved out at the end, so an unfolder serves for one model.
    std::vector<Solid> unfold(const Element& model) {
        addChildren(model, painted(model, {}));
        return std::move(solids_);
    }

private:
    // What a group hands down.
    struct Context {
        Mat4 placement{1};
        SolidPaint paint;
        float brightness = 1;
    };

    std::optional<Vec4> pickColor(const Element& element, std::string_view name) {
        const std::vector<Vec4> choices = readColors(element, name);
        return choices.empty() ? std::nullopt : std::optional(dice_.pick(choices));
    }

    // Lays the element's own attributes over what the group handed down; absent ones keep the
    // inherited value. The colour has to come first, since it clears the two blends that the next
    // lines may set again.
    Context painted(const Element& element, Context context) {
        SolidPaint& paint = context.paint;
        if (const auto color = pickColor(element, "color")) {
            paint.color = *color;
            paint.top = paint.second = std::nullopt;  // they went with the old colour
        }
        if (const auto top = pickColor(element, "top")) paint.top = top;
        if (const auto second = pickColor(element, "color2")) paint.second = second;
        paint.gloss = element.number("gloss", paint.gloss);
        paint.glow = element.number("glow", paint.glow);
        paint.flat = element.flag("flat", paint.flat);
        // Variations multiply on the way down: 0.1 on a group and 0.1 on its child can reach 1.1 *
        // 1.1 = 1.21.
        context.brightness *= 1 + dice_.either(element.number("vary", 0));
        return context;
    }

    void addChildren(const Element& element, const Context& context) {
        for (const Element& child : element.children) {
            if (child.tag != "material") add(child, context);
        }
    }

    void add(const Element& element, const Context& parent) {
        // Painting happens inside this loop, so each copy of a row or ring draws its own colours
        // and brightness.
        for (const Mat4& placement : readPlacements(element)) {
            Context context = parent;
            context.placement *= placement;
            if (element.tag == "scatter") {
                addScatter(element, context);
            } else if (element.tag == "group") {
                addChildren(element, painted(element, context));
            } else {
                addSolid(element, painted(element, context));
            }
        }
    }

    void addScatter(const Element& element, const Context& parent) {
        if (element.children.empty()) element.reject("there is nothing to scatter");
        Dice dice(static_cast<unsigned>(element.integer("seed", 1)));
        Field field(element);
        const Vec2 sizes = element.vec2("sizes", Vec2{0.85f, 1.15f});
        const float spin = element.flag("spin", true) ? 180 : 0;
        const int count = readCount(element, "count", 10, kMostCopies);
        for (int copy = 0; copy < count; ++copy) {
            const std::optional<Vec2> place = field.take(dice);
            // No free place was found, so this copy is dropped before any paint is drawn for it.
            if (!place) continue;
            Context context = painted(element, parent);
            // Read from right to left: a copy is scaled, turned about its own upright axis, then
            // moved within the area. Turning after the move would swing it round the centre and
            // out of its checked place.
            context.placement *= moved({place->x, 0, place->y}) * turned(dice.either(spin), kUp);
            context.placement *= scaled(Vec3{dice.within(sizes)});
            add(dice.pick(element.children), context);
        }
    }

    void addSolid(const Element& element, Context context) {
        if (solids_.size() >= kMostSolids) element.reject("the model has too many shapes");
        SolidPaint& paint = context.paint;
        // The last factor is 1, so brightness never changes opacity.
        const Vec4 brightness{Vec3{context.brightness}, 1};
        paint.color *= brightness;
        if (paint.top) *paint.top *= brightness;
        if (paint.second) *paint.second *= brightness;

        if (element.tag == "decal") paint.decal = readSprite(element, Sprite::Soft);
        if (element.tag == "shadow") {
            // Discards the inherited paint, including the brightness just applied, so shadows look
            // alike under any group.
            paint = {};
            paint.color = {kShadowColor, element.number("strength", 0.28f)};
            paint.decal = Sprite::Shadow;
        }
        // Multiplied on the right, so the lift follows the decal's own up axis and grows with its
        // scale.
        if (paint.decal) context.placement *= moved(kUp * kDecalLift);

        // An element inside a repeated group or a scatter comes here many times but is read once;
        // its solids share the form, which also lets the mesh measure it once.
        std::shared_ptr<const Form>& form = forms_[&element];
        if (!form) form = std::make_shared<const Form>(readForm(element));
        solids_.push_back({form, context.placement, paint});
    }

    Dice dice_{1};
    std::map<const Element*, std::shared_ptr<const Form>> forms_;
    std::vector<Solid> solids_;
};

}  // namespace

std::vector<Solid> readSolids(const Element& model) {
    return Unfolder().unfold(model);
}

}  // namespace platform
