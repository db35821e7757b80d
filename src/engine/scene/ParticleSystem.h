#pragma once

#include "engine/scene/Stage.h"

#include <random>

namespace Skarn {

struct EmitterRecipe;
struct ParticleRecipe;

/// A particle effect. Its particles live in its object's own space, so they follow a card that moves.
class ParticleSystem final : public SceneElement {
public:
    /// A stopped system for `content/effects/<effect>.json`, on a new object under `parent`.
    static ParticleSystem& Create(const std::string& effect, GameObject& parent);

    explicit ParticleSystem(std::shared_ptr<const ParticleRecipe> recipe);

    /// Emits from the beginning; living particles stay.
    void Play();
    /// Stops emitting; living particles run their course.
    void Stop() { m_isEmitting = false; }
    void Clear() { m_particles.clear(); }
    /// Switches the object on, clears and plays.
    void Restart();

    bool IsEmitting() const { return m_isEmitting; }
    bool IsPlaying() const { return m_isEmitting || !m_particles.empty(); }
    size_t ParticleCount() const { return m_particles.size(); }

    /// The colour of the particles born from now on, unless their emitter has one of its own.
    QColor StartColor() const { return m_startColor; }
    void SetStartColor(QColor color) { m_startColor = color; }

private:
    struct Particle {
        void Advance(float seconds);

        const EmitterRecipe* emitter = nullptr;
        QVector3D position;
        QVector3D velocity;
        QColor color;
        float age = 0;
        float life = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
    };

    void Update() override;
    void OnDisable() override;
    void AddTo(SceneFrame& frame) const override;

    /// Returns whether the emitter has more to give.
    bool Emit(const EmitterRecipe& emitter, double from, double to);
    void Spawn(const EmitterRecipe& emitter, double birth, double now);
    float Draw(float min, float max);

    std::shared_ptr<const ParticleRecipe> m_recipe;
    std::vector<Particle> m_particles;
    QColor m_startColor;
    double m_time = 0;
    bool m_isEmitting = false;
    /// Its own, so that what is on screen never shifts the game's random sequence.
    std::minstd_rand m_random;
};

} // namespace Skarn
