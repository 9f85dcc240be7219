#pragma once

#include <string>
#include <vector>

#include "platform/assets/Request.h"

// Newer content from the server that the setting "content.url" names. A failure changes nothing that is in use, and is
// only a warning in the log: being offline is ordinary.
namespace platform {

class CatalogCheck final : public Request {
public:
    /// The ids of the catalogs that differ from ours. Empty without a server.
    std::vector<std::string> changedCatalogs;
};

Ref<CatalogCheck> checkForCatalogUpdates();

/// Downloads those catalogs and their changed bundles, checks each against its hash, and only then has later loads
/// use them, in this run and the next ones.
Ref<Request> updateCatalogs(std::vector<std::string> ids);

}  // namespace platform
