/*
 * Paints test pictures in which the true place of each card is known. Photograph lays cards on a
 * background and then applies the camera's flaws. Both the drawing and a caller's ground truth
 * come from StagedCard::Corners, which projects the result of Pose, so they agree. In between,
 * pictures are four-channel matrices with premultiplied alpha. Randomness comes from seeds alone,
 * so a picture can be made again.
 */
#include "bench/staging/StagedShot.h"

#include "vision/GreyImage.h"
#include "vision/Homography.h"

#include <QtMath>
#include <opencv2/imgproc.hpp>

namespace Skarn {
namespace {

/// Cards are drawn this much finer than the frame and averaged down, as a sensor's pixels do.
constexpr int Oversampling = 2;

double FocalLength()
{
    return StagedFrameSize.height() / 2.0 / std::tan(qDegreesToRadians(VerticalFieldOfView(StagedFrameSize)) / 2);
}

cv::Mat ToMat(const QImage& image)
{
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The matrix only borrows the pixels of a local image, so it is cloned. Rows of four-byte
    // pixels have no padding in a QImage, so no step is given.
    return cv::Mat(pixels.height(), pixels.width(), CV_8UC4, const_cast<uchar*>(pixels.constBits())).clone();
}

QImage ToImage(const cv::Mat& pixels)
{
    cv::Mat opaque;
    // Lighting and noise change the alpha channel as well; RGB32 expects it to be 255.
    cv::bitwise_or(pixels, cv::Scalar(0, 0, 0, 255), opaque);
    return QImage(opaque.data, opaque.cols, opaque.rows, QImage::Format_RGB32).copy();
}

cv::Scalar RandomColour(cv::RNG& random)
{
    return cv::Scalar(random.uniform(0, 256), random.uniform(0, 256), random.uniform(0, 256), 255);
}

void Cover(cv::Mat& picture, double share, int side)
{
    cv::Rect hand({}, picture.size());
    // Sides 0 to 3 are top, right, bottom and left: even ones shorten the height, odd ones the
    // width, and 1 and 2 then move to the far edge.
    int& extent = side % 2 == 0 ? hand.height : hand.width;
    extent = cvRound(extent * share);
    if (side == 1 || side == 2)
        hand += cv::Point(picture.size() - hand.size());
    const cv::Scalar skin(120, 150, 200, 255);
    const cv::Mat creases = Blurred(ToMat(Clutter({hand.width, hand.height}, static_cast<unsigned>(side))), 2);
    picture(hand) = creases * 0.3 + skin * 0.7;
}

void Lay(const StagedCard& card, cv::Mat& frame)
{
    cv::Mat picture = ToMat(card.picture);
    // The warp reads only a few pixels for each one it writes, so a large picture is shrunk first:
    // for a card of length 400, 1600 pixels become 800.
    const double longerSide = std::max(picture.cols, picture.rows);
    if (card.length * Oversampling < longerSide)
        picture = Resized(picture, card.length * Oversampling / longerSide);
    if (card.covered > 0)
        Cover(picture, card.covered, card.coveredSide);

    Quad corners;
    std::ranges::transform(card.Corners(), corners.begin(), [](QPointF at) { return cv::Point2d(at.x(), at.y()); });
    const cv::Rect region =
        cv::boundingRect(std::vector<cv::Point2f>(corners.begin(), corners.end())) & cv::Rect({}, frame.size());
    if (region.empty())
        return;
    // Read from right to left: from pixel index to pixel centre, onto the card's place in the
    // frame, relative to region, twice as fine, and back to an index. Without the half pixels the
    // card would lie slightly off its true corners.
    const Homography toFine = Shift(-0.5, -0.5) * Scaling(Oversampling, Oversampling) * Shift(-region.x, -region.y)
        * Between(CornersOf({{}, cv::Size2d(picture.size())}), corners) * Shift(0.5, 0.5);
    cv::Mat fine;
    cv::warpPerspective(picture, fine, toFine, region.size() * Oversampling);
    const cv::Mat laid = Resized(fine, region.size());

    cv::Mat alpha;
    cv::extractChannel(laid, alpha, 3);
    cv::Mat showsThrough;
    cv::merge(std::vector<cv::Mat>(4, ~alpha), showsThrough);
    // The card's colours are already multiplied by alpha, so only the background is weakened.
    // Outside the card the warp leaves zeros, and the frame stays as it was.
    frame(region) = frame(region).mul(showsThrough, 1.0 / 255) + laid;
}

void Light(cv::Mat& frame, const CameraFlaws& flaws)
{
    constexpr double shadowEdgeWidth = 40;
    cv::Mat_<cv::Vec4b> light(1, frame.cols);
    for (int x = 0; x < frame.cols; ++x) {
        // The shadow falls on the right half, behind a soft edge. With lights 1 and 0.4 and shadow
        // 0.35, column 960 of 1280 gets 0.55 * 0.35 = 0.19 of full light.
        const double inShadow = std::clamp((x - frame.cols / 2.0) / shadowEdgeWidth, 0.0, 1.0);
        const double share = std::lerp(flaws.lightAtLeft, flaws.lightAtRight, x / static_cast<double>(frame.cols))
            * std::lerp(1.0, flaws.shadow, inShadow);
        light(x) = cv::Vec4b::all(cv::saturate_cast<uchar>(255 * share));
    }
    frame = frame.mul(cv::repeat(light, frame.rows, 1), 1.0 / 255);
}

void AddNoise(cv::Mat& frame, double deviation, unsigned seed)
{
    // The same in every channel, or it would partly cancel out on the way to grey.
    cv::Mat_<short> noise(frame.size());
    cv::RNG(seed + 1).fill(noise, cv::RNG::NORMAL, 0, deviation);
    cv::Mat inAllChannels;
    cv::merge(std::vector<cv::Mat>(4, noise), inAllChannels);
    cv::add(frame, inAllChannels, frame, cv::noArray(), CV_8U);
}

QImage Wood()
{
    const cv::Size size(StagedFrameSize.width(), StagedFrameSize.height());
    cv::Mat_<uchar> grain(size.height / 3, size.width / 90);
    cv::RNG(1).fill(grain, cv::RNG::NORMAL, 215, 12);
    cv::Mat shade;
    cv::merge(std::vector<cv::Mat>(4, Resized(grain, size)), shade);
    return ToImage(shade.mul(cv::Mat(size, CV_8UC4, cv::Scalar(80, 122, 168)), 1.0 / 255));
}

} // namespace

TargetPose StagedCard::Pose() const
{
    const double width = length * picture.width() / std::max(picture.width(), picture.height());
    const QPointF fromAxis = centre - QRectF({}, StagedFrameSize).center();
    // In units of the card's width: a card one unit wide at this distance appears width pixels
    // wide. The sign of y changes because it points up in space and down in the picture.
    const QVector3D ray(QVector3D(fromAxis.x(), -fromAxis.y(), -FocalLength()) / width);

    const QQuaternion facingCamera = QQuaternion::rotationTo({0, 0, -1}, ray);
    const QVector3D hinge = QQuaternion::fromAxisAndAngle(0, 0, 1, tiltDirection).rotatedVector({-1, 0, 0});
    // Applied from right to left: turn the card in its own plane, stand it up to face the camera,
    // tilt it about the hinge, and swing it to the line of sight. The tilt is thus measured from
    // that line wherever the card lies.
    return {ray,
        facingCamera * QQuaternion::fromAxisAndAngle(hinge, tilt) * QQuaternion::fromAxisAndAngle(1, 0, 0, 90)
            * QQuaternion::fromAxisAndAngle(0, 1, 0, -turn)};
}

TargetCorners StagedCard::Corners() const
{
    const TargetPose pose = Pose();
    const float halfHeight = 0.5f * picture.height() / picture.width();
    const std::array<QVector3D, 4> onCard{QVector3D(-0.5f, 0, -halfHeight), QVector3D(0.5f, 0, -halfHeight),
        QVector3D(0.5f, 0, halfHeight), QVector3D(-0.5f, 0, halfHeight)};
    TargetCorners corners;
    std::ranges::transform(onCard, corners.begin(), [&](QVector3D corner) {
        const QVector3D seen = pose.position + pose.rotation.rotatedVector(corner);
        return QRectF({}, StagedFrameSize).center() + QPointF(seen.x(), -seen.y()) * FocalLength() / -seen.z();
    });
    return corners;
}

QImage Photograph(
    const QImage& background, const std::vector<StagedCard>& cards, const CameraFlaws& flaws, unsigned seed)
{
    cv::Mat frame = ToMat(background.scaled(StagedFrameSize));
    for (const StagedCard& card : cards)
        Lay(card, frame);
    if (flaws.lightAtLeft < 1 || flaws.lightAtRight < 1 || flaws.shadow < 1)
        Light(frame, flaws);
    if (flaws.blur > 0)
        frame = Blurred(frame, flaws.blur);
    if (flaws.shake > 0)
        cv::blur(frame, frame, {flaws.shake | 1, 1});
    // Noise comes last, as it does in a sensor: put earlier, it would be smoothed by the blur and
    // weakened by dim light.
    AddNoise(frame, flaws.noise, seed);
    return ToImage(frame);
}

QImage Clutter(QSize size, unsigned seed)
{
    constexpr int pixelsForEachShape = 900;
    cv::RNG random(0x9E3779B97F4A7C15ull * (seed + 1));
    cv::Mat canvas(size.height(), size.width(), CV_8UC4, RandomColour(random));
    const int count = canvas.size().area() / pixelsForEachShape;
    for (int i = 0; i < count; ++i) {
        // Falls from 128 through 38 halfway to about 8, so that large shapes come first and do not
        // bury the small ones.
        const int reach = 8 + 120 * (count - i) / count * (count - i) / count;
        const cv::Point at{random.uniform(0, canvas.cols), random.uniform(0, canvas.rows)};
        const auto near = [&] { return at + cv::Point{random.uniform(-reach, reach), random.uniform(-reach, reach)}; };
        const cv::Scalar colour = RandomColour(random);
        if (i % 4 == 0)
            cv::circle(canvas, at, reach / 3, colour, cv::FILLED, cv::LINE_AA);
        else if (i % 4 == 1)
            cv::fillConvexPoly(canvas, std::vector{near(), near(), near()}, colour, cv::LINE_AA);
        else if (i % 4 == 2)
            cv::line(canvas, at, near(), colour, 3, cv::LINE_AA);
        else
            cv::putText(canvas, std::to_string(random.uniform(0, 100)), at, cv::FONT_HERSHEY_DUPLEX, 0.4 + reach / 80.0,
                colour, 2, cv::LINE_AA);
    }
    return ToImage(canvas);
}

QImage ClutterCard(unsigned seed)
{
    const cv::Rect window(35, 45, 290, 370);
    cv::Mat card = ToMat(Clutter({360, 504}, 0));
    // The surround is the same for each card; seed + 1 keeps seed 0 from repeating its clutter in
    // the window.
    ToMat(Clutter({window.width, window.height}, seed + 1)).copyTo(card(window));
    return ToImage(card);
}

QImage CardsOnTable(const std::vector<QImage>& pictures)
{
    constexpr double gap = 460;
    std::vector<StagedCard> cards;
    for (const QImage& picture : pictures) {
        // Two pictures get places -0.5 and 0.5, which puts their centres at 410 and 870, evenly
        // about the middle.
        const double place = static_cast<double>(cards.size()) - static_cast<double>(pictures.size() - 1) / 2;
        cards.push_back(
            {.picture = picture, .centre = {640 + place * gap, 470}, .length = 380, .turn = -6, .tilt = 48});
    }
    return Photograph(Wood(), cards);
}

} // namespace Skarn
