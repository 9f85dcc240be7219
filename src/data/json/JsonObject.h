#pragma once

#include <functional>

#include "data/json/RawValue.h"

namespace GameJson {

/// The shape of a kind: a leaf, an array or an object.
enum class JsonFinishNode { Finish = 0, List = 1, Dict = 2, Null = 3 };

/// The raw value of one node.
struct JsonNodeObject {
    JsonNodeObject() = default;
    explicit JsonNodeObject(RawValue value) : FinishObj(std::move(value)), ElementType(FinishObj.kind()) {}

    RawValue FinishObj;
    JsonElementType ElementType = JsonElementType::Null;
};

/// A node of a JSON document. Lookups walk child nodes; typed reads and text output use the raw value that the node
/// wraps. Bad input throws `JsonError`.
class JsonObject {
public:
    using Elements = std::vector<std::shared_ptr<JsonObject>>;
    using Members = OrderedMap<std::string, std::shared_ptr<JsonObject>>;

    explicit JsonObject(std::int64_t value) : JsonObject(RawValue(value)) {}
    explicit JsonObject(bool value) : JsonObject(RawValue(value)) {}
    explicit JsonObject(double value) : JsonObject(RawValue(value)) {}
    explicit JsonObject(std::string value) : JsonObject(RawValue(std::move(value))) {}
    explicit JsonObject(const char* value) : JsonObject(RawValue(value)) {}
    /// Builds the tree over `value`, whose containers it shares.
    explicit JsonObject(RawValue value);
    /// A deep copy, with children of its own.
    JsonObject(const JsonObject& other);
    JsonObject(JsonObject&&) = default;
    JsonObject& operator=(JsonObject&&) = default;

    static JsonObject Deserialise(std::string_view text);
    static JsonFinishNode GetJsonFinishNode(JsonElementType kind);

    JsonElementType ElementType() const { return _nodeObject.ElementType; }
    const RawValue& raw() const { return _nodeObject.FinishObj; }

    /// The member of that name, or null. An array that is not empty reads the key as a position.
    JsonObject* Item(const std::string& key) const;
    /// The element there, or null past the end. Any node but an array with elements looks the number up as a key.
    JsonObject* Item(int position) const;
    /// The number of elements; 0 for anything but an array.
    int ListCount() const;

    /// What an array or an object can be walked as; null for a node that has no such children.
    const Elements* elements() const { return _list.get(); }
    const Members* members() const { return _dic.get(); }
    /// The elements if there are any to walk, else the members, else nothing.
    std::variant<std::monostate, const Elements*, const Members*> GetEnumerator() const;

    /// Replaces the member in its place, or adds it at the end.
    void SetDicValue(const std::string& key, const std::shared_ptr<JsonObject>& obj);
    /// Inserts at the position. It never replaces.
    void SetListValue(int position, const std::shared_ptr<JsonObject>& value);

    /// A text as it stands; anything else as compact JSON.
    std::string ToString() const;

    /// A number, a boolean or a numeric text as a float; null is 0.
    float TryGetValue() const;

    // Defined in TypedRead.h.

    /// The value as a `T`. An integer or a boolean read as something else logs and gives the default, as null does
    /// silently; any other misfit throws. So 5.0 is no `int`. Read a text that may be null as `std::optional`.
    template <class T>
    T TryGetValue() const;
    /// Whether the child exists; `value` gets its typed read, or the default.
    template <class T>
    bool TryGetValueByKey(const std::string& key, T& value) const;
    template <class T>
    bool TryGetValueByKey(int position, T& value) const;

    // Defined in Serialise.h, for records that list their `JSON_FIELDS`.

    /// With `addAssemblyTypes`, each record's text names its type in a member "$type".
    template <class T>
    static std::string Serialise(const T& object, bool addAssemblyTypes);
    template <class T>
    static T Deserialise(std::string_view text, bool addAssemblyTypes);
    /// Lets values of a type that JSON knows nothing of be written and read as texts.
    template <class T>
    static void RegisterCustomType(std::function<std::string(const T&)> serializer,
                                   std::function<T(const std::string&)> deserializer);

private:
    void CreateListJsonObject();
    void CreateDictionaryJsonObject();
    JsonObject* member(const std::string& key) const;

    std::unique_ptr<Members> _dic;
    std::unique_ptr<Elements> _list;
    JsonNodeObject _nodeObject;
};

}  // namespace GameJson
