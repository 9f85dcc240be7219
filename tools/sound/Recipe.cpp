/*
 * Reads a sound element into a recipe: settings for the whole sound, and layers whose notes are
 * already laid out in time. `readRecipe` makes one `LayerReader` for each child, which takes tempo
 * and swing from the sound and the rest from its layer. Times may be written in seconds or beats,
 * but leave here in seconds. A wrong value is rejected by throwing, so no half-read recipe is
 * returned.
 */
#include "sound/Recipe.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/Element.h"
#include "platform/core/Text.h"

namespace pack::sound {
namespace {

using platform::Element;

// In seconds. It limits both the end of a note and the length of the loop.
constexpr float kLongestSound = 120;
// Attack and release never fall below this, even when the recipe says 0.
constexpr float kShortestFade = 0.0001f;
constexpr int kBeatsPerBar = 4;
constexpr float kSecondsPerMinute = 60;
constexpr float kUsualTempo = 120;    // beats a minute
constexpr float kConcertPitch = 440;  // the A above middle C, in hertz

struct Vowel {
    std::string_view name;
    float firstFormant;
    float secondFormant;
};
constexpr std::array<Vowel, 5> kVowels = {
    {{"a", 730, 1090}, {"e", 530, 1840}, {"i", 300, 2290}, {"o", 500, 840}, {"u", 320, 800}}};

// A misspelt setting would otherwise go unnoticed and leave its default in force.
void allowOnly(const Element& element, std::string_view names) {
    const std::vector<std::string_view> known = platform::wordsOf(names);
    for (const auto& [name, value] : element.attributes) {
        if (std::ranges::count(known, name) == 0) element.reject(fmt::format("has no setting \"{}\"", name));
    }
}

/// "A4", "C#5" or "Eb3" in hertz.
std::optional<float> parseNoteName(std::string_view name) {
    // The place of a letter is its distance from C in semitones: D is at 2, F at 5, A at 9. The
    // gaps stand for the black keys.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kConcertA = 4 * kSemitonesPerOctave + 9;
    constexpr int kHighestOctave = 9;
    const size_t letter = name.empty() ? kScale.npos : kScale.find(name.front());
    // No answer means "not a note", which lets the caller try the word as a number. A letter
    // without an octave is not a note either.
    if (letter == kScale.npos || name.size() < 2) return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const std::optional<int> octave = platform::parseInt(name.substr(accidental == 0 ? 1 : 2));
    if (!octave || *octave < 0 || *octave > kHighestOctave) return std::nullopt;
    // "C#5" is 5 * 12 + 0 + 1 = 61, four semitones above A4 at 57, so 440 * 2^(4/12) or about
    // 554.4 hertz.
    const int semitone = *octave * kSemitonesPerOctave + static_cast<int>(letter) + accidental;
    return kConcertPitch * std::exp2(static_cast<float>(semitone - kConcertA) / kSemitonesPerOctave);
}

class LayerReader {
public:
    // Keeps a reference to the layer, which has to outlive the reader. At the usual tempo a beat
    // lasts 60 / 120 = 0.5 seconds.
    LayerReader(const Element& layer, const Element& sound)
        : layer_(layer),
          beat_(kSecondsPerMinute / sound.number("tempo", kUsualTempo)),
          swing_(sound.number("swing", 0)) {}

    Layer read() const {
        if (layer_.tag != "layer") layer_.reject("is not a layer");
        // A setting that is read below has to be named here too, or layers that use it are
        // rejected.
        allowOnly(layer_,
                  "wave at bar len gain pitch notes step times attack decay release lowpass highpass bandpass q vowels "
                  "vibrato tremolo fm detune drive");
        Layer layer;
        // The place of the word in this list becomes the enumerator, so the order has to be that
        // of `Wave`.
        layer.wave = static_cast<Wave>(layer_.choice("wave", {"sine", "triangle", "square", "saw", "noise"}));
        layer.notes = notes();
        layer.gain = layer_.number("gain", 1);
        layer.attack = std::max(seconds("attack", 0.002f), kShortestFade);
        layer.decay = std::max(layer_.number("decay", 0), 0.0f);
        layer.release = std::max(seconds("release", 0.012f), kShortestFade);
        layer.drive = layer_.number("drive", 0);
        layer.detune = layer_.number("detune", 0);
        const platform::Vec2 fm = layer_.vec2("fm", platform::Vec2(0));
        layer.fmRatio = fm.x;
        layer.fmDepth = fm.y;
        layer.vibrato = wobble("vibrato");
        layer.tremolo = wobble("tremolo");
        layer.lowpass = sweep("lowpass");
        layer.highpass = sweep("highpass");
        layer.bandpass = sweep("bandpass");
        layer.resonance = std::max(layer_.number("q", 0.8f), 0.1f);
        readVowels(layer);
        return layer;
    }

private:
    std::vector<std::string_view> words(std::string_view name) const {
        return layer_.has(name) ? platform::wordsOf(layer_.text(name)) : std::vector<std::string_view>();
    }

    float seconds(std::string_view name, float fallback) const {
        if (!layer_.has(name)) return fallback;
        const std::string_view text = layer_.text(name);
        const bool isBeats = text.ends_with('b');
        // `isBeats` counts as 1 here and cuts off the "b". At tempo 120, "1.5b" is 0.75 seconds.
        const std::optional<float> amount = platform::parseFloat(text.substr(0, text.size() - isBeats));
        if (!amount || *amount < 0) layer_.reject(fmt::format("{}=\"{}\" is not a time", name, text));
        return isBeats ? *amount * beat_ : *amount;
    }

