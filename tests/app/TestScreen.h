#pragma once

#include <QFile>
#include <QSize>
#include <QString>

#include <optional>
#include <string_view>

namespace varnel::test {

// The screen the window tests run on, in logical pixels: room for every window.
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

// The offscreen platform's description of one screen of `logical` size at the ratio: its
// pixels are the device's, which the toolkit divides by the scale factor.
inline QByteArray ScreenConfiguration(QSize logical, double ratio) {
    return QStringLiteral(R"({"screens":[{"name":"test","x":0,"y":0,"width":%1,"height":%2,)"
                          R"("logicalDpiX":96,"logicalDpiY":96}]})")
        .arg(qRound(logical.width() * ratio))
        .arg(qRound(logical.height() * ratio))
        .toUtf8();
}

inline bool WriteScreenConfiguration(const QString& path, QSize logical, double ratio) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(ScreenConfiguration(logical, ratio)) >= 0;
}

} // namespace varnel::test
