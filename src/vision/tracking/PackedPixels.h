#pragma once

#include <opencv2/core.hpp>

#include <cstdint>
#include <vector>

namespace Skarn {

/// A grey picture in about two thirds of its size, without loss: each pixel is kept as its difference from its left
/// neighbour, in runs of 16 that take only as many bits as their largest difference needs. A third the work of
/// deflate, which matters since a whole deck is packed while it is learnt.
class PackedPixels {
public:
    explicit PackedPixels(const cv::Mat& grey);

    cv::Size Size() const { return m_size; }
    std::size_t Bytes() const { return m_bytes.size(); }
    cv::Mat Unpacked() const;

private:
    cv::Size m_size;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace Skarn
