// Measures the image tracker and the QR reader on staged 1280x720 clips whose true poses are known.
//
// Times are CPU times, so a busy machine does not change them. The clips run at 30 frames a second on a simulated
// clock: while the tracker computes, the frames that go by are lost to it.

#include "bench/staging/SpoiledCode.h"
#include "bench/staging/StagedShot.h"
#include "vision/GreyImage.h"
#include "vision/ImageTracker.h"
#include "vision/QrCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineF>
#include <fmt/format.h>
#include <opencv2/features2d.hpp>

#include <ctime>
#include <future>
#include <numbers>
#include <random>

namespace Skarn {
namespace {

constexpr double FrameSeconds = 1.0 / 30;
constexpr int ClipsOfCondition = 12;
/// Each clip starts with nothing found; frames count once the tracker has had the time allowed for finding.
constexpr double FindingSeconds = 0.5;
constexpr double ClipSeconds = 1.0;
/// A card reported further off than this does not count as found.
constexpr double FoundWithinPixels = 10;

using Library = std::shared_ptr<const TargetLibrary>;

// The default clock counts the calling thread alone, so that conditions measured side by side do
// not charge one another. The process clock adds up all threads, for work that may be spread over
// several.
double CpuSeconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void Report(const std::string& name, double value)
{
    fmt::print("{} {:.4g}\n", name, value);
    std::fflush(stdout);
}

// The mean distance in pixels between corners of the same index. The order counts: a card found in
// its place but with its corners numbered a quarter turn round gets a large error.
double CornerError(const TargetCorners& seen, const TargetCorners& truth)
{
    double sum = 0;
    for (std::size_t i = 0; i < seen.size(); ++i)
        sum += QLineF(seen[i], truth[i]).length();
    return sum / static_cast<double>(seen.size());
}

// Play compares a card's index in pictures with the picture id that the tracker reports, so both
// members must come from the same files in the same order.
struct Deck {
    std::vector<QImage> pictures;
    Library library;
};

/// Each reads its picture from the file, as the game does.
std::vector<TargetLoader> CardLoaders(const QFileInfoList& files)
{
    std::vector<TargetLoader> loaders;
    for (const QFileInfo& file : files)
        loaders.emplace_back([path = file.filePath()] { return QImage(path); });
    return loaders;
}

// Sorted by name, so that a seed picks the same card in each run over the same folder.
// CountPhantoms learns only cards of even index and needs one of odd index, hence at least two.
QFileInfoList CardFiles(const QDir& folder)
{
    const QFileInfoList files = folder.entryInfoList({"*.png"}, QDir::Files, QDir::Name);
    if (files.size() < 2)
        throw std::runtime_error(fmt::format("no cards in {}", qPrintable(folder.path())));
    return files;
}

Deck LoadDeck(const QFileInfoList& files)
{
    // The tracker loads a picture again when it first comes before the camera, long after this returns.
    const std::vector<TargetLoader> loaders = CardLoaders(files);
    const double start = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    Deck deck{{}, BuildTargetLibrary(loaders)};
    Report("track_targets", static_cast<double>(files.size()));
    Report("track_learning_cpu_seconds", CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start);
    for (const QFileInfo& file : files)
        deck.pictures.emplace_back(file.filePath());
    return deck;
}

/// One difficulty; everything else is as in ordinary play.
struct Condition {
    const char* name;
    double length = 400;
    double tilt = 20;
    double covered = 0;
    CameraFlaws flaws{};
};

// The first entry must stay the ordinary one, since CountPhantoms and MeasureCost take it by
// front(). Entry i plays seeds 12 * i to 12 * i + 11, so moving an entry gives it other cards and
// backgrounds.
const std::vector<Condition> Conditions{
    {.name = "rotation"},
    {.name = "tilt_45", .tilt = 45},
    {.name = "tilt_60", .tilt = 60},
    {.name = "180_px", .length = 180},
    {.name = "700_px", .length = 700},
    {.name = "blur", .flaws = {.blur = 3}},
    {.name = "shake", .flaws = {.shake = 13}},
    {.name = "noise", .flaws = {.noise = 15}},
    {.name = "dim", .flaws = {.lightAtLeft = 0.2, .lightAtRight = 0.2}},
    {.name = "uneven_light", .flaws = {.lightAtLeft = 1, .lightAtRight = 0.4, .shadow = 0.35}},
    {.name = "covered", .covered = 0.3},
};

/// A random card at a random turn under a hand-held camera.
class Clip {
public:
    // The seed fixes the draws in the order written: the card, its centre, its turn and the
    // direction of its tilt. A new draw put between them changes those after it, and with them the
    // figures. The deck must hold at least one picture.
    Clip(const Deck& deck, const Condition& condition, unsigned seed)
        : m_background(Clutter(StagedFrameSize, 1000 + seed))
        , m_flaws(condition.flaws)
    {
        std::mt19937 random(seed);
        const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
        picture = static_cast<int>(random() % deck.pictures.size());
        m_card = {deck.pictures[picture], {between(520, 760), between(320, 400)}, condition.length, between(0, 360),
            condition.tilt, between(0, 360), condition.covered, static_cast<int>(seed % 4)};
    }

