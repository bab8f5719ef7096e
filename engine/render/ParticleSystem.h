#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace engine {

// Bursts and streams of small textured quads. Particles live in world space (a moving emitter
// leaves a trail), start with a lifetime, speed, size and spin drawn from their ranges, fall with
// `gravity` and change colour and size over their life. The draws come from the system's own
// seeded generator, so effects look the same on every run and take nothing from the game's dice.
// A run whose frames nobody sees emits none (Application::PicturesWanted).
class ParticleSystem : public Renderer {
public:
    struct Range {
        float min = 0.f, max = 0.f;
    };

    std::string sprite = "Particle";
    Range lifetime{0.5f, 1.f};  // seconds
    Range speed{1.f, 2.f};      // world units per second
    Range size{0.1f, 0.2f};     // world units
    Range spin{0.f, 0.f};       // degrees per second
    float direction = 90.f;     // degrees, 90 is up
    float spread = 360.f;       // degrees around the direction
    float shapeRadius = 0.f;    // particles start anywhere in this circle
    glm::vec2 gravity{0.f};     // world units per second squared
    glm::vec4 startColor{1.f};
    glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};
    float endSize = 1.f;   // size at the end of life, as a factor of the start size
    int burst = 0;         // particles emitted at once by Play
    float rate = 0.f;      // particles per second while emitting
    float duration = 1.f;  // seconds of emission
    bool loop = false;     // emit for ever
    bool playOnEnable = true;
    std::size_t maxParticles = 1000;

    void Seed(std::uint32_t seed) { generator_.seed(seed); }
    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    bool IsEmitting() const { return emitting_; }
    // Emitting or with particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }
    // Runs the system by `seconds` (the frame's Update does it with the frame's length).
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override { Stop(true); }
    void Update() override;
    void Draw(Painter& painter) const override;

private:
    struct Particle {
        glm::vec2 position, velocity;
        float age, lifetime, size, rotation, spin;
    };
    float Roll(Range range);
    void Emit(int count);

    std::vector<Particle> particles_;
    std::mt19937 generator_{1};
    bool emitting_ = false;
    float emittedFor_ = 0.f;
    float emissionDebt_ = 0.f;
};

}  // namespace engine
