#pragma once

#include <string>
#include <string_view>

#include "platform/core/Element.h"
#include "platform/core/Files.h"
#include "platform/core/Ref.h"

namespace platform {

class Node;

/// Something loaded by its address. Everyone who loads that address shares the one object.
class Asset : public Shared {
public:
    /// Empty for an asset that was made by code.
    const std::string& address() const { return address_; }

private:
    friend class MountedBundle;
    friend struct Edition;
    std::string address_;
};

/// An asset as it was packed: bytes, or a tree if its source was XML. It is what decoders are given, and what a load
/// answers for every extension that has no decoder.
class Document final : public Asset {
public:
    Document(std::string bytes, SharedElement tree) : bytes_(std::move(bytes)), tree_(std::move(tree)) {}

    /// The content as text; for a tree, XML.
    const std::string& text() const;
    ByteSpan bytes() const { return bytesOf(text()); }

    /// Both throw unless it is a tree.
    const Element& tree() const { return *sharedTree(); }
    const SharedElement& sharedTree() const;

private:
    mutable std::string bytes_;
    SharedElement tree_;
};

/// A tree of nodes and components to make copies of: the ".prefab" and ".mesh" assets.
class Template final : public Asset {
public:
    explicit Template(SharedElement root) : root_(std::move(root)) {}

    const Element& root() const { return *root_; }

    /// Builds a copy at once, under `parent` or at the top of the active scene.
    Node& instantiate(Handle<Node> parent = nullptr) const;

private:
    SharedElement root_;
};

/// Makes an asset from its packed form, or throws. It may get other assets.
using AssetDecoder = Ref<Asset> (*)(const Document&);

/// Has every address that ends in `extension` decoded by `decode`. Answers true, so that it can initialise a static.
bool registerAssetKind(std::string_view extension, AssetDecoder decode);

/// Null when the address has no decoder.
AssetDecoder findAssetDecoder(std::string_view address);

}  // namespace platform

/// Stands in the source file of an asset class, beside the plain function that decodes it.
#define REGISTER_ASSET_KIND(extension, decode) \
    [[maybe_unused]] static const bool registered_##decode = ::platform::registerAssetKind(extension, &(decode))
