/*
 * Builds the layer tree of a picture from its elements. readPicture settles parameters, size and
 * an extended base, then hands each child to readLayerInto, which picks a reader by tag, adds
 * effects and placement, and appends the copies to the group. Groups, "use" and "extends" lead
 * back into these two functions. A PictureScope carries package, parameters, size, centre and
 * depth downwards, and is copied wherever a branch changes it. LayerAttributes tracks what has
 * been read, so the order of reading decides what counts as unknown or as a parameter.
 */
#include "platform/render/canvas/LayerReader.h"

#include <algorithm>

#include "platform/core/Element.h"
#include "platform/render/canvas/Fonts.h"
#include "platform/render/canvas/LayerAttributes.h"

namespace platform {
namespace {

// Counts steps through "use" and "extends" together; plain groups do not add to it.
constexpr int kDeepestNesting = 16;
// A float, so that countOf can clamp before it converts. It limits the points of a star as well as
// repeats.
constexpr float kMostCopies = 500;
constexpr Color kWhite{1, 1, 1, 1};

/// Reads the attributes that only one kind of layer has. `at` comes in as the default place, and may be changed.
struct Reading {
    const Element& element;
    LayerAttributes& attributes;
    const PictureScope& scope;
    Vec2 at;
};

int countOf(LayerAttributes& attributes, std::string_view name, float fallback) {
    // Clamped first because converting a float too large for an int is undefined. 0 gives 1, 2.9
    // gives 2 and 1000 gives 500.
    return static_cast<int>(std::clamp(attributes.number(name, fallback), 1.0f, kMostCopies));
}

bool isSet(const std::string& value) {
    // Any other text counts as set, even "0".
    return !value.empty() && value != "false";
}

Vec2 readExtent(Reading& reading, Vec2 fallback) {
    LayerAttributes& attributes = reading.attributes;
    // "r" comes before "box", and "box" before "size". Radii are doubled into an extent: 5 gives
    // 10 by 10.
    if (attributes.has("r")) return 2.0f * attributes.pair("r", {});
    // The inset is taken from both sides, and only from the fallback: 100 wide with an inset of 10
    // gives 80. It is read even when "size" is there, so the two together are no error.
    if (!attributes.has("box")) return attributes.pair("size", fallback - 2.0f * attributes.pair("inset", {0, 0}));
    const std::vector<float> box = attributes.numbers("box");
    if (box.size() != 4) attributes.fail("a box is x,y,width,height");
    // A box also gives the default place, its middle: "10,20,40,30" puts the layer at {30, 35}. An
    // "at" attribute still overrides that.
    reading.at = {box[0] + box[2] / 2, box[1] + box[3] / 2};
    return {box[2], box[3]};
}

Layer areaLayer(LayerAttributes& attributes, std::vector<Contour> contours) {
    Layer layer;
    layer.kind = Layer::Kind::Area;
    layer.contours = std::move(contours);
    layer.outline = attributes.outline();
    // Without a fill attribute an area is white, but one with an outline takes the default Paint.
    layer.fill = attributes.fill(layer.outline.width > 0 ? Paint() : Paint(kWhite));
    layer.blur = std::max(attributes.number("blur", 0), 0.0f);
    return layer;
}

/// For thin things, which an outline on the inside would swallow.
Layer outwardLayer(LayerAttributes& attributes, Layer::Kind kind, std::vector<Contour> contours, float grow) {
    Layer layer = areaLayer(attributes, std::move(contours));
    layer.kind = kind;
    // Replaces the default that areaLayer chose, so that an outlined line or text is still filled
    // with white.
    layer.fill = attributes.fill(kWhite);
    layer.grow = grow + layer.outline.width;
    return layer;
}

Layer lineLayer(LayerAttributes& attributes, std::vector<Contour> contours) {
    return outwardLayer(attributes, Layer::Kind::Line, std::move(contours), attributes.requiredNumber("width") / 2);
}

Layer readRect(Reading& reading) {
    const Vec2 size = readExtent(reading, reading.scope.size);
    return areaLayer(reading.attributes, {rectangleContour(size, reading.attributes.number("radius", 0))});
}

Layer readEllipse(Reading& reading) {
    return areaLayer(reading.attributes, {ellipseContour(readExtent(reading, reading.scope.size) / 2.0f)});
}

Contour readArcContour(Reading& reading) {
    const Vec2 radii = readExtent(reading, reading.scope.size) / 2.0f;
    return arcContour(radii, reading.attributes.number("from", 0), reading.attributes.number("to", 360));
}

Layer readArc(Reading& reading) {
    return lineLayer(reading.attributes, {readArcContour(reading)});
}

Layer readSector(Reading& reading) {
    Contour contour = readArcContour(reading);
    // The arc alone would be closed by a straight chord; going through the centre makes it a
    // wedge.
    contour.push_back({0, 0});
    return areaLayer(reading.attributes, {contour});
}

Layer readStar(Reading& reading) {
    LayerAttributes& attributes = reading.attributes;
    // Read as a single number, not through readExtent, so a star takes neither a pair of radii nor
    // a box.
    const float radius = attributes.requiredNumber("r");
    const Contour corners =
        starContour(countOf(attributes, "points", 5), radius, attributes.number("inner", radius / 2));
    return areaLayer(attributes, {roundCorners(corners, attributes.number("round", 0))});
}

Contour readPoints(Reading& reading, bool closed) {
    // Points are already coordinates of the surrounding space, so the default place must not move
    // them to its centre.
    reading.at = {0, 0};
    const Contour points = reading.attributes.points("points");
    return isSet(reading.attributes.text("smooth")) ? smoothThrough(points, closed) : points;
}

Layer readPolygon(Reading& reading) {
    const Contour corners = readPoints(reading, true);
    return areaLayer(reading.attributes, {roundCorners(corners, reading.attributes.number("round", 0))});
}

Layer readLine(Reading& reading) {
    return lineLayer(reading.attributes, {readPoints(reading, false)});
}

Layer readPath(Reading& reading) {
    reading.at = {0, 0};
    LayerAttributes& attributes = reading.attributes;
    // A "width" makes the path a line; without one it is filled as an area.
    if (attributes.has("width")) return lineLayer(attributes, attributes.path("d"));
    return areaLayer(attributes, attributes.path("d"));
}

Layer readEmoji(Reading& reading) {
    LayerAttributes& attributes = reading.attributes;
    const std::string text = attributes.requiredText("char");
    const std::u32string characters = drawnCharacters(text);
    // Selectors and joiners are gone by now, so an emoji followed by a variation selector still
    // counts as one character.
    if (characters.size() != 1 || !fonts().hasEmoji(characters.front())) {
        attributes.fail("\"" + text + "\" is not a single emoji that the font has");
    }
    const float side = readExtent(reading, Vec2(std::min(reading.scope.size.x, reading.scope.size.y))).y;
    constexpr float kWidthOfEmoji = 1.07f;
    Layer layer;
    layer.kind = Layer::Kind::Emoji;
    layer.emoji = characters.front();
    // paintEmoji scales by the height alone; the extra width only enlarges the bounds.
    layer.contours = {rectangleContour({side * kWidthOfEmoji, side}, 0)};
    return layer;
}

Layer readText(Reading& reading) {
    const float size = reading.attributes.requiredNumber("size");
    const std::u32string characters = drawnCharacters(reading.attributes.requiredText("text"));
    // The layer's origin is the middle of the line, and the baseline lies 0.35 of the size below
    // it: 35 for a size of 100.
    Vec2 pen{0, (Fonts::kBaseline - Fonts::kLineHeight / 2) * size};
    // Starts half the total advance to the left, which centres the text. Two letters of 0.5 em at
    // size 100 start at -50.
    for (const char32_t character : characters) pen.x -= fonts().advance(character) * size / 2;

    std::vector<Contour> contours;
    for (const char32_t character : characters) {
        for (Contour& contour : fonts().contours(character, size)) {
            for (Vec2& point : contour) point += pen;
            contours.push_back(std::move(contour));
        }
        pen.x += fonts().advance(character) * size;
    }
    return outwardLayer(reading.attributes, Layer::Kind::Area, std::move(contours), 2 * Fonts::kExtraWeight * size);
}

Layer readGroup(Reading& reading) {
    PictureScope scope = reading.scope;
    // With "at" the group has an origin of its own, around which its children are centred. Without
    // it the group stays at {0, 0}, and children keep the coordinates and the centre of the space
    // outside.
    if (reading.attributes.has("at")) scope.center = {0, 0};
    reading.at = {0, 0};
    Layer group;
    for (const Element& child : reading.element.children) readLayerInto(group, child, scope);
    return group;
}

PictureData readReferenced(LayerAttributes& attributes, const std::string& reference, PictureScope scope,
                           PictureParameters parameters) {
    const std::size_t slash = reference.find('/');
    // The package stays in the scope, so references inside the found picture are looked up there
    // unless they name another.
    if (slash != std::string::npos) scope.package = reference.substr(0, slash);
    const std::string name = slash == std::string::npos ? reference : reference.substr(slash + 1);
    const Element* element = scope.lookup ? scope.lookup(scope.package, name) : nullptr;
    if (!element) attributes.fail("there is no picture \"" + reference + "\"");
    // The scope is a copy, so the depth counts along one branch and not across siblings. This
    // limit is what ends a circle of references.
    if (++scope.depth > kDeepestNesting) attributes.fail("the picture \"" + reference + "\" contains itself");
    // Replaces the parameters of the referring picture; the referenced one sees only what it is
    // handed.
    scope.parameters = std::move(parameters);
    return readPicture(*element, std::move(scope));
}

void readEffects(Layer& layer, LayerAttributes& attributes) {
    // Areas and lines have their outline already from areaLayer, where it also affects fill and
    // grow.
    if (layer.kind == Layer::Kind::Group || layer.kind == Layer::Kind::Emoji) layer.outline = attributes.outline();
    layer.shadow = attributes.shadow();
    layer.tint = attributes.color("tint", kWhite);
    // Multiplies with the tint's own alpha: 0.5 and 0.5 give 0.25.
    layer.tint.a *= attributes.number("alpha", 1);
    layer.hue = attributes.number("hue", 0);
    layer.saturation = attributes.number("saturation", 1);
}

/// Whatever attributes are left when this is called are the picture's parameters.
void fillUse(Layer& layer, Reading& reading) {
    LayerAttributes& attributes = reading.attributes;
    const std::string reference = attributes.requiredText("picture");
    const bool isSized = attributes.has("box") || attributes.has("size") || attributes.has("r");
    const Vec2 size = readExtent(reading, {0, 0});
    // The reference and the extent have been read by now, so neither is passed on as a parameter.
    PictureData picture = readReferenced(attributes, reference, reading.scope, attributes.takeUnread());
    // Centres the picture on the origin, then stretches it. One of 200 by 100 with a size of
    // "100,100" moves by {-100, -50} and is scaled by {0.5, 1}.
    picture.content.transform =
        Affine::scaling(isSized ? size / picture.size : Vec2(1)) * Affine::translation(picture.size / -2.0f);
    layer.children.push_back(std::move(picture.content));
}

Layer readOwnPart(Reading& reading) {
    using Reader = Layer (*)(Reading&);
    // "use" only gives an empty group here; fillUse adds its content once all other attributes
    // have been read.
    static const std::map<std::string_view, Reader> readers = {
        {"rect", readRect},   {"ellipse", readEllipse}, {"arc", readArc},     {"sector", readSector},
        {"star", readStar},   {"polygon", readPolygon}, {"line", readLine},   {"path", readPath},
        {"emoji", readEmoji}, {"text", readText},       {"group", readGroup}, {"use", [](Reading&) { return Layer(); }},
    };
    const auto reader = readers.find(reading.element.tag);
    if (reader == readers.end()) reading.attributes.fail("a picture has no such layer");
    return reader->second(reading);
}

Layer::Mode readMode(LayerAttributes& attributes) {
    const std::string mode = attributes.text("mode", "over");
    if (mode == "inside") return Layer::Mode::Inside;
    if (mode == "erase") return Layer::Mode::Erase;
    if (mode != "over") attributes.fail("a mode is \"over\", \"inside\" or \"erase\"");
    return Layer::Mode::Over;
}

/// How a layer is placed, and how often.
struct Placement {
    explicit Placement(LayerAttributes& attributes)
        : scale(attributes.pair("scale", {1, 1})),
          rotation(attributes.number("rot", 0)),
          copies(countOf(attributes, "repeat", 1)),
          step(attributes.pair("step", {0, 0})),
          turn(attributes.number("turn", 0)) {
        const std::string flip = attributes.text("flip");
        // "xy" flips both ways, as each letter is looked for separately.
        if (flip.find('x') != std::string::npos) scale.x = -scale.x;
        if (flip.find('y') != std::string::npos) scale.y = -scale.y;
        if (attributes.has("at")) at = attributes.pair("at", {});
        if (attributes.has("mirror")) mirror = attributes.requiredNumber("mirror");
    }

