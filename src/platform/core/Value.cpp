/*
 * Answers what kind of thing a value holds, widens its small integers, describes it for logs and
 * compares it with another. Kinds are matched exactly, without conversion. Objects go through
 * `object()`, which looks into both a `Ref` and a `Handle`, so one object held in either way
 * compares equal.
 */
#include "platform/core/Value.h"

namespace platform {
namespace {

template <class... Kinds>
bool equalAsAny(const Value& a, const Value& b) {
    // Both sides must hold the same kind, so an `int` 5 and an `int16_t` 5 differ.
    return ((a.is<Kinds>() && b.is<Kinds>() && a.as<Kinds>() == b.as<Kinds>()) || ...);
}

}  // namespace

bool Value::isInteger() const {
    return is<int>() || is<int16_t>() || is<uint8_t>();
}

int Value::toInt() const {
    if (is<int16_t>()) return as<int16_t>();
    if (is<uint8_t>()) return as<uint8_t>();
    // Any kind that is not an integer ends here, and `as` throws.
    return as<int>();
}

std::string Value::describe() const {
    if (isNone()) return "none";
    if (isInteger()) return std::to_string(toInt());
    if (is<bool>()) return as<bool>() ? "true" : "false";
    if (is<float>()) return fmt::format("{}", as<float>());
    if (is<std::string>()) return as<std::string>();
    // Dereferencing makes `typeid` name the object's actual class instead of `Tracked`.
    if (const Tracked* held = object()) return nameOf(typeid(*held));
    return nameOf(held_.type());
}

bool Value::operator==(const Value& other) const {
    if (isNone() || other.isNone()) return isNone() == other.isNone();
    if (object()) return object() == other.object();
    return equalAsAny<bool, uint8_t, int16_t, int, int64_t, float, std::string, Action>(*this, other);
}

Tracked* Value::object() const {
    if (const auto* shared = tryAs<Ref<Shared>>()) return shared->get();
    if (const auto* tracked = tryAs<Handle<Tracked>>()) return tracked->get();
    return nullptr;
}

void Value::failToBe(const std::type_info& wanted) const {
    fail("Expected a value of kind {}, found {}", nameOf(wanted), isNone() ? "none" : nameOf(held_.type()));
}

}  // namespace platform
