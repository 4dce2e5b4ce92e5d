// The main window on the screen it opens on: where the screen has room, the window at its full
// size with every control where the layout puts it; where the screen is smaller than the
// window, a window that fits the screen's available area, its content scrolling inside it, so
// that every control can be brought into view and the canvas reads the pointer where it is;
// and on a move to another screen, a window fitted to that one.
#include "AppTestSupport.h"

#include "app/MenuBar1.h"
#include "app/Startup.h"
#include "diagram/State.h"
#include "framework/Application.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace varnel::test {
namespace {

constexpr QSize contentSize(894, 781);

// The screen's available area, and the window's frame on it, in logical pixels.
QRect AvailableArea(const QWidget* w) { return w->screen()->availableGeometry(); }

bool HasRoomFor(const QScreen* screen, const QWidget* w) {
    return screen->availableGeometry().width() >= w->sizeHint().width() &&
           screen->availableGeometry().height() >= w->sizeHint().height();
}

// The controls of the window, every named widget inside its content area.
std::vector<QWidget*> ControlsOf(const Window1* w) {
    std::vector<QWidget*> controls;
    for (QWidget* c : w->Content()->findChildren<QWidget*>())
        if (!c->objectName().isEmpty())
            controls.push_back(c);
    return controls;
}

// The part of a control that the scroll area shows, in the viewport's coordinates.
QRect ShownPart(const Window1* w, const QWidget* control) {
    const QWidget* viewport = w->Scroller()->viewport();
    return viewport->rect() & QRect(control->mapTo(viewport, QPoint(0, 0)), control->size());
}

// The main window of the real program, with its menu bar, on the screen.
class ScreenFitTest : public ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    int MenuBarHeight() const { return window->ShownMenuBar()->height(); }
};

class RoomyScreenTest : public ScreenFitTest {
protected:
    void SetUp() override {
        ScreenFitTest::SetUp();
        if (!HasRoomFor(window->screen(), window))
            GTEST_SKIP() << "this run's screen is smaller than the window";
    }
};

// Where the screen has room, the window is its menu bar and its whole content, without a
// scroll bar, the content at the window's left, right under the menu bar.
TEST_F(RoomyScreenTest, WindowKeepsItsFullSizeWithoutScrollBars) {
    EXPECT_EQ(window->size(), contentSize + QSize(0, MenuBarHeight()));
    EXPECT_EQ(window->Scroller()->viewport()->size(), contentSize);
    EXPECT_EQ(window->Content()->mapTo(window, QPoint(0, 0)), QPoint(0, MenuBarHeight()));
    EXPECT_FALSE(window->Scroller()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window->Scroller()->verticalScrollBar()->isVisible());
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window can be resized";
}

// A user may put the window partly off the screen: it stays where it is put, as large as it
// was.
TEST_F(RoomyScreenTest, AMovedWindowStaysWhereItIsPut) {
    const QSize size = window->size();
    const QRect area = AvailableArea(window);
    for (const QPoint to :
         {area.bottomRight() - QPoint(400, 300), area.topRight() + QPoint(-300, 40)}) {
        SCOPED_TRACE("moved to " + Text(to));
        window->move(to);
        QTest::qWait(50); // the reports of the move, and a fit it may ask for
        EXPECT_EQ(window->frameGeometry().topLeft(), to);
        EXPECT_EQ(window->size(), size);
    }
}

// A desktop that changes its interface font while the program runs gives the menu bar
// another height: the window takes the new full size, and its content still shows whole.
TEST_F(RoomyScreenTest, AMenuBarGrownByANewFontGrowsTheWindow) {
    const QFont saved = QApplication::font();
    const int before = MenuBarHeight();
    QFont larger = saved;
    larger.setPixelSize(2 * QFontInfo(saved).pixelSize());
    QApplication::setFont(larger);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return MenuBarHeight() > before &&
                   window->size() == contentSize + QSize(0, MenuBarHeight()) &&
                   window->Scroller()->viewport()->size() == contentSize;
        },
        2000))
        << "menu bar " << before << " px high, now " << MenuBarHeight() << "; the window "
        << Text(QRect(QPoint(0, 0), window->size())) << ", showing "
        << Text(QRect(QPoint(0, 0), window->Scroller()->viewport()->size())) << " of its content";
    QApplication::setFont(saved);
}

