#include "vision/tracking/TargetTemplate.h"

#include "vision/GreyImage.h"

#include <opencv2/imgproc.hpp>

namespace Skarn {
namespace {

constexpr int LevelCount = 12;
constexpr double Smoothing = 1.0;
/// The outermost pixels mix with whatever the picture lies on.
constexpr int EdgeMargin = 2;
/// The least mean squared gradient in a patch's weakest direction, alone and against its strongest direction.
constexpr float LeastStrength = 0.6f;
constexpr float LeastRoundness = 0.03f;

std::vector<TemplatePatch> FindPatches(const cv::Mat_<float>& image)
{
    constexpr int side = TemplatePatch::Side;
    constexpr int spacing = TemplateLevel::PatchSpacing;
    cv::Mat_<float> dx;
    cv::Mat_<float> dy;
    cv::Sobel(image, dx, CV_32F, 1, 0, 1, 0.5);
    cv::Sobel(image, dy, CV_32F, 0, 1, 1, 0.5);

    std::vector<TemplatePatch> patches;
    const cv::Size room = image.size() - cv::Size(side + 2 * EdgeMargin, side + 2 * EdgeMargin);
    for (int y = room.height % spacing / 2; y <= room.height; y += spacing) {
        for (int x = room.width % spacing / 2; x <= room.width; x += spacing) {
            const cv::Rect square(x + EdgeMargin, y + EdgeMargin, side, side);
            // An even slope of brightness is what uneven light looks like too, so it does not count.
            const cv::Mat alongX = dx(square) - cv::mean(dx(square));
            const cv::Mat alongY = dy(square) - cv::mean(dy(square));
            const double xx = alongX.dot(alongX) / square.area();
            const double yy = alongY.dot(alongY) / square.area();
            const double spread = std::hypot((xx - yy) / 2, alongX.dot(alongY) / square.area());
            const double weakest = (xx + yy) / 2 - spread;
            if (weakest >= LeastStrength && weakest >= LeastRoundness * (weakest + 2 * spread))
                patches.push_back({square.tl(), static_cast<float>(weakest)});
        }
    }
    return patches;
}

} // namespace

TargetTemplate::TargetTemplate(cv::Size size, Loader load)
    : m_size(size)
    , m_load(std::move(load))
    , m_levels(LevelCount)
{
}

cv::Size2d TargetTemplate::Extent() const
{
    return cv::Size2d(m_size) / static_cast<double>(LongerSide());
}

int TargetTemplate::LevelOfSize(double longerSide) const
{
    return cvRound(std::clamp(2 * std::log2(LongerSide() / longerSide), 0.0, LevelCount - 1.0));
}

const cv::Mat& TargetTemplate::Picture() const
{
    std::call_once(m_isLoaded, [&] {
        const cv::Mat grey = m_load ? m_load() : cv::Mat();
        // A file that changed or went missing since it was learnt must not be followed as if it were the same.
        m_grey = grey.type() == CV_8U && grey.size() == m_size ? grey : cv::Mat::zeros(m_size, CV_8U);
        m_load = nullptr;
    });
    return m_grey;
}

const TemplateLevel& TargetTemplate::Level(int level) const
{
    LazyLevel& lazy = m_levels[level];
    std::call_once(lazy.isPrepared, [&] {
        cv::Mat image;
        Resized(Picture(), std::exp2(-level / 2.0)).convertTo(image, CV_32F);
        lazy.level.image = Blurred(image, Smoothing);
        lazy.level.patches = FindPatches(lazy.level.image);
    });
    return lazy.level;
}

} // namespace Skarn
