/*
 * Builds small value types from JSON objects by looking up fixed member names. Builders get plain
 * numbers through `component` and nested vectors through `vectorOf`, and both give zero for an
 * absent name. Numbers end in the three converters, which check the kind before they cast and hand
 * the rest to `unsupported`. No state is kept between calls.
 */
#include "data/json/ValueFactories.h"

#include "data/json/JsonError.h"

namespace GameJson {
namespace {

using Factory = OrvelClassesFactoryMain;

// Where a converter goes when the kind does not fit. Null throws, while other kinds are logged and
// replaced by `answer`, so the rest of the object is still built.
template <class Number>
Number unsupported(const RawValue& value, Number answer) {
    if (value.isNull()) throw JsonError(JsonError::Kind::NullReference, "expected a number, found Null");
    Log::error("not supported this type: {}", kindName(value.kind()));
    return answer;
}

// `convert` runs only for a name that is there. Thus {"x": "a"} gives -1 for a float x, from the
// converter, and 0 for the absent y.
template <class Number>
Number component(const RawDictionary& v, const std::string& name, Number (*convert)(const RawValue&)) {
    Number result = 0;
    if (v.contains(name)) readingAt(name, [&] { result = convert(v.at(name)); });
    return result;
}

float floatOf(const RawDictionary& v, const std::string& name) {
    return component(v, name, &Factory::GetFloatFromObject);
}

int intOf(const RawDictionary& v, const std::string& name) {
    return component(v, name, &Factory::GetIntFromObject);
}

std::uint8_t byteOf(const RawDictionary& v, const std::string& name) {
    return component(v, name, &Factory::GetByteFromObject);
}

// The nested object goes through the builder of its own type, so it may be partial too: {"center":
// {"x": 1}} gives a center of (1, 0, 0) and a size of zero.
template <class Vector>
Vector vectorOf(const RawDictionary& v, const std::string& name) {
    return v.contains(name) ? kBuilderOf<Vector>(*v.at(name).asDictionary()) : Vector(0);
}

}  // namespace

Vec2 VectorFactory::CreateVector2(const RawDictionary& v) {
    return {floatOf(v, "x"), floatOf(v, "y")};
}

Vec2Int VectorFactory::CreateVector2Int(const RawDictionary& v) {
    return {intOf(v, "x"), intOf(v, "y")};
}

Vec3 VectorFactory::CreateVector3(const RawDictionary& v) {
    return {floatOf(v, "x"), floatOf(v, "y"), floatOf(v, "z")};
}

Vec3Int VectorFactory::CreateVector3Int(const RawDictionary& v) {
    return {intOf(v, "x"), intOf(v, "y"), intOf(v, "z")};
}

Vec4 VectorFactory::CreateVector4(const RawDictionary& v) {
    return {floatOf(v, "x"), floatOf(v, "y"), floatOf(v, "z"), floatOf(v, "w")};
}

Color OrvelClassesFactoryMain::CreateColor(const RawDictionary& v) {
    return {floatOf(v, "r"), floatOf(v, "g"), floatOf(v, "b"), floatOf(v, "a")};
}

Color32 OrvelClassesFactoryMain::CreateColor32(const RawDictionary& v) {
    return {byteOf(v, "r"), byteOf(v, "g"), byteOf(v, "b"), byteOf(v, "a")};
}

Rect OrvelClassesFactoryMain::CreateRect(const RawDictionary& v) {
    return {floatOf(v, "x"), floatOf(v, "y"), floatOf(v, "width"), floatOf(v, "height")};
}

// The corner is named "xMin" and "yMin" here, but "x" and "y" in `CreateRect`; an "x" given here
// is ignored.
RectInt OrvelClassesFactoryMain::CreateRectInt(const RawDictionary& v) {
    return {intOf(v, "xMin"), intOf(v, "yMin"), intOf(v, "width"), intOf(v, "height")};
}

BoundsFloat OrvelClassesFactoryMain::CreateBounds(const RawDictionary& v) {
    return {vectorOf<Vec3>(v, "center"), vectorOf<Vec3>(v, "size")};
}

BoundsInt OrvelClassesFactoryMain::CreateBoundsInt(const RawDictionary& v) {
    return {vectorOf<Vec3Int>(v, "position"), vectorOf<Vec3Int>(v, "size")};
}

// An absent direction reaches `normalized` as the zero vector, which also happens when `defaultOf`
// builds a ray from an empty dictionary.
Ray OrvelClassesFactoryMain::CreateRay(const RawDictionary& v) {
    return {vectorOf<Vec3>(v, "origin"), normalized(vectorOf<Vec3>(v, "direction"))};
}

Ray2D OrvelClassesFactoryMain::CreateRay2D(const RawDictionary& v) {
    return {vectorOf<Vec2>(v, "origin"), normalized(vectorOf<Vec2>(v, "direction"))};
}

Quat OrvelClassesFactoryMain::CreateQuaternion(const RawDictionary& v) {
    const Vec4 parts = VectorFactory::CreateVector4(v);
    // `Quat` takes w first, whereas `Vec4` holds it last. {"w": 1} is read as (0, 0, 0, 1) and
    // passed on as 1, 0, 0, 0.
    return {parts.w, parts.x, parts.y, parts.z};
}

float OrvelClassesFactoryMain::GetFloatFromObject(const RawValue& value) {
    if (value.kind() == JsonElementType::Long) return static_cast<float>(value.asLong());
    if (value.kind() == JsonElementType::Double) return static_cast<float>(value.asNumber());
    return unsupported(value, -1.0f);
}

// Accepts `Long` alone: a `Double` is not rounded, so 2.5 logs and gives -1.
int OrvelClassesFactoryMain::GetIntFromObject(const RawValue& value) {
    if (value.kind() != JsonElementType::Long) return unsupported(value, -1);
    return static_cast<int>(value.asLong());
}

std::uint8_t OrvelClassesFactoryMain::GetByteFromObject(const RawValue& value) {
    // The type is spelled out because the literal 0 would otherwise deduce `int`, in conflict with
    // the byte wanted here.
    if (value.kind() != JsonElementType::Long) return unsupported<std::uint8_t>(value, 0);
    return static_cast<std::uint8_t>(value.asLong());
}

}  // namespace GameJson
