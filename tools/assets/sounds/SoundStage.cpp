/*
 * Turns the recipe's scores into WAV files, several at a time. Each score gets its own Track and
 * random generator, and its parts are mixed one after another from notes that a Voice renders.
 * Reverb, looping or trimming, and scaling follow once the parts are in. Worker threads share just
 * the parsed recipe, which they read but do not change.
 */
#include "sounds/SoundStage.h"

#include "common/AssetFiles.h"
#include "sounds/Track.h"

#include <QStringList>
#include <nlohmann/json.hpp>

namespace Skarn {

using Json = nlohmann::ordered_json;

namespace {

constexpr auto Recipe = "art/sounds.json";

/// The frequency of a note written like "A4", "F#3" or "Bb2".
float HertzOf(const QString& note)
{
    constexpr int SemitonesUpToA4 = 57;
    constexpr float HertzOfA4 = 440;
    // The position in the string is the number of semitones above C, with blanks where the sharps
    // lie: E is 4, F is 5, A is 9.
    const qsizetype letter = QStringView(u"C D EF G A B").indexOf(note.front());
    if (letter < 0 || !note.back().isDigit())
        throw std::runtime_error("'" + note.toStdString() + "' is not a note");
    // "A4" gives 12 * 4 + 9 = 57, hence 440 Hz. "F#3" gives 36 + 5 + 1 = 42, which is 15 semitones
    // lower, about 185 Hz.
    const int semitones = 12 * note.back().digitValue() + int(letter) + note.contains('#') - note.contains('b');
    return HertzOfA4 * std::exp2(float(semitones - SemitonesUpToA4) / 12);
}

Voice ReadVoice(const Json& part)
{
    static const std::map<std::string, Voice::EWave> Waves{
        {"partials", Voice::EWave::Partials}, {"saw", Voice::EWave::Saw}, {"noise", Voice::EWave::Noise}};
    static const std::pair<const char*, float Voice::*> Settings[] = {{"glide", &Voice::glide},
        {"vibrato", &Voice::vibrato}, {"flutter", &Voice::flutter}, {"cutoff", &Voice::cutoff},
        {"cutoffEnd", &Voice::cutoffEnd}, {"resonance", &Voice::resonance}, {"attack", &Voice::attack},
        {"hold", &Voice::hold}, {"decay", &Voice::decay}};

    Voice voice;
    voice.wave = Waves.at(part.value("wave", "partials"));
    voice.bandPass = part.value("bandPass", false);
    // A setting that the part lacks keeps the default from Voice.
    for (const auto& [name, member] : Settings)
        voice.*member = part.value(name, voice.*member);
    if (part.contains("partials")) {
        voice.partials.clear();
        for (const Json& partial : part["partials"])
            voice.partials.push_back({partial.at(0), partial.at(1), partial.at(2)});
    }
    return voice;
}

/// Plays one part of a score: steps such as "C4", "C4+E4" (a chord), "C4*2" (twice as long) and "-" (a rest).
void PlayPart(Track& track, const Json& part, std::mt19937& random)
{
    const QStringList steps = QString::fromStdString(part.value("notes", "A4")).split(' ', Qt::SkipEmptyParts);
    const float scatter = part.value("scatter", 0.0f);
    Voice voice = ReadVoice(part);
    float time = part.value("at", 0.0f);
    float gain = part.value("gain", 1.0f);

    // The fade multiplies up: with a fade of 0.5, three rounds play at gains of 1, 0.5 and 0.25.
    for (int round = 0; round < part.value("repeat", 1); ++round, gain *= part.value("fade", 1.0f)) {
        for (const QString& step : steps) {
            const float beats = step.contains('*') ? step.section('*', 1).toFloat() : 1;
            // With a step of 0.1, "C4*2" lasts 0.2 seconds. A sustained note with an attack of
            // 0.003 then holds for 0.197, and its decay rings on into the next step.
            const float length = beats * part.value("step", 0.1f);
            if (part.value("sustained", false))
                voice.hold = std::max(length - voice.attack, 0.0f);
            const QStringList chord = step.startsWith('-') ? QStringList() : step.section('*', 0, 0).split('+');
            for (const QString& note : chord) {
                const float hertz = HertzOf(note) * (1 + scatter * RandomSigned(random));
                track.Add(voice.Play(hertz, random), time, gain, part.value("pan", 0.0f));
            }
            // A rest has an empty chord but still moves the time on. The scatter shifts all later
            // steps too, since the time adds up.
            time += length * (1 + 2 * scatter * RandomSigned(random));
        }
    }
}

Track PlayScore(const Json& score, const Json& instruments)
{
    // The fixed default seed makes a score sound the same on each run, whichever thread plays it.
    std::mt19937 random;
    Track track(score.value("stereo", false) ? 2 : 1);
    for (const Json& settings : score.at("parts")) {
        Json part = instruments.at(settings.at("play").get<std::string>());
        // The part's own settings win over the instrument's. A list such as "partials" is replaced
        // whole, not merged.
        part.update(settings);
        PlayPart(track, part, random);
    }
    // Reverb goes before the loop is folded, so that its tail wraps round as well. Scaling goes
    // last, because the steps before it change the peak.
    track.AddReverb(score.value("reverb", 0.0f), score.value("room", 1.0f));
    if (score.contains("loop"))
        track.WrapInto(score["loop"]);
    else
        track.TrimTail();
    track.Normalize(score.at("peak"));
    return track;
}

void Synthesise(const StageContext& context)
{
    const Json recipe = ReadJsonFile(context.content / Recipe);
    const Json& scores = recipe.at("sounds");
    ParallelFor(scores.size(), [&](size_t index) {
        const auto score = std::next(scores.begin(), std::ptrdiff_t(index));
        try {
            const Track track = PlayScore(*score, recipe.at("instruments"));
            WriteFile(context.output / "assets/sounds" / (score.key() + ".wav"), track.ToWav());
        } catch (const std::exception& error) {
            throw std::runtime_error(score.key() + ": " + error.what());
        }
    });
}

} // namespace

Stage SoundStage()
{
    return {"sounds", {"sounds"}, {Recipe}, {}, Synthesise};
}

} // namespace Skarn
