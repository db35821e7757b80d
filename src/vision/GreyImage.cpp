/*
 * Brings pictures into the one form that the matching code works on, an 8-bit grey matrix, and
 * resizes or blurs such matrices. Results own their pixels and do not depend on the QImage they
 * came from.
 */
#include "vision/GreyImage.h"

#include <QPainter>
#include <opencv2/imgproc.hpp>

#include <mutex>

namespace Skarn {
namespace {

QImage OnWhite(const QImage& image)
{
    // Pixels under full transparency may hold any colour, so they are painted over white before
    // the brightness is taken.
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(paper.rect(), image);
    return paper;
}

cv::Mat View(const QImage& image, int type)
{
    // Borrows the pixels without copying: the image must outlive the matrix, and nobody may write
    // through it. The line length is passed since QImage pads its lines.
    return {image.height(), image.width(), type, const_cast<uchar*>(image.constBits()),
        static_cast<std::size_t>(image.bytesPerLine())};
}

} // namespace

cv::Mat ToGrey(const QImage& image)
{
    // Every picture enters here. The library's own thread pool would only compete with the game for the cores.
    static std::once_flag poolSwitchedOff;
    std::call_once(poolSwitchedOff, cv::setNumThreads, 0);

    if (image.isNull())
        return {};
    // The clone is needed because the view would dangle once the caller's image is gone.
    if (image.format() == QImage::Format_Grayscale8)
        return View(image, CV_8UC1).clone();

    const QImage opaque = image.hasAlphaChannel() ? OnWhite(image) : image.convertToFormat(QImage::Format_RGB32);
    cv::Mat grey;
    cv::cvtColor(View(opaque, CV_8UC4), grey, cv::COLOR_BGRA2GRAY);
    return grey;
}

cv::Mat Resized(const cv::Mat& image, cv::Size size)
{
    cv::Mat result;
    // The areas decide, not the sides: 100 by 100 to 50 by 300 grows from 10000 to 15000 pixels
    // and so uses cubic.
    cv::resize(image, result, size, 0, 0, size.area() < image.size().area() ? cv::INTER_AREA : cv::INTER_CUBIC);
    return result;
}

cv::Mat Resized(const cv::Mat& image, double factor)
{
    // A side never rounds down to 0, which cv::resize would reject: 20 pixels at 0.02 become 1.
    return Resized(image, {std::max(1, cvRound(image.cols * factor)), std::max(1, cvRound(image.rows * factor))});
}

cv::Mat Blurred(const cv::Mat& image, double sigma)
{
    cv::Mat result;
    cv::GaussianBlur(image, result, {}, sigma);
    return result;
}

} // namespace Skarn
