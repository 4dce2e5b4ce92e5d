#include "Look.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <QRgba64>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <QtGlobal>

namespace fw {

namespace {

// One colour role of the light palette: its colour in the active and inactive groups, and
// in the disabled one. The toolkit works out some greys to finer steps than 8 bits, and its
// styles draw some edges from them, so those are given in 16 bits.
struct RoleColours {
    QPalette::ColorRole role;
    QRgba64 normal;
    QRgba64 disabled;
};

constexpr QRgba64 Rgb(quint8 red, quint8 green, quint8 blue, quint8 alpha = 255) {
    return QRgba64::fromRgba(red, green, blue, alpha);
}
constexpr QRgba64 Grey(quint8 level) { return Rgb(level, level, level); }
constexpr QRgba64 FineGrey(quint16 level) {
    return QRgba64::fromRgba64(level, level, level, 65535);
}

constexpr RoleColours lightColours[] = {
    {QPalette::WindowText, Grey(0), Grey(190)},
    {QPalette::Button, Grey(239), Grey(239)},
    {QPalette::Light, Grey(255), Grey(255)},
    {QPalette::Midlight, FineGrey(51972), FineGrey(51972)},
    {QPalette::Dark, FineGrey(40948), Grey(190)},
    {QPalette::Mid, FineGrey(47248), FineGrey(47248)},
    {QPalette::Text, Grey(0), Grey(190)},
    {QPalette::BrightText, Grey(255), Grey(255)},
    {QPalette::ButtonText, Grey(0), Grey(190)},
    {QPalette::Base, Grey(255), Grey(239)},
    {QPalette::Window, Grey(239), Grey(239)},
    {QPalette::Shadow, FineGrey(30331), FineGrey(45496)},
    {QPalette::Highlight, Rgb(48, 140, 198), Grey(145)},
    {QPalette::HighlightedText, Grey(255), Grey(255)},
    {QPalette::Link, Rgb(0, 0, 255), Rgb(0, 0, 255)},
    {QPalette::LinkVisited, Rgb(255, 0, 255), Rgb(255, 0, 255)},
    {QPalette::AlternateBase, Grey(247), Grey(247)},
    {QPalette::ToolTipBase, Rgb(255, 255, 220), Rgb(255, 255, 220)},
    {QPalette::ToolTipText, Grey(0), Grey(0)},
    {QPalette::PlaceholderText, Rgb(0, 0, 0, 128), Rgb(0, 0, 0, 128)},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    {QPalette::Accent, Rgb(48, 140, 198), Grey(145)},
#endif
};

} // namespace

QFont InterfaceFont() {
    QFont font = QApplication::font();
    font.setPixelSize(interfaceTextPixels);
    // Every property counts as chosen, so that the controls inherit all of them and none
    // falls back on a font the desktop gives their class.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QPalette LightPalette() {
    QPalette palette;
    for (const RoleColours& c : lightColours) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, c.role, QColor::fromRgba64(c.normal));
        palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba64(c.disabled));
    }
    return palette;
}

QStyle* ControlStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        if (style)
            style->setParent(qApp);
    }
    return style;
}

void ApplyContentLook(QWidget* content) {
    content->setFont(InterfaceFont());
    content->setPalette(LightPalette());
    content->setAutoFillBackground(true);
    content->setStyle(ControlStyle());
}

void ApplyScrollerLook(QAbstractScrollArea* scroller) {
    scroller->setPalette(LightPalette());
    for (QWidget* part :
         {static_cast<QWidget*>(scroller), static_cast<QWidget*>(scroller->horizontalScrollBar()),
          static_cast<QWidget*>(scroller->verticalScrollBar())})
        part->setStyle(ControlStyle());
}

} // namespace fw
