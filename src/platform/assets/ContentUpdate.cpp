/*
 * Checks a server for another catalog, installs it with its bundles, and downloads single bundles
 * for providers. Each job is a routine that `runFor` steps once a frame; whatever it throws
 * becomes the error of its request. An install fetches into the staging folder, checks everything
 * there, moves the bundles into the cache, writes the catalog and then switches the edition in
 * use. That order keeps the edition in use, and its cached files, intact if a step fails.
 */
#include "platform/assets/ContentUpdate.h"

#include <set>

#include "platform/assets/Assets.h"
#include "platform/assets/BundleProvider.h"
#include "platform/assets/Edition.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Digest.h"
#include "platform/services/Http.h"
#include "platform/services/Settings.h"

namespace platform {
namespace {

// A SHA-256 written in hexadecimal has 64 digits.
constexpr size_t kHashLength = 64;
constexpr size_t kMaxHashFileSize = 1024;
constexpr std::chrono::minutes kBundleTimeout{5};

std::string serverUrl() {
    return settings().text("content.url");
}

std::string urlOf(std::string_view fileName) {
    // The setting may be written with or without a final slash; both give the same URL.
    const std::string server = serverUrl();
    return fmt::format("{}{}{}", server, server.ends_with('/') ? "" : "/", fileName);
}

HttpOptions optionsFor(const BundleOptions& bundle) {
    // The catalog's size caps the download. `Catalog::decode` has already refused negative sizes,
    // so the cast keeps the value of a catalog entry.
    return {.timeout = kBundleTimeout, .maxBytes = static_cast<size_t>(bundle.size)};
}

/// Runs one step of `work` in each frame. Its end, or what it throws, ends the request.
void runFor(Ref<Request> request, Routine work, const Action& done = {}) {
    // `std::function` needs a callable that can be copied, so the copies share one routine through
    // the pointer.
    pollEachFrame([=, routine = std::make_shared<Routine>(std::move(work))] {
        try {
            if (routine->step()) return false;
            request->finish();
        } catch (const std::exception& error) {
            request->finish(error.what());
            Log::warning("Content server: {}", error.what());
        }
        // Runs after success and failure alike, when the request is already finished.
        done();
        return true;
    });
}

/// `body` belongs to the calling routine, which outlives this one.
Routine fetch(std::string url, HttpOptions options, std::string& body) {
    const HttpRequest http(std::move(url), std::move(options));
    while (!http.isDone()) co_yield nextFrame;
    if (!http.response().ok()) throwFailure(http.response().error);
    // Replaces what the last fetch left, so a caller can use one string for all its downloads in
    // turn.
    body = http.response().body;
}

void requireHash(std::string_view bytes, const std::string& hash, std::string_view name) {
    if (sha256Hex(bytes) != hash) fail("{} does not have the promised hash", name);
}

void store(const Path& file, ByteSpan bytes) {
    if (!Files::write(file, bytes)) fail("Cannot write {}", file.string());
}

// Files of the edition that is being replaced are among those at hand, so its open bundles stay readable.
void removeStaleCacheFiles(const Edition& edition) {
    std::set<Path> wanted = {edition.cachedCatalogFile()};
    for (const auto& [hash, file] : edition.files) wanted.insert(file);
    std::error_code ignored;
    // With an error code, a folder that cannot be listed gives an empty loop instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(edition.cachedCatalogFile().parent_path(), ignored)) {
        if (!wanted.contains(file.path())) Files::remove(file.path());
    }
}

// A catalog's id is its hash, so the update can only ever install what the check has seen.
Routine check(Ref<CatalogCheck> request) {
    // Without a server the request succeeds with an empty list.
    if (serverUrl().empty()) co_return;
    std::string body;
    const HttpOptions options{.maxBytes = kMaxHashFileSize};
    co_yield fetch(urlOf(Catalog::kHashFileName), options, body);
    // The file may end in a newline, which would spoil both the length and the comparison.
    const std::string hash(trimmed(body));
    if (hash.size() != kHashLength) fail("{} does not hold a hash", Catalog::kHashFileName);
    // Compares with the catalog in use, which may itself be an update, and not with the installed
    // one.
    if (hash != sha256Hex(textOf(assets().edition().catalogBytes))) request->changedCatalogs.push_back(hash);
}

Routine install(std::string catalogHash) {
    std::string body;
    const HttpOptions options;
    co_yield fetch(urlOf(Catalog::kFileName), options, body);
    // The hash is checked before the bytes are decoded, so `decode` sees just the catalog that was
    // asked for.
    requireHash(body, catalogHash, Catalog::kFileName);
    const Bytes catalogBytes(body.begin(), body.end());
    const Catalog catalog = Catalog::decode(catalogBytes);

    std::vector<std::pair<Path, Path>> downloads;
    for (const Catalog::Entry& entry : catalog.bundles) {
        // Bundles are known by their content: one that was merely renamed, or that an earlier
        // edition had, is not fetched again.
        if (assets().edition().files.contains(entry.options.hash)) continue;
        co_yield fetch(urlOf(entry.fileName()), optionsFor(entry.options), body);
        requireHash(body, entry.options.hash, entry.fileName());
        // Staged under its hash, the name it keeps in the cache.
        const Path staged = Edition::bundleFileIn(Edition::stagingFolder(), entry);
        store(staged, bytesOf(body));
        downloads.emplace_back(staged, Edition::cachedBundleFile(entry));
    }
    body.clear();

    // Each asset that is new is read as its users will read it, before anything is kept.
    assets().edition().updatedTo(catalogBytes, Edition::stagingFolder()).checkWholeOver(assets().installedEdition());
    for (const auto& [staged, cached] : downloads) {
        std::error_code error;
        // Staging lies inside the cache folder, so this moves the file without copying it.
        std::filesystem::rename(staged, cached, error);
        if (error) fail("Cannot keep {}: {}", cached.string(), error.message());
    }
    // The edition checked above may hold staging paths, which the moves have made stale. This one
    // is built anew from the cache and opens each bundle at its final place.
    Edition update = assets().edition().updatedTo(catalogBytes);
    // The bundles are in place before the catalog that names them, and old files go after it. If
    // the run stops in between, whichever catalog is on disk still finds its bundles.
    store(update.cachedCatalogFile(), catalogBytes);
    removeStaleCacheFiles(update);
    assets().use(std::move(update));
}

Routine installAll(std::vector<std::string> ids) {
    // One after another, so each install builds on the edition that the one before it put in use.
    // The first failure ends the rest.
    for (const std::string& id : ids) co_yield install(id);
}

// A refused update leaves nothing behind, and a kept one has taken its files already.
void emptyStaging() {
    std::error_code ignored;
    std::filesystem::remove_all(Edition::stagingFolder(), ignored);
}

Routine download(Ref<BundleOpening> opening, BundleLocation location) {
    if (!location.options) fail("There is no hash to check the bundle against");
    std::string body;
    co_yield fetch(location.id, optionsFor(*location.options), body);
    requireHash(body, location.options->hash, "The bundle");
    // The location's offset applies here as it does to a local file.
    opening->bundle = Bundle::fromBytes(Bytes(body.begin(), body.end()), location.offset);
    if (!opening->bundle) fail("The download is not a bundle");
}

}  // namespace

Ref<CatalogCheck> checkForCatalogUpdates() {
    auto request = makeRef<CatalogCheck>();
    runFor(request, check(request));
    return request;
}

Ref<Request> updateCatalogs(std::vector<std::string> ids) {
    auto request = makeRef<Request>();
    runFor(request, installAll(std::move(ids)), &emptyStaging);
    return request;
}

Ref<BundleOpening> downloadBundle(const BundleLocation& location, BundleOpening::Done done) {
    auto opening = makeRef<BundleOpening>();
    // `done` is called once the opening has finished, so it can read the bundle or the error from
    // it.
    runFor(opening, download(opening, location), {forever, [opening, done = std::move(done)] { done(*opening); }});
    return opening;
}

}  // namespace platform