    float frequency(std::string_view word) const {
        // Tried as a note first, then as a plain number, so "A4" and "440" mean the same.
        std::optional<float> hertz = parseNoteName(word);
        if (!hertz) hertz = platform::parseFloat(word);
        if (!hertz || *hertz <= 0) layer_.reject(fmt::format("\"{}\" is neither a note nor a frequency", word));
        return *hertz;
    }

    Sweep sweep(std::string_view name) const {
        Sweep frequencies;
        for (const std::string_view word : words(name)) frequencies.push_back(frequency(word));
        return frequencies;
    }

    Wobble wobble(std::string_view name) const {
        const platform::Vec2 rateAndDepth = layer_.vec2(name, platform::Vec2(0));
        return {rateAndDepth.x, rateAndDepth.y};
    }

    void readVowels(Layer& layer) const {
        for (const std::string_view word : words("vowels")) {
            const auto* vowel = std::ranges::find(kVowels, word, &Vowel::name);
            if (vowel == kVowels.end()) layer_.reject(fmt::format("\"{}\" is not a vowel", word));
            // Both lists grow together, so the same index in each belongs to the same vowel.
            layer.firstFormant.push_back(vowel->firstFormant);
            layer.secondFormant.push_back(vowel->secondFormant);
        }
    }

    /// One word for each step, through all repetitions.
    std::vector<std::string_view> pattern() const {
        std::vector<std::string_view> once = words("notes");
        // Bar lines help the reader of the recipe and take no time. A layer without notes plays a
        // single "x".
        std::erase(once, "|");
        if (once.empty()) once = {"x"};
        std::vector<std::string_view> steps;
        // With "times" at 0 or below there are no steps, and the layer stays silent.
        for (int left = layer_.integer("times", 1); left > 0; --left)
            steps.insert(steps.end(), once.begin(), once.end());
        return steps;
    }

    std::vector<Sweep> chord(std::string_view word) const {
        // "x" stands for the layer's own pitch, which may sweep through several frequencies. Other
        // words name notes that sound together: "C4+E4" gives two sweeps of one frequency each.
        if (word == "x") return {words("pitch").empty() ? Sweep{kConcertPitch} : sweep("pitch")};
        std::vector<Sweep> pitches;
        for (const std::string& note : platform::split(word, '+')) pitches.push_back({frequency(note)});
        return pitches;
    }

    std::vector<Note> notes() const {
        const std::vector<std::string_view> steps = pattern();
        const float step = seconds("step", beat_ / 2);
        // Bars count from 1: at tempo 120, bar 3 begins at (3 - 1) * 4 * 0.5 = 4 seconds, and "at"
        // is added to that.
        const float first =
            seconds("at", 0) + static_cast<float>((layer_.integer("bar", 1) - 1) * kBeatsPerBar) * beat_;

        std::vector<Note> notes;
        std::vector<Sweep> pitches;
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] == "." || steps[i] == "-") continue;
            // "=" strikes the chord before it again, as `pitches` is kept from step to step. With
            // no chord before it, nothing plays.
            if (steps[i] != "=") pitches = chord(steps[i]);
            // Counts the "-" that follow. With steps of 0.25 seconds, "A4 - -" lasts 0.75 unless
            // "len" says otherwise. A "-" at the start of a repetition lengthens the last note of
            // the one before.
            size_t held = 1;
            while (i + held < steps.size() && steps[i + held] == "-") ++held;
            const float start = swung(first + static_cast<float>(i) * step);
            const float length = seconds("len", static_cast<float>(held) * step);
            // Put as a negation so that a time that is not a number is rejected too.
            if (!(start >= 0 && start + length <= kLongestSound)) layer_.reject("plays too early or too long");
            for (const Sweep& pitch : pitches) notes.push_back({start, length, pitch});
        }
        return notes;
    }

    float swung(float time) const {
        // True within a hundredth of a beat of its middle. At tempo 120 with a swing of 0.5, a
        // note at 0.25 seconds moves by 0.5 * 0.5 / 2 to 0.375; its length stays the same.
        const bool isOffBeat = std::abs(std::fmod(time / beat_, 1.0f) - 0.5f) < 0.01f;
        return isOffBeat ? time + swing_ * beat_ / 2 : time;
    }

    const Element& layer_;
    float beat_;
    float swing_;
};

}  // namespace

Recipe readRecipe(const Element& sound) {
    if (sound.tag != "sound") sound.reject("is not a sound");
    allowOnly(sound, "name loudness drive room loop tempo beats swing");
    Recipe recipe;
    for (const Element& layer : sound.children) recipe.layers.push_back(LayerReader(layer, sound).read());
    recipe.loudness = sound.number("loudness", -18);
    recipe.drive = sound.number("drive", 0);
    recipe.room = sound.number("room", 0);
    // "loop" in seconds goes before "beats": 16 beats at tempo 120 make 8 seconds. With neither
    // the length is 0.
    recipe.loop =
        sound.number("loop", sound.number("beats", 0) * kSecondsPerMinute / sound.number("tempo", kUsualTempo));
    if (!(recipe.loop >= 0 && recipe.loop <= kLongestSound)) sound.reject("has a loop of an impossible length");
    return recipe;
}

}  // namespace pack::sound
