/*
 * Simulates particles in the object's own space and turns them into sprites in world space. Update
 * ages the living, drops the dead and passes each emitter the span of time that the frame covers.
 * Emit finds the births within that span, and Spawn draws each particle's values and brings it up
 * to the present. Particles point into the recipe, which the system keeps alive and unchanged.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/Time.h"
#include "engine/scene/ParticleRecipe.h"
#include "engine/scene/SceneFrame.h"
#include "engine/scene/SceneLibrary.h"

#include <QtMath>

namespace Skarn {

namespace {

constexpr QVector3D Right(1, 0, 0);
constexpr QVector3D Up(0, 1, 0);
constexpr QVector3D Forward(0, 0, 1);
constexpr size_t MaxParticles = 512;

} // namespace

ParticleSystem& ParticleSystem::Create(const std::string& effect, GameObject& parent)
{
    return GameObject::Create(effect, &parent).AddComponent<ParticleSystem>(SceneLibrary::Effect(effect));
}

// The colour is read from the member because the parameter has been moved from by then, which
// relies on m_recipe being declared before m_startColor.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleRecipe> recipe)
    : m_recipe(std::move(recipe))
    , m_startColor(m_recipe->color)
    , m_random(static_cast<unsigned>(Object().InstanceId()))
{
}

void ParticleSystem::Play()
{
    m_time = 0;
    m_isEmitting = true;
}

void ParticleSystem::Restart()
{
    Object().SetActive(true);
    Clear();
    Play();
}

void ParticleSystem::OnDisable()
{
    SceneElement::OnDisable();
    Clear();
    // A looping effect carries on when updates resume, while any other stays stopped until it is
    // played again.
    m_isEmitting = m_isEmitting && m_recipe->loop;
}

void ParticleSystem::Update()
{
    // The living advance before new ones are born, because Spawn already advances a newborn to the
    // present and would otherwise have it moved twice.
    for (Particle& particle : m_particles)
        particle.Advance(Time::DeltaTime());
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!m_isEmitting)
        return;

    // Each span begins where the last one ended, so no birth is lost or repeated.
    const double from = std::exchange(m_time, m_time + Time::DeltaTime());
    // The system goes on while at least one emitter has more to give. The |= calls Emit for each
    // of them, where || would skip the rest after the first.
    m_isEmitting = false;
    for (const EmitterRecipe& emitter : m_recipe->emitters)
        m_isEmitting |= Emit(emitter, from - emitter.delay, m_time - emitter.delay);
}

bool ParticleSystem::Emit(const EmitterRecipe& emitter, double from, double to)
{
    // True for one span after Play, the one in which the emitter's clock passes zero. With a delay
    // of 0.5, a frame from 0.48 to 0.52 arrives here as -0.02 to 0.02.
    if (from <= 0 && to > 0) {
        for (int i = 0; i < emitter.burst; ++i)
            Spawn(emitter, 0, to);
    }

    // Each particle is born at its own moment within the frame, which keeps a fast trail even.
    const double end = m_recipe->loop ? to : std::min<double>(to, emitter.duration);
    // Births fall on whole multiples of 1 / rate. At a rate of 10, a span from 0.15 to 0.35 starts
    // at count 2 and ends at 3, so births are at 0.2 and 0.3. One exactly on a border belongs to
    // the earlier span, and a rate of 0 gives none.
    for (double count = std::floor(std::max(from, 0.0) * emitter.rate) + 1; count <= end * emitter.rate; ++count)
        Spawn(emitter, count / emitter.rate, to);
    return m_recipe->loop || to <= emitter.duration;
}

void ParticleSystem::Spawn(const EmitterRecipe& emitter, double birth, double now)
{
    if (m_particles.size() >= MaxParticles)
        return;

    const float angle = Draw(0, 2 * std::numbers::pi_v<float>);
    const float height = emitter.shape == EmitterRecipe::Shape::Sphere ? Draw(-1, 1) : 0;
    // Together with an even draw of the height this spreads directions evenly over a sphere. Rings
    // and discs have height 0 and so width 1.
    const float width = std::sqrt(1 - height * height);
    const QVector3D outwards(std::cos(angle) * width, height, std::sin(angle) * width);
    // The root spreads a disc's particles evenly by area: a draw of 0.25 lands at half the radius,
    // which encloses a quarter of the disc.
    const float distance = emitter.radius * (emitter.shape == EmitterRecipe::Shape::Disc ? std::sqrt(Draw(0, 1)) : 1);

    Particle& particle = m_particles.emplace_back();
    particle.emitter = &emitter;
    particle.position = emitter.offset + emitter.travel * static_cast<float>(birth) + outwards * distance;
    particle.velocity = emitter.velocity + outwards * Draw(emitter.speed.min, emitter.speed.max);
    particle.color = emitter.color.value_or(m_startColor);
    particle.life = Draw(emitter.life.min, emitter.life.max);
    particle.size = Draw(emitter.size.min, emitter.size.max);
    particle.rotation = Draw(emitter.rotation.min, emitter.rotation.max);
    particle.spin = Draw(emitter.spin.min, emitter.spin.max);
    particle.Advance(static_cast<float>(now - birth));
}

float ParticleSystem::Draw(float min, float max)
{
    return std::lerp(min, max, std::generate_canonical<float, std::numeric_limits<float>::digits>(m_random));
}

void ParticleSystem::Particle::Advance(float seconds)
{
    age += seconds;
    rotation += spin * seconds;
    // The exponential keeps drag independent of the frame rate: a drag of 1 leaves about 37% of
    // the speed after a second, in however many steps.
    velocity = (velocity - Up * emitter->gravity * seconds) * std::exp(-emitter->drag * seconds);
    position += velocity * seconds;
    // Degrees per second around the object's Y axis. The velocity itself is not turned.
    if (emitter->orbit != 0)
        position = QQuaternion::fromAxisAndAngle(Up, emitter->orbit * seconds) * position;
}

void ParticleSystem::AddTo(SceneFrame& frame) const
{
    if (m_particles.empty())
        return;
    const QMatrix4x4 world = Object().WorldMatrix();
    const float scale = world.mapVector(Up).length();
    // The eye looks along its -Z, so +Z points back at the viewer.
    const QVector3D toViewer = frame.eye.rotation * Forward;
    const QVector3D viewUp = frame.eye.rotation * Up;

    for (const Particle& particle : m_particles) {
        const EmitterRecipe& emitter = *particle.emitter;
        QVector3D normal = toViewer;
        QVector3D up = viewUp;
        // The sprite's long axis follows the motion, and its width is laid across both that axis
        // and the line to the viewer.
        if (emitter.facing == EmitterRecipe::Facing::Velocity) {
            up = world.mapVector(particle.velocity);
        } else if (emitter.facing == EmitterRecipe::Facing::Upright) {
            up = world.mapVector(Up);
        } else if (emitter.facing == EmitterRecipe::Facing::Ground) {
            normal = world.mapVector(Up);
            up = world.mapVector(Right);
        }
        up.normalize();
        const QVector3D right = QVector3D::crossProduct(up, normal).normalized();

        const float progress = particle.age / particle.life;
        // Size is the full width and reach is half of it: a size of 2 at scale 1 reaches 1 to each
        // side.
        const float reach = particle.size * emitter.sizeOverLife.At(progress) * scale / 2;
        const float cosine = std::cos(qDegreesToRadians(particle.rotation)) * reach;
        const float sine = std::sin(qDegreesToRadians(particle.rotation)) * reach;
        QColor color = particle.color;
        color.setAlphaF(std::clamp(color.alphaF() * emitter.alphaOverLife.At(progress), 0.0f, 1.0f));
        frame.sprites.push_back({emitter.sprite, world.map(particle.position), right * cosine + up * sine,
            (up * cosine - right * sine) * emitter.stretch, color, emitter.additive});
    }
}

} // namespace Skarn
