/*
 * Lays the cards out on A4 pages and returns the PDF file as bytes. All places are in card pixels,
 * 8 to the millimetre, and one scale set on the painter turns them into the units of the PDF
 * writer. Fronts and backs take their places from the same Cell function, mirrored for the backs,
 * so that they meet when the sheet is turned.
 */
#include "cards/PrintSheets.h"

#include "cards/CardFaces.h"

#include <QBuffer>
#include <QPdfWriter>

namespace Skarn {
namespace {

constexpr int Columns = 3;
constexpr int Rows = 3;
constexpr size_t CardsPerSheet = Columns * Rows;
constexpr double MillimetresPerInch = 25.4;
// The page is 1680 by 2376 card pixels, so its centre is (840, 1188). The grid of 1512 by 2112
// leaves 84 at the left and right and 132 at the top and bottom.
constexpr QPointF PageCentre = QPointF(210, 297) * CardPixelsPerMillimetre / 2;

QRectF Centred(QSizeF size)
{
    return {PageCentre - QPointF(size.width(), size.height()) / 2, size};
}

QRectF Grid()
{
    return Centred(QSizeF(CardSize.width() * Columns, CardSize.height() * Rows));
}

/// The sheet is turned over its long edge, so the backs run from right to left.
QRectF Cell(size_t index, bool isBack)
{
    // Card 13 is the fifth on the second sheet: column 13 % 3 = 1 and row 13 % 9 / 3 = 1. Card 0
    // has its front in column 0 and its back in column 2. The row stays the same on both sides.
    const int column = isBack ? Columns - 1 - int(index % Columns) : int(index % Columns);
    const int row = int(index % CardsPerSheet) / Columns;
    return {Grid().topLeft() + QPointF(column * CardSize.width(), row * CardSize.height()), CardSize};
}

void PaintCutMarks(QPainter& painter)
{
    // The marks run from 8 to 48 pixels outside the grid, so they touch no card and still fit the
    // side margin of 84.
    constexpr double gap = 1 * CardPixelsPerMillimetre;
    constexpr double reach = 6 * CardPixelsPerMillimetre;
    const QRectF grid = Grid();
    painter.setPen(QPen(Qt::black, 1.5));
    for (int column = 0; column <= Columns; ++column) {
        const double x = grid.left() + column * CardSize.width();
        painter.drawLine(QLineF(x, grid.top() - reach, x, grid.top() - gap));
        painter.drawLine(QLineF(x, grid.bottom() + gap, x, grid.bottom() + reach));
    }
    for (int row = 0; row <= Rows; ++row) {
        const double y = grid.top() + row * CardSize.height();
        painter.drawLine(QLineF(grid.left() - reach, y, grid.left() - gap, y));
        painter.drawLine(QLineF(grid.right() + gap, y, grid.right() + reach, y));
    }
}

/// The same content must give the same file. The new date is as long as the old, which keeps all offsets.
void FixCreationDate(std::string& pdf)
{
    const std::string key = "/CreationDate (D:";
    const std::string date = "20000101000000";
    if (const size_t start = pdf.find(key); start != std::string::npos)
        pdf.replace(start + key.size(), date.size(), date);
}

} // namespace

std::string MakePrintSheets(const std::vector<Card>& cards, const std::vector<QImage>& fronts, const QImage& flyer)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle("Skarn cards");
    // Empty margins put the painter's origin at the corner of the sheet, which PageCentre relies
    // on. The layout is set before the painter starts the first page.
    writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});

    QPainter painter(&writer);
    // At 1200 dots per inch this is 1200 / 25.4 / 8, about 5.9 dots for each card pixel.
    const double scale = writer.resolution() / MillimetresPerInch / CardPixelsPerMillimetre;
    painter.scale(scale, scale);
    const QImage blankBack = PaintBlankBack();
    for (size_t first = 0; first < cards.size(); first += CardsPerSheet) {
        const size_t end = std::min(cards.size(), first + CardsPerSheet);
        for (size_t i = first; i < end; ++i)
            painter.drawImage(Cell(i, false), fronts[i]);
        PaintCutMarks(painter);
        writer.newPage();

        for (size_t i = first; i < end; ++i) {
            painter.drawImage(Cell(i, true), blankBack);
            painter.save();
            // PaintCode works from the corner of a card, so the origin moves to the cell. The code
            // and lettering are drawn as shapes on the page, not as part of the picture of the
            // back.
            painter.translate(Cell(i, true).topLeft());
            PaintCode(painter, cards[i]);
            painter.restore();
        }
        PaintCutMarks(painter);
        // Each back ends with a new page, so the flyer has one to itself. Without cards it lands
        // on the first page.
        writer.newPage();
    }
    painter.drawImage(Centred(QSizeF(flyer.size()).scaled(Grid().size(), Qt::KeepAspectRatio)), flyer);
    // Finishes the PDF file; the buffer is not complete before this.
    painter.end();

    std::string pdf = buffer.data().toStdString();
    FixCreationDate(pdf);
    return pdf;
}

} // namespace Skarn
