#pragma once

#include <vector>

namespace platform {
struct Element;
}

namespace pack::sound {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Frequencies in hertz, spread evenly over a note, with a glide from each to the next.
using Sweep = std::vector<float>;

constexpr int kSemitonesPerOctave = 12;

/// A slow oscillator that bends the pitch (depth in semitones) or dips the volume (depth 0 to 1).
struct Wobble {
    float rate = 0;
    float depth = 0;
};

struct Note {
    float start = 0;  ///< Seconds from the start of the sound.
    float length = 0;
    Sweep pitch;
};

/// One instrument and the notes it plays. docs/sounds.md explains each setting.
struct Layer {
    Wave wave = Wave::Sine;
    std::vector<Note> notes;
    float gain = 1;
    float attack = 0;
    float decay = 0;
    float release = 0;
    float drive = 0;
    float detune = 0;
    float fmRatio = 0;
    float fmDepth = 0;
    Wobble vibrato;
    Wobble tremolo;
    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0;
    Sweep firstFormant;
    Sweep secondFormant;
};

struct Recipe {
    std::vector<Layer> layers;
    float loudness = 0;  ///< Decibels below full scale, of the loudest tenth of a second.
    float drive = 0;
    float room = 0;
    float loop = 0;  ///< Seconds of a seamless loop; 0 for a sound that ends.
};

/// Reads a <sound> element. Throws at the first thing it cannot understand.
Recipe readRecipe(const platform::Element& sound);

}  // namespace pack::sound
