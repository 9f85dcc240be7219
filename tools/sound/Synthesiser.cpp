#include "sound/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace pack::sound {
namespace {

using Samples = std::vector<float>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = kSampleRate;
constexpr float kPeakCeiling = 0.89f;  // 1 dB of headroom for the player's resampling.
constexpr float kSilence = 0.002f;
constexpr float kRoomTail = 0.9f;
constexpr float kFormantResonance = 5;
constexpr size_t kControlPeriod = 16;   // Samples between updates of pitches and cut-offs.
constexpr float kRumbleCutoff = 28;     // hertz, below hearing
constexpr float kFlatResonance = 0.7f;  // no peak at the cut-off
constexpr float kLoudnessWindow = 0.1f;
constexpr float kEndFade = 0.005f;
constexpr float kRingingRoom = 0.05f;  // seconds after the last note, for the drive and the room to ring out
// Shares of the sample rate: a filter goes wild at a half, and a tone beyond it folds back as another.
constexpr float kHighestCutoff = 0.47f;
constexpr float kHighestStep = 0.49f;

size_t toSamples(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

float semitones(float count) {
    return std::exp2(count / kSemitonesPerOctave);
}

float sine(float turns) {
    return std::sin(2 * kPi * (turns - std::floor(turns)));
}

float saturate(float sample, float drive) {
    return drive > 0 ? std::tanh(sample * drive) : sample;
}

// Equal steps in time are equal musical intervals, which is how the ear hears an even glide.
float valueAt(const Sweep& sweep, float progress) {
    const float position = progress * static_cast<float>(sweep.size() - 1);
    const auto index = static_cast<size_t>(position);
    if (index + 1 >= sweep.size()) return sweep.back();
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], position - static_cast<float>(index));
}

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    Filter(const Sweep& cutoff, float resonance) : cutoff_(cutoff), damping_(1 / resonance) {}

    bool isUsed() const { return !cutoff_.empty(); }

    void tune(float progress) {
        if (isUsed()) slope_ = std::tan(kPi * std::min(valueAt(cutoff_, progress) / kRate, kHighestCutoff));
    }

    Bands process(float input) {
        const float high = (input - (damping_ + slope_) * first_ - second_) / (1 + slope_ * (slope_ + damping_));
        const float band = slope_ * high + first_;
        const float low = slope_ * band + second_;
        first_ = band + slope_ * high;
        second_ = low + slope_ * band;
        return {low, band, high};
    }

private:
    const Sweep& cutoff_;
    float damping_;
    float slope_ = 0;
    float first_ = 0;
    float second_ = 0;
};

class Oscillator {
public:
    /// `step` is in turns per sample; `shift`, in turns, modulates a sine's phase.
    float next(Wave wave, float step, float shift, std::minstd_rand& noise) {
        const float phase = phase_;
        phase_ = std::fmod(phase_ + step, 1.0f);
        switch (wave) {
            case Wave::Sine: return sine(phase + shift);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Square: return saw(phase, step) - saw(std::fmod(phase + 0.5f, 1.0f), step);
            case Wave::Saw: return saw(phase, step);
            case Wave::Noise: return 2 * static_cast<float>(noise()) / static_cast<float>(noise.max()) - 1;
        }
        return 0;
    }

private:
    // The jump is rounded off over two samples; a sharp one would alias into audible whistles.
    static float saw(float phase, float step) {
        const float ramp = 2 * phase - 1;
        if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
        if (phase > 1 - step) return ramp - (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
        return ramp;
    }

    float phase_ = 0;
};

/// One note of a layer while it sounds.
class Voice {
public:
    Voice(const Layer& layer, const Note& note, std::minstd_rand& noise) : layer_(layer), note_(note), noise_(noise) {}

    void addTo(Samples& mix) {
        const size_t start = toSamples(note_.start);
        const size_t count = toSamples(note_.length);
        mix.resize(std::max(mix.size(), start + count));
        for (size_t i = 0; i < count; ++i) {
            const float time = static_cast<float>(i) / kRate;
            if (i % kControlPeriod == 0) tune(time);
            mix[start + i] += saturate(filtered(oscillate(time)), layer_.drive) * envelope(time) * layer_.gain;
        }
    }

private:
    void tune(float time) {
        const float progress = time / note_.length;
        const float bend = layer_.vibrato.depth * sine(layer_.vibrato.rate * time);
        step_ = std::min(valueAt(note_.pitch, progress) * semitones(bend) / kRate, kHighestStep);
        twinStep_ = step_ * semitones(layer_.detune);
        for (Filter* filter : {&lowpass_, &highpass_, &bandpass_, &firstFormant_, &secondFormant_}) {
            filter->tune(progress);
        }
    }