    void addCopies(Layer& group, Layer layer, Vec2 defaultPlace) const {
        for (int i = 0; i < copies; ++i) {
            // Scaled and turned about its own origin before it is moved. With a turn of 120, three
            // copies stand at 0, 120 and 240 degrees beyond the rotation.
            layer.transform = Affine::translation(at.value_or(defaultPlace) + step * static_cast<float>(i)) *
                              Affine::rotation(rotation + turn * i) * Affine::scaling(scale);
            group.children.push_back(layer);
            if (!mirror) continue;
            // Reflects across the vertical line at x = mirror, in the group's space: with 50, a
            // point at 30 goes to 70. The next round sets the transform anew, so reflections do
            // not add up.
            layer.transform = Affine{{-1, 0}, {0, 1}, {2 * *mirror, 0}} * layer.transform;
            group.children.push_back(layer);
        }
    }

    Vec2 scale;
    float rotation;
    int copies;
    Vec2 step;
    float turn;
    std::optional<Vec2> at;
    // Empty without the attribute, since a mirror line at 0 is a valid choice.
    std::optional<float> mirror;
};

Slice readSlice(LayerAttributes& attributes, Vec2 size) {
    const std::vector<float> sides = attributes.numbers("slice");
    // Four numbers are left, top, right and bottom. One number serves all sides, and two give
    // "10,20" as 10 left and right, 20 top and bottom.
    Slice slice = sides.size() == 4 ? Slice{{sides[0], sides[1]}, {sides[2], sides[3]}}
                                    : Slice{attributes.pair("slice", {}), attributes.pair("slice", {})};
    const Vec2 middle = size - slice.low - slice.high;
    if (middle.x <= 0 || middle.y <= 0) attributes.fail("the slice leaves no middle to stretch");
    return slice;
}

}  // namespace

void readLayerInto(Layer& group, const Element& element, const PictureScope& scope) {
    LayerAttributes attributes(element, scope.parameters);
    // A layer switched off is left before its tag and other attributes are checked.
    if (!isSet(attributes.text("if", "true"))) return;
    Reading reading{element, attributes, scope, scope.center};
    Layer layer = readOwnPart(reading);
    readEffects(layer, attributes);
    layer.mode = readMode(attributes);
    const Placement placement(attributes);
    // Reading it also keeps it from being reported as unknown, or from reaching a used picture as
    // a parameter.
    attributes.text("name");  // Only there for templates to edit the layer by.
    if (element.tag == "use") fillUse(layer, reading);
    // Catches misspelt attributes. A "use" has none left here, because fillUse took them all as
    // parameters.
    for (const auto& unread : attributes.takeUnread()) attributes.fail("unknown attribute \"" + unread.first + "\"");
    placement.addCopies(group, std::move(layer), reading.at);
}

PictureData readPicture(const Element& element, PictureScope scope) {
    // emplace keeps an existing entry, so a value handed in by the user of the picture wins over
    // the picture's own, which serves as the default.
    for (const auto& [name, value] : element.attributes) scope.parameters.emplace(name, value);
    LayerAttributes attributes(element, scope.parameters);
    PictureData picture;
    readEffects(picture.content, attributes);
    if (attributes.has("extends")) {
        PictureParameters inherited = scope.parameters;
        // These describe this picture alone; everything else goes on and overrides the base's
        // defaults.
        for (const char* own : {"name", "extends", "slice", "margin"}) inherited.erase(own);
        PictureData base = readReferenced(attributes, attributes.text("extends"), scope, std::move(inherited));
        picture.size = base.size;
        picture.margin = base.margin;
        picture.slice = base.slice;
        // Stretches the base to the new size: 100 by 50 extended with "200,100" is scaled by 2. As
        // the first child it lies beneath this picture's own layers.
        base.content.transform = Affine::scaling(attributes.pair("size", base.size) / base.size);
        picture.content.children.push_back(std::move(base.content));
    }
    picture.size = attributes.pair("size", picture.size);
    // Without "size" or a base the size is still {0, 0} and fails here, before children measure
    // themselves by it.
    if (picture.size.x <= 0 || picture.size.y <= 0) attributes.fail("a picture needs a size");
    picture.margin = std::max(attributes.number("margin", picture.margin), 0.0f);
    if (attributes.has("slice")) picture.slice = readSlice(attributes, picture.size);

    // Has to follow the final size, from which children take their default extent and place.
    scope.size = picture.size;
    scope.center = picture.size / 2.0f;
    for (const Element& child : element.children) readLayerInto(picture.content, child, scope);
    return picture;
}

}  // namespace platform
