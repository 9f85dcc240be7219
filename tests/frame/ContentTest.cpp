#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/scene/Component.h"

namespace {

using namespace platform;

void expectKnownComponents(const Element& node) {
    for (const Element& child : node.children) {
        if (child.tag == "node") {
            expectKnownComponents(child);
        } else if (!findComponentMaker(child.tag)) {
            ADD_FAILURE_AT(child.file.c_str(), child.line) << "<" << child.tag << "> is not a component";
        }
    }
}

// The packer does not link the game, so this is the one kind of broken reference that it cannot see.
TEST(Content, EveryAssetDecodesAndNamesOnlyRealComponents) {
    for (const std::string& address : assets().addresses()) {
        if (address.starts_with("Test/")) continue;
        const Ref<Asset> asset = assets().get<Asset>(address);
        if (const auto model = asset.as<Template>()) expectKnownComponents(model->root());
        const auto document = asset.as<Document>();
        if (document && document->text().starts_with("<scene")) expectKnownComponents(document->tree());
    }
}

}  // namespace
