#pragma once

// What the user sees, read off grabs of the shown controls: the device pixels of a grab found
// by logical coordinates at the control's device pixel ratio, and where a text has ink.

#include "AppTestSupport.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnel::test {

// A grab of a control as shown, in device pixels, read by the control's own coordinates: a
// logical pixel stands for the device pixels whose centres lie in it, one at a ratio of 1,
// two by two at 2, one or two each way at 1.5. A centre on the line between two logical
// pixels belongs to the one before, as where the toolkit scales a picture up.
class Grab {
public:
    explicit Grab(QWidget* control) : Grab(control, control->rect()) {}
    // What the widget shows over a rectangle of its own, such as a window over its content
    // area, its own background included.
    Grab(QWidget* widget, const QRect& area)
        : image_(widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32)),
          ratio_(image_.devicePixelRatio()), logical_(QPoint(0, 0), area.size()) {}

    const QImage& Device() const { return image_; }
    double Ratio() const { return ratio_; }
    // The grabbed rectangle, counted from its top-left corner.
    QRect Rect() const { return logical_; }

    // The device pixels that show a rectangle of logical pixels, within the grab.
    QRect DevicePixelsOf(const QRect& logical) const {
        const int left = First(logical.left()), top = First(logical.top());
        return QRect(QPoint(left, top),
                     QPoint(First(logical.right() + 1) - 1, First(logical.bottom() + 1) - 1)) &
               image_.rect();
    }
    // The logical pixel that a device pixel shows.
    QPoint LogicalPixelOf(QPoint device) const {
        return QPoint(static_cast<int>(std::ceil((device.x() + 0.5) / ratio_)) - 1,
                      static_cast<int>(std::ceil((device.y() + 0.5) / ratio_)) - 1);
    }

    // Calls f(device point, colour) for every device pixel that shows the logical pixel.
    template <class F> void ForEachDevicePixelOf(QPoint logical, F&& f) const {
        const QRect d = DevicePixelsOf(QRect(logical, QSize(1, 1)));
        for (int y = d.top(); y <= d.bottom(); ++y)
            for (int x = d.left(); x <= d.right(); ++x)
                f(QPoint(x, y), image_.pixel(x, y));
    }

private:
    // The first device pixel whose centre lies beyond a logical coordinate.
    int First(int logical) const {
        return static_cast<int>(std::floor(logical * ratio_ - 0.5)) + 1;
    }

    QImage image_;
    double ratio_ = 1;
    QRect logical_;
};

// Where a text has ink in an area of a picture: the pixels that carry at least half of the
// text's colour over the area's background, its lightest pixel. The box around them, the
// darkest of them, and the longest run of them unbroken in one row, such as an underline.
struct TextInk {
    QRect box;
    QRgb darkest = qRgb(255, 255, 255);
    int longestRun = 0;
};

inline TextInk TextInkIn(const QImage& picture, const QRect& area, QRgb colour) {
    const QRect r = area & picture.rect();
    int background = qGray(colour);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            background = std::max(background, qGray(picture.pixel(x, y)));
    TextInk ink;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        int run = 0;
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (2 * qGray(pixel) > background + qGray(colour)) {
                run = 0;
                continue;
            }
            ink.box |= QRect(x, y, 1, 1);
            if (qGray(pixel) < qGray(ink.darkest))
                ink.darkest = pixel;
            ink.longestRun = std::max(ink.longestRun, ++run);
        }
    }
    return ink;
}

// The ink of a text drawn alone in a font, black on white, at the control's resolution and
// device pixel ratio, in device pixels: the whole of it, with the box's left counted from
// where the text starts, its top from the baseline.
inline TextInk WholeInkOf(const QString& text, const QFont& font, const QWidget* control) {
    const QFontMetrics metrics(font, control);
    const double ratio = control->devicePixelRatioF();
    // An even margin starts the text on a whole device pixel at the ratios of 1.5 and 2 too.
    const int margin = 2 * metrics.height();
    QImage image(qRound((metrics.horizontalAdvance(text) + 2 * margin) * ratio),
                 qRound(3 * margin * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(qRound(control->logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(control->logicalDpiY() / 0.0254));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor(Qt::black));
        painter.drawText(QPoint(margin, 2 * margin), text);
    }
    TextInk ink = TextInkIn(image, image.rect(), qRgb(0, 0, 0));
    ink.box.translate(-qRound(margin * ratio), -qRound(2 * margin * ratio));
    return ink;
}

// A row of a label's text, and where the label puts it: its top and height in the label.
struct LabelRow {
    QString text;
    int top = 0;
    int height = 0;
};

// The rows of a label's text as the label lays out plain text in that font: its lines, each
// wrapped at words where the label's width ends if the label wraps, each on a whole pixel the
// font's leading below the one before, and all of them at the label's top, middle or bottom.
inline std::vector<LabelRow> LabelRows(const QLabel& label, const QFont& font) {
    QString text = label.text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font, &label);
    QTextOption option;
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font, &label).leading();
    std::vector<LabelRow> rows;
    qreal y = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.wordWrap() ? label.width() : 1 << 20);
        y = std::ceil(y + leading);
        const qreal height = line.ascent() + line.descent();
        rows.push_back({text.mid(line.textStart(), line.textLength()), static_cast<int>(y),
                        static_cast<int>(std::ceil(height))});
        y += height;
    }
    layout.endLayout();
    const Qt::Alignment vertical = label.alignment() & Qt::AlignVertical_Mask;
    const int offset = vertical == Qt::AlignVCenter  ? qRound((label.height() - y) / 2)
                       : vertical == Qt::AlignBottom ? qRound(label.height() - y)
                                                     : 0;
    for (LabelRow& row : rows)
        row.top += offset;
    return rows;
}

} // namespace varnel::test