    float oscillate(float time) {
        float shift = 0;
        if (layer_.fmDepth > 0) {
            // The overtones die before the fundamental, as those of a struck bar or bell do.
            const float depth = layer_.fmDepth * std::exp(-layer_.decay * time / note_.length);
            shift = depth * modulator_.next(Wave::Sine, step_ * layer_.fmRatio, 0, noise_) / (2 * kPi);
        }
        const float sample = main_.next(layer_.wave, step_, shift, noise_);
        if (layer_.detune == 0) return sample;
        return (sample + twin_.next(layer_.wave, twinStep_, shift, noise_)) / 2;
    }

    float filtered(float sample) {
        if (firstFormant_.isUsed()) {
            sample = 0.6f * firstFormant_.process(sample).band + 0.5f * secondFormant_.process(sample).band;
        }
        if (lowpass_.isUsed()) sample = lowpass_.process(sample).low;
        if (highpass_.isUsed()) sample = highpass_.process(sample).high;
        if (bandpass_.isUsed()) sample = bandpass_.process(sample).band;
        return sample;
    }

    float envelope(float time) const {
        const float rise = std::min(time / layer_.attack, 1.0f);
        const float fall = std::min((note_.length - time) / layer_.release, 1.0f);
        const float body = std::exp(-layer_.decay * std::max(time - layer_.attack, 0.0f) / note_.length);
        const float dip = layer_.tremolo.depth * (1 + sine(layer_.tremolo.rate * time)) / 2;
        return rise * fall * body * (1 - dip);
    }

    const Layer& layer_;
    const Note& note_;
    std::minstd_rand& noise_;
    Oscillator main_;
    Oscillator twin_;
    Oscillator modulator_;
    float step_ = 0;
    float twinStep_ = 0;
    Filter lowpass_{layer_.lowpass, layer_.resonance};
    Filter highpass_{layer_.highpass, layer_.resonance};
    Filter bandpass_{layer_.bandpass, layer_.resonance};
    Filter firstFormant_{layer_.firstFormant, kFormantResonance};
    Filter secondFormant_{layer_.secondFormant, kFormantResonance};
};

// Damped echoes at lengths with no common factor blur into the sound of a small space.
void addRoom(Samples& mix, float amount) {
    constexpr std::array<size_t, 6> kDelays = {809, 947, 1103, 1259, 1451, 1693};
    constexpr float kFeedback = 0.72f;
    constexpr float kDamping = 0.45f;

    mix.resize(mix.size() + toSamples(kRoomTail));
    const Samples dry = mix;
    for (const size_t delay : kDelays) {
        Samples line(delay);
        float damped = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            float& slot = line[i % delay];
            damped += (slot - damped) * (1 - kDamping);
            slot = dry[i] + damped * kFeedback;
            mix[i] += damped * amount / static_cast<float>(kDelays.size());
        }
    }
}

// Speakers cannot play what lies below hearing, and it would only use up headroom.
void removeRumble(Samples& mix) {
    const Sweep cutoff = {kRumbleCutoff};
    Filter filter(cutoff, kFlatResonance);
    filter.tune(0);
    for (float& sample : mix) sample = filter.process(sample).high;
}

// Whatever rings on past the end sounds over the start, so the seam cannot be heard.
void foldIntoLoop(Samples& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

float peakOf(const Samples& mix) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

float loudestLevelOf(const Samples& mix) {
    const size_t window = toSamples(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        energy += mix[i] * mix[i];
        if (i >= window) energy -= mix[i - window] * mix[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void setLoudness(Samples& mix, float decibels) {
    const float level = loudestLevelOf(mix);
    if (level == 0) return;
    const float gain = std::min(std::pow(10.0f, decibels / 20) / level, kPeakCeiling / peakOf(mix));
    for (float& sample : mix) sample *= gain;
}

void endCleanly(Samples& mix) {
    while (!mix.empty() && std::abs(mix.back()) < kSilence) mix.pop_back();
    const size_t fade = std::min(mix.size(), toSamples(kEndFade));
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

std::vector<float> synthesise(const Recipe& recipe) {
    Samples mix;
    std::minstd_rand noise;
    for (const Layer& layer : recipe.layers) {
        for (const Note& note : layer.notes) Voice(layer, note, noise).addTo(mix);
    }
    for (float& sample : mix) sample = saturate(sample, recipe.drive);
    mix.resize(mix.size() + toSamples(kRingingRoom));
    if (recipe.room > 0) addRoom(mix, recipe.room);
    removeRumble(mix);
    if (recipe.loop > 0) foldIntoLoop(mix, std::max<size_t>(toSamples(recipe.loop), 1));
    setLoudness(mix, recipe.loudness);
    if (recipe.loop == 0) endCleanly(mix);
    return mix;
}

}  // namespace pack::sound