    // Sways the card about the place the seed gave it, by up to 60 pixels across and 25 down, as
    // it turns. At 0 it lies as drawn, which serves for a still card; at 4.5 it is 60 pixels to
    // the right and turned by 90 degrees.
    StagedCard CardAt(double seconds) const
    {
        const double phase = 2 * std::numbers::pi * seconds;
        StagedCard card = m_card;
        card.centre += QPointF(60 * std::sin(phase / 2), 25 * std::sin(phase / 1.3));
        card.turn += 20 * seconds;
        card.tiltDirection += 15 * seconds;
        return card;
    }

    // The count of shots seeds the noise, so that two shots of a card at rest still differ.
    // MeasureJitter relies on this: with the same noise each time, its frames would be identical.
    QImage Shoot(const std::vector<StagedCard>& cards) { return Photograph(m_background, cards, m_flaws, ++m_shots); }

    int picture;

private:
    QImage m_background;
    CameraFlaws m_flaws;
    StagedCard m_card;
    unsigned m_shots = 0;
};

/// A tracker on the simulated clock.
struct Player {
    explicit Player(const Deck& deck)
        : tracker(deck.library, ImageTracker::Searching::InLine)
    {
    }

    // Moves the clock on by a frame or by the time the tracker took, whichever is longer: after 20
    // ms of work the next shot is 33 ms later, after 50 ms it is 50 ms later. Staging the frame
    // costs no simulated time.
    std::vector<TrackedTarget> Show(const QImage& frame, int maxTargets = 1)
    {
        const double start = CpuSeconds();
        std::vector<TrackedTarget> seen = tracker.Track(frame, {maxTargets, {}});
        cost = CpuSeconds() - start;
        now += std::max(FrameSeconds, cost);
        return seen;
    }

