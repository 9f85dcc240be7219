/*
 * Keeps two views of a document in step: the raw value, and a tree of child nodes over it for
 * lookups. The raw constructor builds the whole tree at once, as each child made from an element
 * runs the same constructor. Nodes and raw values share their containers, so the setters must
 * write to both views. Lookups use the nodes, while text output and number reads go to the raw
 * value alone.
 */
#include "data/json/JsonObject.h"

#include "data/json/JsonError.h"
#include "data/json/TextValues.h"

namespace GameJson {
namespace {

// A plain copy of a `RawValue` would share its container, so lists and dictionaries are rebuilt
// level by level. Leaves hold their value directly and can be copied as they are.
RawValue GetCopy(const RawValue& value) {
    if (value.kind() == JsonElementType::List) {
        RawList copy;
        for (const RawValue& element : *value.asList()) copy.push_back(GetCopy(element));
        return RawValue(std::move(copy));
    }
    if (value.kind() == JsonElementType::Dictionary) {
        RawDictionary copy;
        for (const auto& [name, member] : *value.asDictionary()) copy[name] = GetCopy(member);
        return RawValue(std::move(copy));
    }
    return value;
}

[[noreturn]] void failAtPosition(int position) {
    throw JsonError(JsonError::Kind::OutOfRange, "position " + std::to_string(position) + " is out of range");
}

}  // namespace

// `ElementType()` reads the kind stored with the moved value, so it is asked only after
// `_nodeObject` is set. A leaf gets neither container, and both pointers stay null.
JsonObject::JsonObject(RawValue value) : _nodeObject(std::move(value)) {
    const JsonFinishNode shape = GetJsonFinishNode(ElementType());
    if (shape == JsonFinishNode::List) CreateListJsonObject();
    if (shape == JsonFinishNode::Dict) CreateDictionaryJsonObject();
}

// Without the deep copy of the raw value, a setter on the new node would also change the JSON text
// of the old one.
JsonObject::JsonObject(const JsonObject& other) : JsonObject(GetCopy(other.raw())) {}

JsonObject JsonObject::Deserialise(std::string_view text) {
    return JsonObject(RawValue::parse(text));
}

// JSON's null is a leaf and gives `Finish`. `Null` is only for a number outside the enumeration.
JsonFinishNode JsonObject::GetJsonFinishNode(JsonElementType kind) {
    if (kind == JsonElementType::List) return JsonFinishNode::List;
    if (kind == JsonElementType::Dictionary) return JsonFinishNode::Dict;
    const bool isKnown = kind >= JsonElementType::Long && kind <= JsonElementType::Null;
    return isKnown ? JsonFinishNode::Finish : JsonFinishNode::Null;
}

void JsonObject::CreateListJsonObject() {
    _list = std::make_unique<Elements>();
    for (const RawValue& element : *raw().asList()) _list->push_back(std::make_shared<JsonObject>(element));
}

void JsonObject::CreateDictionaryJsonObject() {
    _dic = std::make_unique<Members>();
    for (const auto& [name, value] : *raw().asDictionary()) (*_dic)[name] = std::make_shared<JsonObject>(value);
}

// The pointer is borrowed: the child belongs to this node's members and may go when its entry is
// replaced.
JsonObject* JsonObject::member(const std::string& key) const {
    if (!_dic || !_dic->contains(key)) return nullptr;
    return _dic->at(key).get();
}

JsonObject* JsonObject::Item(const std::string& key) const {
    return ListCount() > 0 ? Item(parseInteger<int>(key)) : member(key);
}

JsonObject* JsonObject::Item(int position) const {
    // An object asked for position 3 looks up the member "3". An empty array also comes this way
    // and finds nothing, so there even a negative position gives null instead of an error.
    if (ListCount() == 0) return member(std::to_string(position));
    if (position < 0) failAtPosition(position);
    // In an array of two elements, 1 gives the last one, 2 gives null and -1 has already thrown.
    return position < ListCount() ? (*_list)[static_cast<std::size_t>(position)].get() : nullptr;
}

int JsonObject::ListCount() const {
    return _list ? static_cast<int>(_list->size()) : 0;
}

// The test is on the container, not on its size: an empty array still gives its elements, with
// nothing in them to walk.
std::variant<std::monostate, const JsonObject::Elements*, const JsonObject::Members*> JsonObject::GetEnumerator()
    const {
    if (_list) return elements();
    if (_dic) return members();
    return {};
}

void JsonObject::SetDicValue(const std::string& key, const std::shared_ptr<JsonObject>& obj) {
    if (!obj) throw JsonError(JsonError::Kind::ArgumentNull, "obj");
    if (!_dic) _dic = std::make_unique<Members>();
    (*_dic)[key] = obj;

    if (ElementType() != JsonElementType::Dictionary) {
        throw JsonError(JsonError::Kind::Argument,
                        "Pls change parent of this node to dictionary: " + kindName(ElementType()));
    }
    (*raw().asDictionary())[key] = obj->raw();
}

void JsonObject::SetListValue(int position, const std::shared_ptr<JsonObject>& value) {
    if (!value) throw JsonError(JsonError::Kind::ArgumentNull, "value");
    // A position equal to the count is allowed and appends: with two elements, 2 adds a third and
    // 3 throws.
    if (position < 0 || position > ListCount()) failAtPosition(position);
    if (!_list) _list = std::make_unique<Elements>();
    _list->insert(_list->begin() + position, value);

    if (ElementType() != JsonElementType::List) {
        throw JsonError(JsonError::Kind::Argument,
                        "Pls change parent of this node to list: " + kindName(ElementType()));
    }
    // The raw list takes the value at the same position as the node list, so an index means the
    // same element in both.
    RawList& rawElements = *raw().asList();
    rawElements.insert(rawElements.begin() + position, value->raw());
}

// A text node gives its characters without quotes. The same text inside a list or an object is
// quoted, since the container is written as JSON.
std::string JsonObject::ToString() const {
    return ElementType() == JsonElementType::String ? raw().asString() : raw().toJson();
}

float JsonObject::TryGetValue() const {
    switch (ElementType()) {
        case JsonElementType::Null: return 0.0f;
        case JsonElementType::Bool: return raw().asBool() ? 1.0f : 0.0f;
        case JsonElementType::String: return parseDecimal(raw().asString());
        // Both kinds of number end here. So do lists and dictionaries, for which `asNumber`
        // throws.
        default: return static_cast<float>(raw().asNumber());
    }
}

}  // namespace GameJson
