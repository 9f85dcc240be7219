// Turns each recipe of a ".sounds" file into a ".wav" asset in the same folder.

#include <cmath>

#include "Content.h"
#include "platform/assets/Xml.h"
#include "platform/audio/Sound.h"
#include "sound/Synthesiser.h"

namespace pack {
namespace {

std::string wavOf(const Element& recipe) {
    std::vector<int16_t> samples;
    for (const float sample : sound::synthesise(sound::readRecipe(recipe))) {
        // synthesise holds peaks to 0.89, which scales to about 29163 and so fits 16 bits.
        samples.push_back(static_cast<int16_t>(std::lround(sample * INT16_MAX)));
    }
    // A sound that ends has its quiet tail trimmed, so one that is quiet throughout arrives here
    // with no samples.
    if (samples.empty()) recipe.reject("is silent");
    return std::string(platform::textOf(platform::encodeWav(samples, sound::kSampleRate)));
}

// The recipe goes to the cache written out as XML, beside the name, so a change to any of its
// settings changes the text that the cache is given.
void addSound(Content& content, const Path& folder, const Element& recipe) {
    const std::string name = recipe.text("name") + ".wav";
    std::string wav = content.cached(name, platform::writeXml(recipe), [&] { return wavOf(recipe); });
    content.add((folder / name).string(), {.file = recipe.file, .bytes = std::move(wav)});
}

void synthesiseSounds(Content& content) {
    for (const std::string& address : content.addresses("", ".sounds")) {
        // Held by value for the whole loop, as the recipes are references into its tree while new
        // assets are added to the content.
        const Item bank = content.take(address);
        if (!bank.tree) throw ContentError(bank.file, 1, "recipes are written in XML");
        for (const Element& recipe : bank.tree->children) {
            content.attempt([&] { addSound(content, Path(address).parent_path(), recipe); });
        }
    }
}

}  // namespace

REGISTER_PACK_STEP(Stage::Generate, synthesiseSounds);

}  // namespace pack
