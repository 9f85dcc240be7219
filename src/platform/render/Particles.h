#pragma once

#include "platform/render/Renderer.h"

namespace platform {

/// Sparks, drops and smoke (docs/models.md). They have their own chance, so they never change a run.
/// `play`, `stop` and `advance` also reach the systems below this one.
class Particles final : public Renderer {
public:
    Particles();
    ~Particles() override;

    /// Starts emitting from the beginning.
    void play();
    /// Stops emitting; what is in the air lives on.
    void stop();
    /// Moves it on by hand. From then on the frame leaves it alone, until the next `play`.
    /// Of several calls that reach a system in one frame, only the first counts.
    void advance(float seconds);

    /// True while it emits or any of its particles lives.
    bool isPlaying() const;
    int particleCount() const;

    void collect(DrawList& list) override;

private:
    struct State;

    void configure(const Element& element) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;

    void restart();
    void step(float seconds);
    void emit(int count);

    std::unique_ptr<State> state_;
};

}  // namespace platform
