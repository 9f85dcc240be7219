// The packer: turns content folders into bundles and a catalog (docs/assets.md).

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "Bundles.h"

// Loads the content folders, runs the steps, and writes the bundles if nothing was reported until
// then. A folder that fails does not keep the next from loading, so their mistakes are printed
// together, and one is enough for a failing exit code.
int main(int argc, char** argv) {
    if (argc < 4) {
        fmt::print(stderr, "usage: packer OUTPUT_FOLDER CACHE_FOLDER CONTENT_FOLDER...\n");
        return EXIT_FAILURE;
    }
    const std::vector<pack::Path> sources(argv + 3, argv + argc);

    pack::Content content;
    content.setCacheFolder(argv[2]);
    for (const pack::Path& folder : sources) content.attempt([&] { content.addFolder(folder); });
    content.runSteps();
    if (content.errors().empty()) content.attempt([&] { pack::writeBundles(content, argv[1]); });

    for (const std::string& error : content.errors()) fmt::print(stderr, "{}\n", error);
    return content.errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
