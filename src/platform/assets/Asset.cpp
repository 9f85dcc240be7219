/*
 * Maps address extensions to decoder functions and gives documents and templates their content.
 * Kinds register during static initialisation, and findAssetDecoder then picks one by the ending
 * of an address.
 */
#include "platform/assets/Asset.h"

#include <map>

#include "platform/assets/Xml.h"
#include "platform/core/Lasting.h"
#include "platform/scene/Instantiate.h"

namespace platform {
namespace {

using Decoders = std::map<std::string, AssetDecoder, std::less<>>;

Ref<Asset> decodeTemplate(const Document& document) {
    if (document.tree().tag != "node") document.tree().reject("cannot be the root of a template");
    return makeRef<Template>(document.sharedTree());
}

// The second call is reached because registerAssetKind answers true.
[[maybe_unused]] const bool kTemplatesRegistered =
    registerAssetKind(".prefab", &decodeTemplate) && registerAssetKind(".mesh", &decodeTemplate);

}  // namespace

const std::string& Document::text() const {
    // A tree is written out on the first call and kept, so later calls return the same text.
    if (tree_ && bytes_.empty()) bytes_ = writeXml(*tree_);
    return bytes_;
}

const SharedElement& Document::sharedTree() const {
    if (!tree_) fail("The asset \"{}\" is not XML", address());
    return tree_;
}

Node& Template::instantiate(Handle<Node> parent) const {
    return platform::instantiate(root_, parent);
}

bool registerAssetKind(std::string_view extension, AssetDecoder decode) {
    // A second decoder for the same extension replaces the first.
    lasting<Decoders>()[std::string(extension)] = decode;
    return true;
}

AssetDecoder findAssetDecoder(std::string_view address) {
    // The key keeps its dot and starts at the last one: "a.b.prefab" is looked up as ".prefab".
    const size_t dot = address.rfind('.');
    if (dot == address.npos) return nullptr;
    const Decoders& decoders = lasting<Decoders>();
    const auto found = decoders.find(address.substr(dot));
    return found != decoders.end() ? found->second : nullptr;
}

}  // namespace platform
