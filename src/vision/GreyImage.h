#pragma once

#include <QImage>
#include <opencv2/core.hpp>

namespace Skarn {

/// The brightness of a picture, 8 bits a pixel, as if it were printed on white paper.
cv::Mat ToGrey(const QImage& image);

/// Resizes with the filter that suits the direction: averaging down, cubic up.
cv::Mat Resized(const cv::Mat& image, cv::Size size);
cv::Mat Resized(const cv::Mat& image, double factor);
cv::Mat Blurred(const cv::Mat& image, double sigma);

} // namespace Skarn