    ImageTracker tracker;
    double now = 0;
    double cost = 0;
};

struct Tally {
    double frames = 0;
    double found = 0;
    double errorSum = 0;
    int wrong = 0;
};

Tally Play(const Deck& deck, const Condition& condition, unsigned firstSeed)
{
    Tally tally;
    for (unsigned seed = firstSeed; seed < firstSeed + ClipsOfCondition; ++seed) {
        Clip clip(deck, condition, seed);
        for (Player player(deck); player.now < ClipSeconds;) {
            const double shotAt = player.now;
            const StagedCard card = clip.CardAt(shotAt);
            const std::vector<TrackedTarget> seen = player.Show(clip.Shoot({card}));
            const bool isRight = !seen.empty() && seen[0].id.picture == clip.picture;
            // Counted before the finding time is looked at: a late find is allowed for, a wrong
            // card is not.
            tally.wrong += !seen.empty() && !isRight;
            if (shotAt < FindingSeconds)
                continue;
            // A shot stands for the whole time until the next one. If the tracker took 50 ms, it
            // counts as 0.05 * 30 = 1.5 frames, so a slow answer also answers for the frames it
            // missed.
            const double frames = (player.now - shotAt) / FrameSeconds;
            // An infinite error fails the comparison below for a missing card and a wrong one
            // alike.
            const double error = isRight ? CornerError(seen[0].corners, card.Corners()) : HUGE_VAL;
            tally.frames += frames;
            if (error <= FoundWithinPixels) {
                tally.found += frames;
                tally.errorSum += error * frames;
            }
        }
    }
    return tally;
}

/// Cards reported in clutter alone, and for a card of the same design that the tracker has never learnt.
int CountPhantoms(const Deck& deck)
{
    std::vector<TargetLoader> evenCards;
    // Cards of odd index hand over a null picture in place of their own. The loaders refer to the
    // deck, which therefore has to outlive halfDeck.
    for (std::size_t i = 0; i < deck.pictures.size(); ++i)
        evenCards.emplace_back([&, i] { return i % 2 == 0 ? deck.pictures[i] : QImage(); });
    const Deck halfDeck{deck.pictures, BuildTargetLibrary(evenCards)};

    int phantoms = 0;
    Player player(halfDeck);
    for (unsigned seed = 0; seed < 60; ++seed) {
        Clip clip(deck, Conditions.front(), seed);
        // A card of even index has been learnt, and finding it would be right, so its clip is shot
        // without cards.
        const QImage frame = clip.picture % 2 == 0 ? clip.Shoot({}) : clip.Shoot({clip.CardAt(0)});
        Player fresh(halfDeck);
        // Tried on a tracker that has seen nothing and on one that has been through earlier
        // frames. A seed adds one at most, and the old tracker is not shown a frame in which the
        // fresh one reported a card.
        phantoms += !fresh.Show(frame).empty() || !player.Show(frame).empty();
    }
    return phantoms;
}

void MeasureConditions(const Deck& deck)
{
    // One thread for each condition. The deck goes by reference and must live until the runs are
    // done. Results are taken in the order of Conditions, so the figures keep that order whichever
    // run ends first.
    std::vector<std::future<Tally>> runs;
    for (unsigned i = 0; i < Conditions.size(); ++i)
        runs.push_back(std::async(std::launch::async, Play, std::cref(deck), Conditions[i], i * ClipsOfCondition));

    double worstShare = 1;
    double worstError = 0;
    int wrong = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Tally tally = runs[i].get();
        Report(fmt::format("track_found_share_{}", Conditions[i].name), tally.found / tally.frames);
        worstShare = std::min(worstShare, tally.found / tally.frames);
        // If nothing was found this is 0 / 0, a NaN, which std::max passes over as its second
        // argument. The failure then shows as a found share of 0 and not in the error.
        worstError = std::max(worstError, tally.errorSum / tally.found);
        wrong += tally.wrong;
    }
    Report("track_found_share", worstShare);
    Report("track_wrong_cards", wrong + CountPhantoms(deck));
    Report("track_corner_error_px", worstError);
}

/// The RMS distance of the corners from their own mean, under a still camera with a noisy sensor.
void MeasureJitter(const Deck& deck)
{
    double squares = 0;
    double count = 0;
    for (unsigned seed = 0; seed < 6; ++seed) {
        Clip clip(deck, {.name = "still", .tilt = 40, .flaws = {.noise = 5}}, seed);
        std::vector<TargetCorners> seen;
        for (Player player(deck); player.now < ClipSeconds;) {
            for (const TrackedTarget& target : player.Show(clip.Shoot({clip.CardAt(0)})))
                seen.push_back(target.corners);
        }
        // The mean has to be complete before the distances are summed, hence two passes over the
        // shots. A clip in which nothing was seen adds to neither sum.
        for (std::size_t corner = 0; corner < TargetCorners().size(); ++corner) {
            QPointF mean;
            for (const TargetCorners& corners : seen)
                mean += corners[corner] / static_cast<double>(seen.size());
            for (const TargetCorners& corners : seen)
                squares += std::pow(QLineF(corners[corner], mean).length(), 2);
            count += static_cast<double>(seen.size());
        }
    }
    Report("track_jitter_px", std::sqrt(squares / count));
}

/// The longest wait for a card that comes before the camera for the first time, whose picture the tracker loads only
/// then, and for a card that left the picture and comes back elsewhere, at another turn and slant.
void MeasureFindingAndRefinding(const Deck& learnt, const QFileInfoList& files)
{
    // Learnt anew, so that none of the pictures has been loaded for an earlier measurement.
    const Deck deck{learnt.pictures, BuildTargetLibrary(CardLoaders(files))};

    constexpr double patience = 3;
    double longestFirst = 0;
    double longest = 0;
    for (unsigned seed = 0; seed < ClipsOfCondition; ++seed) {
        Clip clip(deck, {.name = "refind", .tilt = 5.0 * seed}, seed);
        Player player(deck);
        const auto await = [&](const StagedCard& card) {
            const double start = player.now;
            // Show runs before the clock is compared, so the frame that finds the card is part of
            // the wait, which is never below one frame. Any report ends it, whichever card it
            // names.
            while (player.Show(clip.Shoot({card})).empty() && player.now < start + patience) { }
            return player.now - start;
        };
        longestFirst = std::max(longestFirst, await(clip.CardAt(0)));
        // The absence grows from 3 to 14 frames over the clips, so that short and longer losses
        // are both tried.
        for (unsigned frame = 0; frame < 3 + seed; ++frame)
            player.Show(clip.Shoot({}));
        longest = std::max(longest, await(clip.CardAt(4.5)));
    }
    Report("track_first_find_seconds", longestFirst);
    Report("track_refind_seconds", longest);
}

/// Against the plain way: ORB with 1000 features in each frame, matched by brute force with just the two cards.
void MeasureCost(const Deck& deck)
{
    const cv::Ptr<cv::ORB> orb = cv::ORB::create(1000);
    const auto describe = [&](const QImage& image) {
        std::vector<cv::KeyPoint> corners;
        cv::Mat descriptors;
        orb->detectAndCompute(ToGrey(image), cv::noArray(), corners, descriptors);
        return descriptors;
    };
    Clip left(deck, Conditions.front(), 1);
    const Clip right(deck, Conditions.front(), 2);
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    matcher.add(std::vector{describe(deck.pictures[left.picture]), describe(deck.pictures[right.picture])});

    double following = 0;
    double plain = 0;
    int frames = 0;
    bool followsBoth = false;
    for (Player player(deck); player.now < 3 * ClipSeconds;) {
        // Both cards sway alike, so the sway does not bring them closer. The shifts of 320 pixels
        // each way keep their centres at least 400 apart, where the seeds alone could put one on
        // the other.
        std::vector cards{left.CardAt(player.now), right.CardAt(player.now)};
        cards[0].centre.rx() -= cards[0].length * 0.8;
        cards[1].centre.rx() += cards[1].length * 0.8;
        const QImage frame = left.Shoot(cards);
        // The old value tells whether both cards were seen in the frame before, so the search at
        // the start is not timed. Show still runs for each frame, as its result is the new value.
        if (!std::exchange(followsBoth, player.Show(frame, 2).size() == 2))
            continue;
        const double start = CpuSeconds();
        std::vector<std::vector<cv::DMatch>> matches;
        matcher.knnMatch(describe(frame), matches, 2);
        plain += CpuSeconds() - start;
        following += player.cost;
        ++frames;
    }
    Report("track_follow_two_ms", 1000 * following / frames);
    Report("track_cost_ratio", following / plain);
}

void MeasureQr()
{
    const std::vector<Condition> conditions{
        {.name = "skewed", .length = 300, .tilt = 60},
        {.name = "dim", .length = 250, .flaws = {.noise = 4, .lightAtLeft = 0.1, .lightAtRight = 0.1}},
        {.name = "blurred", .length = 250, .flaws = {.blur = 3}},
        {.name = "tiny", .length = 80},
        {.name = "shadowed", .length = 250, .flaws = {.shadow = 0.25}},
    };
    int wrong = 0;
    for (const Condition& condition : conditions) {
        int read = 0;
        for (unsigned seed = 0; seed < ClipsOfCondition; ++seed) {
            // A seed gives the same 24 characters under each condition and spoiling, so the shares
            // differ by the picture and not by the text.
            const std::string text = fmt::format("hero_{:02}-{:016x}", seed, std::mt19937_64(seed)());
            QImage code = EncodeQr(text, 370);
            if (seed % 3 == 0)
                code.invertPixels();
            // A deck of this one code, without a library, is enough, since a clip only draws a
            // picture and keeps its own copy.
            Clip clip({{code}, {}}, condition, seed);
            const std::optional<std::string> result = DecodeQr(clip.Shoot({clip.CardAt(0)}));
            read += result == text;
            wrong += result && result != text;
        }
        Report(fmt::format("qr_read_share_{}", condition.name), read / double{ClipsOfCondition});
    }
    // Codes whose modules show a photograph, as artists make them, and the blocks of a cheap camera's JPEG.
    const std::vector<std::pair<const char*, CodeSpoiling>> spoilings{
        {"textured", {.centre = 0.2, .pull = 0.25}},
        {"photo_inside", {.pull = 0.35}},
        {"jpeg", {.centre = 0.3, .pull = 0.35, .jpeg = 3}},
    };
    for (const auto& [name, spoiling] : spoilings) {
        int read = 0;
        for (unsigned seed = 0; seed < ClipsOfCondition; ++seed) {
            const std::string text = fmt::format("hero_{:02}-{:016x}", seed, std::mt19937_64(seed)());
            const std::optional<std::string> result = DecodeQr(SpoiledCodeShot(text, spoiling, seed));
            read += result == text;
            wrong += result && result != text;
        }
        Report(fmt::format("qr_read_share_{}", name), read / double{ClipsOfCondition});
    }
    Report("qr_wrong_texts", wrong);

    // Staged before the clock is read, so that the figure holds only the reader's work on a
    // picture without a code.
    const QImage empty = Photograph(Clutter(StagedFrameSize, 0), {});
    const double start = CpuSeconds();
    DecodeQr(empty);
    Report("qr_give_up_ms", 1000 * (CpuSeconds() - start));
}

} // namespace
} // namespace Skarn

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print("Usage: vision-bench CARD_FOLDER\n");
        // Asking for help succeeds; a wrong number of arguments or another option gives 2, and a
        // measurement that throws gives 1.
        return argc == 2 && argv[1] == std::string_view("--help") ? 0 : 2;
    }
    try {
        const QFileInfoList files = Skarn::CardFiles(QDir(argv[1]));
        const Skarn::Deck deck = Skarn::LoadDeck(files);
        Skarn::MeasureConditions(deck);
        Skarn::MeasureJitter(deck);
        Skarn::MeasureFindingAndRefinding(deck, files);
        Skarn::MeasureCost(deck);
        Skarn::MeasureQr();
    } catch (const std::exception& error) {
        fmt::print(stderr, "vision-bench: {}\n", error.what());
        return 1;
    }
}
