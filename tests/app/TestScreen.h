#pragma once

#include <QByteArray>
#include <QFile>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace varnel::test {

// The screen the window tests run on unless a run names another, in logical pixels: room for
// every window.
inline constexpr QSize roomyScreen(1920, 1200);

// The device pixel ratios the window tests run at, as the test run names them.
inline std::optional<double> SupportedRatio(std::string_view text) {
    if (text == "1")
        return 1.0;
    if (text == "1.5")
        return 1.5;
    if (text == "2")
        return 2.0;
    return std::nullopt;
}

// A screen size in device pixels as a run names it, "1366x768"; none for anything else.
inline std::optional<QSize> ScreenSize(std::string_view text) {
    const QStringList parts =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).split(QLatin1Char('x'));
    bool wide = false, high = false;
    const QSize size =
        parts.size() == 2 ? QSize(parts[0].toInt(&wide), parts[1].toInt(&high)) : QSize();
    if (!wide || !high || size.width() < 320 || size.height() < 200 || size.width() > 16384 ||
        size.height() > 16384)
        return std::nullopt;
    return size;
}

// The offscreen platform's description of screens side by side, their places and sizes in
// device pixels, which the toolkit divides by the scale factor; the first is the primary one.
inline QByteArray ScreenConfiguration(const std::vector<QRect>& screens) {
    QString list;
    for (std::size_t n = 0; n < screens.size(); ++n) {
        const QRect& s = screens[n];
        list += QStringLiteral(R"(%1{"name":"screen%2","x":%3,"y":%4,"width":%5,"height":%6,)"
                               R"("logicalDpiX":96,"logicalDpiY":96})")
                    .arg(n ? "," : "")
                    .arg(n)
                    .arg(s.x())
                    .arg(s.y())
                    .arg(s.width())
                    .arg(s.height());
    }
    return (QStringLiteral(R"({"screens":[)") + list + QStringLiteral("]}")).toUtf8();
}

// The screens of a run at a ratio: the one it names, in device pixels, with a roomy one to its
// right, to move windows onto; without a name, a roomy one alone.
inline std::vector<QRect> TestScreens(std::optional<QSize> named, double ratio) {
    const QSize roomy(qRound(roomyScreen.width() * ratio), qRound(roomyScreen.height() * ratio));
    if (!named)
        return {QRect(QPoint(0, 0), roomy)};
    return {QRect(QPoint(0, 0), *named), QRect(QPoint(named->width(), 0), roomy)};
}

inline bool WriteScreenConfiguration(const QString& path, const std::vector<QRect>& screens) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(ScreenConfiguration(screens)) >= 0;
}

} // namespace varnel::test