// The runs on screens smaller than the window: 1366 x 768, 1024 x 768, 1920 x 1080 at a scale
// of 1.5 (1280 x 720), 905 x 700 (too narrow for the window and a vertical scroll bar) and
// 800 x 600.
class SmallScreenTest : public ScreenFitTest {
protected:
    void SetUp() override {
        ScreenFitTest::SetUp();
        if (HasRoomFor(window->screen(), window))
            GTEST_SKIP() << "this run's screen has room for the window";
    }

    // Scrolls the content by the scroll bars.
    void ScrollTo(int horizontal, int vertical) {
        window->Scroller()->horizontalScrollBar()->setValue(horizontal);
        window->Scroller()->verticalScrollBar()->setValue(vertical);
    }

    // Empties the read-out fields, so that only a paint after it fills them.
    void ClearReadOuts() {
        for (QLineEdit* field : ReadOutFields(*window))
            field->clear();
    }
    // The read-outs of the event held now, as the canvas's paint writes them.
    std::array<QString, 8> ShownReadOuts() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ReadOutTexts(*window)[0].isEmpty(); }, 2000))
            << "no paint wrote the read-outs";
        return ReadOutTexts(*window);
    }
};

// The window fits the screen's available area, frame and all, and cannot be resized; what it
// cannot show scrolls. A scroll bar shows only where the content does not fit its way, and a
// bar one way takes room the other way only where there is none to spare; where the window
// scrolls one way, it is as large that way as the area lets it be.
TEST_F(SmallScreenTest, WindowFitsTheAvailableAreaAndScrolls) {
    const QRect area = AvailableArea(window);
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << "the frame " << Text(window->frameGeometry()) << " on the available area " << Text(area);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window can be resized";
    EXPECT_EQ(window->Content()->size(), contentSize) << "the layout keeps its size";

    const QScrollArea* scroller = window->Scroller();
    const QScrollBar* across = scroller->horizontalScrollBar();
    const QScrollBar* down = scroller->verticalScrollBar();
    const QSize shown = scroller->viewport()->size();
    EXPECT_EQ(across->isVisible(), shown.width() < contentSize.width())
        << "showing " << shown.width() << " of " << contentSize.width() << " px across";
    EXPECT_EQ(down->isVisible(), shown.height() < contentSize.height())
        << "showing " << shown.height() << " of " << contentSize.height() << " px down";
    EXPECT_TRUE(down->isVisible()) << "every screen here is too low for the window";

    const QSize room = area.size().shrunkBy(window->windowHandle()->frameMargins());
    const QSize full = window->sizeHint();
    const int barWidth = down->isVisible() ? down->width() : 0;
    const int barHeight = across->isVisible() ? across->height() : 0;
    if (room.width() >= full.width() + barWidth) {
        EXPECT_FALSE(across->isVisible()) << "room for " << room.width() << " px across";
    } else {
        EXPECT_EQ(window->width(), room.width());
    }
    if (room.height() >= full.height() + barHeight) {
        EXPECT_FALSE(down->isVisible()) << "room for " << room.height() << " px down";
    } else {
        EXPECT_EQ(window->height(), room.height());
    }
}

// Each control can be scrolled into view, whole where the scroll area is as large as the
// control, else filling the scroll area that way; then it is on the screen.
TEST_F(SmallScreenTest, EveryControlCanBeScrolledIntoView) {
    const std::vector<QWidget*> controls = ControlsOf(window);
    EXPECT_EQ(controls.size(), 52u);
    const QRect screen = window->screen()->geometry();
    const QSize viewport = window->Scroller()->viewport()->size();
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        window->Scroller()->ensureWidgetVisible(control, 0, 0);
        const QRect part = ShownPart(window, control);
        EXPECT_EQ(part.width(), std::min(control->width(), viewport.width()))
            << "shown " << Text(part) << " of " << control->width() << " x " << control->height();
        EXPECT_EQ(part.height(), std::min(control->height(), viewport.height()))
            << "shown " << Text(part) << " of " << control->width() << " x " << control->height();
        const QRect onScreen(window->Scroller()->viewport()->mapToGlobal(part.topLeft()),
                             part.size());
        EXPECT_TRUE(screen.contains(onScreen))
            << "at " << Text(onScreen) << " on the screen " << Text(screen);
    }
}

