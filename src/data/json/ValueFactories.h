#pragma once

// Builders of vectors, colours and shapes from a JSON object. Member names must match exactly; an absent one leaves its
// component 0, and others are ignored.

#include <type_traits>

#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int3.hpp>

#include "data/json/RawValue.h"

namespace GameJson {

using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

struct RectInt {
    int xMin = 0;
    int yMin = 0;
    int width = 0;
    int height = 0;
};

struct BoundsFloat {
    Vec3 center{0.0f};
    Vec3 size{0.0f};
};

struct BoundsInt {
    Vec3Int position{0};
    Vec3Int size{0};
};

struct Ray2D {
    Vec2 origin{0.0f};
    Vec2 direction{0.0f};
};

class VectorFactory {
public:
    static Vec2 CreateVector2(const RawDictionary& v);
    static Vec2Int CreateVector2Int(const RawDictionary& v);
    static Vec3 CreateVector3(const RawDictionary& v);
    static Vec3Int CreateVector3Int(const RawDictionary& v);
    static Vec4 CreateVector4(const RawDictionary& v);
};

/// The builders of everything but vectors, and the number converters that all builders use.
class OrvelClassesFactoryMain {
public:
    static Color CreateColor(const RawDictionary& v);
    static Color32 CreateColor32(const RawDictionary& v);
    static Rect CreateRect(const RawDictionary& v);
    static RectInt CreateRectInt(const RawDictionary& v);
    static BoundsFloat CreateBounds(const RawDictionary& v);
    static BoundsInt CreateBoundsInt(const RawDictionary& v);
    /// Directions are normalised.
    static Ray CreateRay(const RawDictionary& v);
    static Ray2D CreateRay2D(const RawDictionary& v);
    static Quat CreateQuaternion(const RawDictionary& v);

    /// A value of the wrong kind logs an error and gives -1, or 0 for a byte. Null throws.
    static float GetFloatFromObject(const RawValue& value);
    static int GetIntFromObject(const RawValue& value);
    static std::uint8_t GetByteFromObject(const RawValue& value);
};

/// The builder of `T`; a null pointer literal for a type that has none.
template <class T>
inline constexpr auto kBuilderOf = nullptr;
// clang-format off
template <> inline constexpr auto kBuilderOf<Vec2> = &VectorFactory::CreateVector2;
template <> inline constexpr auto kBuilderOf<Vec2Int> = &VectorFactory::CreateVector2Int;
template <> inline constexpr auto kBuilderOf<Vec3> = &VectorFactory::CreateVector3;
template <> inline constexpr auto kBuilderOf<Vec3Int> = &VectorFactory::CreateVector3Int;
template <> inline constexpr auto kBuilderOf<Vec4> = &VectorFactory::CreateVector4;
template <> inline constexpr auto kBuilderOf<Color> = &OrvelClassesFactoryMain::CreateColor;
template <> inline constexpr auto kBuilderOf<Color32> = &OrvelClassesFactoryMain::CreateColor32;
template <> inline constexpr auto kBuilderOf<Rect> = &OrvelClassesFactoryMain::CreateRect;
template <> inline constexpr auto kBuilderOf<RectInt> = &OrvelClassesFactoryMain::CreateRectInt;
template <> inline constexpr auto kBuilderOf<BoundsFloat> = &OrvelClassesFactoryMain::CreateBounds;
template <> inline constexpr auto kBuilderOf<BoundsInt> = &OrvelClassesFactoryMain::CreateBoundsInt;
template <> inline constexpr auto kBuilderOf<Ray> = &OrvelClassesFactoryMain::CreateRay;
template <> inline constexpr auto kBuilderOf<Ray2D> = &OrvelClassesFactoryMain::CreateRay2D;
template <> inline constexpr auto kBuilderOf<Quat> = &OrvelClassesFactoryMain::CreateQuaternion;
// clang-format on

template <class T>
concept HasBuilder = !std::is_null_pointer_v<decltype(kBuilderOf<T>)>;

/// What a typed read gives for null: zero in every component, also where the type starts as something else.
template <class T>
T defaultOf() {
    if constexpr (HasBuilder<T>) {
        return kBuilderOf<T>(RawDictionary());
    } else {
        return T{};
    }
}

}  // namespace GameJson
