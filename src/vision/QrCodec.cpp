#include "vision/QrCodec.h"

#include "vision/GreyImage.h"
#include "vision/qr/QrGrid.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Skarn {
namespace {

/// On the writer's scale of 0 to 8: a quarter of the code may be unreadable.
constexpr int ErrorCorrection = 5;
constexpr int QuietZone = 4;
constexpr int SmallestSide = 21;
/// No attempt looks at an enlargement with more pixels than this.
constexpr double LargestEnlargement = 2'200'000;

std::optional<std::string> Read(const cv::Mat& grey, ZXing::Binarizer binariser, bool isPure = false)
{
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode).setBinarizer(binariser).setIsPure(isPure).setTryDownscale(false);
    const ZXing::Result result = ZXing::ReadBarcode(
        {grey.data, grey.cols, grey.rows, ZXing::ImageFormat::Lum, static_cast<int>(grey.step)}, hints);
    // A drawing of our own is handed over the right way round, so a mirrored reading of it is a misreading.
    const bool isRight = result.isValid() && !result.text().empty() && !(isPure && result.isMirrored());
    return isRight ? std::optional(result.text()) : std::nullopt;
}

/// Black wherever the picture is darker than its surroundings, which span this share of it.
cv::Mat Binarised(const cv::Mat& grey, double windowShare)
{
    const int window = std::max(7, cvRound(std::sqrt(grey.size().area()) * windowShare)) | 1;
    cv::Mat binary;
    cv::adaptiveThreshold(grey, binary, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY, window, 2);
    return binary;
}

cv::Mat Sharpened(const cv::Mat& grey)
{
    cv::Mat sharp;
    cv::addWeighted(Blurred(grey, 0.8), 3, Blurred(grey, 2.5), -2, 0, sharp);
    return sharp;
}

/// Lets the library find the code in the binary picture, then measures its grid in the grey one ourselves.
std::optional<std::string> ReadBinarised(const cv::Mat& grey, const cv::Mat& binary)
{
    std::optional<std::string> text = Read(binary, ZXing::Binarizer::BoolCast);
    const auto read = [&](const cv::Mat& modules) {
        text = Read(modules, ZXing::Binarizer::BoolCast, true);
        return text.has_value();
    };
    if (!text)
        SampleQrGrids(grey, FindFinderPatterns(binary), read);
    return text;
}

std::optional<std::string> ReadDarkOnLight(const cv::Mat& grey)
{
    if (auto text = Read(grey, ZXing::Binarizer::LocalAverage))
        return text;
    if (auto text = ReadBinarised(grey, Binarised(grey, 0.2)))
        return text;
    return ReadBinarised(grey, Binarised(Sharpened(grey), 0.05));
}

/// Smaller sizes average out noise, blur and a screen's pixels; larger ones separate the modules of a tiny code.
std::vector<double> ScalesFor(cv::Size size)
{
    std::vector<double> scales;
    for (const double scale : {1.0, 0.5, 0.25, 2.0, 0.7, 0.125, 3.0, 5.0}) {
        const bool fits = scale > 1 ? size.area() * scale * scale <= LargestEnlargement
                                    : std::min(size.width, size.height) * scale >= SmallestSide;
        if (fits)
            scales.push_back(scale);
    }
    return scales;
}

} // namespace

std::optional<std::string> DecodeQr(const QImage& image)
{
    cv::Mat grey = ToGrey(image);
    if (std::min(grey.cols, grey.rows) < SmallestSide)
        return std::nullopt;
    cv::normalize(grey, grey, 0, 255, cv::NORM_MINMAX);

    for (const double scale : ScalesFor(grey.size())) {
        const cv::Mat scaled = Resized(grey, scale);
        for (const cv::Mat& upright : {scaled, cv::Mat(~scaled)}) {
            // A code may be cropped to its very edge.
            constexpr int border = 8;
            cv::Mat framed;
            cv::copyMakeBorder(upright, framed, border, border, border, border, cv::BORDER_CONSTANT, 255);
            if (auto text = ReadDarkOnLight(framed))
                return text;
        }
    }
    return std::nullopt;
}

QImage EncodeQr(const std::string& text, int side)
{
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setEccLevel(ErrorCorrection).setMargin(QuietZone);
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte > 127; }))
        writer.setEncoding(ZXing::CharacterSet::UTF8);

    ZXing::BitMatrix bits;
    try {
        bits = writer.encode(text, side, side);
    } catch (const std::invalid_argument&) {
        return {};
    }
    if (bits.width() != side)
        return {};

    QImage image(side, side, QImage::Format_RGBA8888);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, bits.get(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    return image;
}

} // namespace Skarn