// A press where the canvas shows on the screen marks the event under the pointer, however far
// the content is scrolled: the window finds the canvas under the pointer and the canvas reads
// the pointer in its own coordinates. Its read-outs are those of the same event pressed on the
// canvas directly, which no scrolling touches. The pointer stands on a whole device pixel, as
// a real one does: at a ratio of 1.5, on every other logical pixel.
TEST_F(SmallScreenTest, HeldEventReadsTheSameAfterScrolling) {
    struct Row {
        const char* name;
        QPoint onCanvas;
    };
    const Row rows[] = {
        {"near the canvas's top left", {40, 30}},
        {"in the middle, off the origin", {420, 180}},
        {"near the canvas's bottom right", {600, 520}},
    };
    fw::Canvas* canvas = window->Canvas1();
    const QScrollBar* across = window->Scroller()->horizontalScrollBar();
    const QScrollBar* down = window->Scroller()->verticalScrollBar();
    const double ratio = window->devicePixelRatioF();
    const auto onDevicePixel = [ratio](int logical) {
        while (logical * ratio != std::floor(logical * ratio))
            ++logical;
        return logical;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const QPoint scrolled : {QPoint(0, 0), QPoint(across->maximum(), down->maximum()),
                                      QPoint(across->maximum() / 2, down->maximum() / 2)}) {
            SCOPED_TRACE("scrolled by " + Text(scrolled));
            ScrollTo(scrolled.x(), scrolled.y());
            const QPoint inContent = canvas->mapTo(window->Content(), row.onCanvas);
            window->Scroller()->ensureVisible(inContent.x(), inContent.y(), 4, 4);
            const QPoint near = canvas->mapTo(window, row.onCanvas);
            const QPoint inWindow(onDevicePixel(near.x()), onDevicePixel(near.y()));
            ASSERT_TRUE(QRect(QPoint(0, 0), window->size()).contains(inWindow));
            const QPoint onCanvas = canvas->mapFrom(window, inWindow);

            ClearReadOuts();
            QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, inWindow);
            EXPECT_TRUE(eventMarked);
            const QPoint marked(eventX, eventY);
            const auto shown = ShownReadOuts();
            QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, inWindow);
            EXPECT_FALSE(eventMarked);
            // Where a logical pixel is one and a half device pixels, the toolkit may round
            // the pointer's place to the logical pixel before.
            const int slack = ratio == std::floor(ratio) ? 0 : 1;
            EXPECT_LE(std::abs(marked.x() - onCanvas.x()), slack) << "marked at " << Text(marked);
            EXPECT_LE(std::abs(marked.y() - onCanvas.y()), slack) << "marked at " << Text(marked);

            ClearReadOuts();
            QTest::mousePress(canvas, Qt::LeftButton, {}, marked);
            EXPECT_EQ(shown, ShownReadOuts());
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, marked);
        }
    }
}

// Moved to a screen with room, the window takes its full size; moved back, it fits the small
// screen again.
TEST_F(SmallScreenTest, MovingToAnotherScreenFitsTheWindowToIt) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "the small screen and a roomy one beside it";
    QScreen* small = window->screen();
    QScreen* roomy = screens[0] == small ? screens[1] : screens[0];
    ASSERT_TRUE(HasRoomFor(roomy, window));

    // The window system reports the move, and the new size, after the fact; the scroll area
    // lays itself out after that.
    window->move(roomy->availableGeometry().topLeft());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() == roomy; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return window->size() == window->sizeHint() &&
                   window->Scroller()->viewport()->size() == contentSize;
        },
        2000))
        << "the window is " << Text(QRect(QPoint(0, 0), window->size())) << ", showing "
        << Text(QRect(QPoint(0, 0), window->Scroller()->viewport()->size()))
        << " of its content, on a screen with room for all of it";
    EXPECT_TRUE(roomy->availableGeometry().contains(window->frameGeometry()));

    window->move(small->availableGeometry().topLeft());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() == small; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return small->availableGeometry().contains(window->frameGeometry()) &&
                   window->Scroller()->verticalScrollBar()->isVisible();
        },
        2000))
        << "the frame " << Text(window->frameGeometry()) << " on the available area "
        << Text(small->availableGeometry());
}

} // namespace
} // namespace varnel::test
