#pragma once

#include <QFont>
#include <QPalette>

class QAbstractScrollArea;
class QStyle;
class QWidget;

namespace fw {

// The windows' own look. Their layouts are fixed in pixels, with colours of their own, so
// what a desktop theme hands the toolkit (its interface font at its size, its widget style,
// its colour scheme) would cut texts, move frames and darken what the layout keeps light.
// A window's content takes the look below, whatever the desktop; the menu bar and the
// toolkit's dialogs keep the desktop's.

// The size, in logical pixels, that the layouts give the interface text: the size of the
// toolkit's own default font at 96 dpi.
inline constexpr int interfaceTextPixels = 12;

// The desktop's interface font, family and all, at interfaceTextPixels.
QFont InterfaceFont();

// The light palette: the colours the toolkit gives wherever no desktop theme speaks, every
// role of every colour group set.
QPalette LightPalette();

// The style that draws every control: Fusion, whichever style the application has. The
// application owns it.
QStyle* ControlStyle();

// Gives a window's content area the look: the interface font and the light palette, which
// every control inside inherits, its own background filled in that palette's colour, and the
// control style. A control's style is its own, not inherited: SetControlValues gives it.
void ApplyContentLook(QWidget* content);

// Gives the scroll area around a window's content the look: the light palette, and the
// control style for the area and its scroll bars.
void ApplyScrollerLook(QAbstractScrollArea* scroller);

} // namespace fw
