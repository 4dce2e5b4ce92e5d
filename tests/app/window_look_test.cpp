// What the user sees of the windows' white panels and texts, on grabs of the shown windows at
// the screen's device pixel ratio: the panels are filled white inside a black border and stand
// out from the window's grey, every control that shows a text shows all of it, in the font it
// is meant to have, also where the desktop's interface font is another, and what a desktop
// theme hands over besides its font family (its style, its colours) changes nothing.
#include "AppTestSupport.h"
#include "Pixels.h"

#include "app/Window2.h"
#include "framework/Controls.h"
#include "framework/Look.h"
#include "framework/Window.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace varnel::test {
namespace {

// The windows a case looks at.
enum class Shown { MainWindow, AboutWindow };

std::string NameOf(Shown which) {
    return which == Shown::MainWindow ? "main window" : "about window";
}

// The main window, with the about window opened over it where a case looks at that.
class WindowLookTest : public AboutWindowFixture {
protected:
    // The window, shown on screen; null, with a failure, where it does not open.
    fw::Window* Open(Shown which) {
        fw::Window* shown = window;
        if (which == Shown::AboutWindow)
            shown = ChooseAbout();
        if (!shown) {
            ADD_FAILURE() << "the window did not open";
            return nullptr;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        return shown;
    }
};

// A control's place in window coordinates.
QRect PlaceOf(const fw::Window* w, const QWidget* control) {
    return QRect(control->mapTo(w->Content(), QPoint(0, 0)), control->size());
}

// The pixels of one part of a picture that should all have one colour: how many were looked
// at, how many have another colour, and the first of those, by its logical place.
struct Sample {
    explicit Sample(const char* where) : part(where) {}

    const char* part;
    int pixels = 0;
    int off = 0;
    QPoint first;
    QRgb firstColour = 0;

    void Add(QPoint p, QRgb colour, QRgb wanted) {
        ++pixels;
        if ((colour & RGB_MASK) != (wanted & RGB_MASK) && off++ == 0) {
            first = p;
            firstColour = colour;
        }
    }
};

void ExpectAll(const Sample& s, const char* colourName) {
    EXPECT_GT(s.pixels, 0) << "no pixel looked at in " << s.part;
    EXPECT_EQ(s.off, 0) << s.off << " of " << s.pixels << " pixels in " << s.part << " are not "
                        << colourName << ", the first at " << Text(s.first) << " "
                        << Text(s.firstColour);
}

constexpr QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);

// Pixels this close to a border or another control may carry its edge.
constexpr int kClear = 2;
// The window's background is looked at in a band this wide around a panel.
constexpr int kAround = 4;

// A white panel with a black border one pixel thick, and the controls it holds.
struct PanelCase {
    const char* name;
    Shown window;
    std::vector<const char*> holds;
};

const PanelCase panelCases[] = {
    {"Rectangle1 (main window, around the canvas)", Shown::MainWindow, {"Canvas1"}},
    {"Rectangle1 (about window)", Shown::AboutWindow, {"StaticText1", "StaticText2"}},
};

TEST_F(WindowLookTest, PanelsAreWhiteInsideABlackBorderOnTheWindowsGrey) {
    for (const PanelCase& c : panelCases) {
        SCOPED_TRACE(c.name);
        fw::Window* w = Open(c.window);
        ASSERT_NE(w, nullptr);
        QWidget* panel = w->ControlByName("Rectangle1");
        ASSERT_NE(panel, nullptr);
        const QRect place = PlaceOf(w, panel);
        // The panel as it draws itself from its own corner, and the content area around it: on
        // a screen that scales by 1.5 a panel at an odd place starts within a device pixel.
        const Grab panelShown(panel), shown(w->Content());
        ASSERT_TRUE(shown.Rect().contains(place));
        // Every device pixel that shows the pixel at window coordinates (x, y) has the colour.
        const auto look = [](const Grab& grab, QPoint origin, Sample& sample, int x, int y,
                             QRgb wanted) {
            grab.ForEachDevicePixelOf(QPoint(x, y) - origin, [&](QPoint, QRgb colour) {
                sample.Add({x, y}, colour, wanted);
            });
        };

        // The border: every pixel of the outermost rows and columns.
        Sample border("the border");
        const QRect inside = place.adjusted(1, 1, -1, -1);
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (!inside.contains(x, y))
                    look(panelShown, place.topLeft(), border, x, y, black);
        ExpectAll(border, "black");

        // The fill: the margins between the border and what the panel holds, on all four
        // sides, and what lies between the held controls.
        std::vector<QRect> held;
        QRect heldBox;
        for (const char* name : c.holds) {
            QWidget* control = w->ControlByName(name);
            ASSERT_NE(control, nullptr) << name;
            held.push_back(PlaceOf(w, control).adjusted(-kClear, -kClear, kClear, kClear));
            heldBox |= PlaceOf(w, control);
        }
        std::array<Sample, 5> fill{Sample("the left margin"), Sample("the right margin"),
                                   Sample("the top margin"), Sample("the bottom margin"),
                                   Sample("between the held controls")};
        const QRect fillArea = inside.adjusted(kClear, kClear, -kClear, -kClear);
        for (int y = fillArea.top(); y <= fillArea.bottom(); ++y)
            for (int x = fillArea.left(); x <= fillArea.right(); ++x) {
                if (std::any_of(held.begin(), held.end(),
                                [x, y](const QRect& r) { return r.contains(x, y); }))
                    continue;
                const int part = x < heldBox.left()     ? 0
                                 : x > heldBox.right()  ? 1
                                 : y < heldBox.top()    ? 2
                                 : y > heldBox.bottom() ? 3
                                                        : 4;
                look(panelShown, place.topLeft(), fill[part], x, y, white);
            }
        for (int part = 0; part < 4; ++part)
            ExpectAll(fill[part], "white");
        if (fill[4].pixels > 0)
            ExpectAll(fill[4], "white");

        // Around the panel, away from other controls, the window's own grey, which is not
        // white: the panel's white is its own fill.
        const QRgb grey = w->Content()->palette().color(QPalette::Window).rgb();
        EXPECT_NE(grey & RGB_MASK, white & RGB_MASK) << "the window's background is white";
        std::vector<QRect> others;
        for (QWidget* control : w->Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != panel && control->isVisible())
                others.push_back(PlaceOf(w, control).adjusted(-kClear, -kClear, kClear, kClear));
        Sample around("the window's background around the panel");
        const QRect nearPanel = place.adjusted(-kClear, -kClear, kClear, kClear);
        const QRect band = nearPanel.adjusted(-kAround, -kAround, kAround, kAround) & shown.Rect();
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (!nearPanel.contains(x, y) &&
                    std::none_of(others.begin(), others.end(),
                                 [x, y](const QRect& r) { return r.contains(x, y); }))
                    look(shown, {}, around, x, y, grey);
        ExpectAll(around, "the window's grey");
    }
}

// Whether two colours are alike, every channel within an eighth of its range.
bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 32 && std::abs(qGreen(a) - qGreen(b)) <= 32 &&
           std::abs(qBlue(a) - qBlue(b)) <= 32;
}

// The fonts controls are meant to have: the interface font, or the one a label names.
enum class Face { Interface, Arial12, Arial12Underlined };

QFont FontOf(Face face) {
    if (face == Face::Interface) {
        // The desktop's interface font, whatever its size, at the size the layout is made for.
        QFont font = QApplication::font();
        font.setPixelSize(fw::interfaceTextPixels);
        return font;
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setUnderline(face == Face::Arial12Underlined);
    return font;
}

// The controls meant to show their text otherwise than in the interface font, in black.
struct MeantLook {
    Shown window;
    const char* name;
    Face face;
    QRgb colour;
};

const MeantLook otherLooks[] = {
    {Shown::AboutWindow, "StaticText1", Face::Arial12, black},
    {Shown::AboutWindow, "StaticText2", Face::Arial12Underlined, qRgb(0, 64, 128)},
};

// How a control of that window is meant to show its text.
MeantLook MeantLookOf(Shown window, const QWidget* control) {
    for (const MeantLook& look : otherLooks)
        if (look.window == window && control->objectName() == QLatin1String(look.name))
            return look;
    return {window, "", Face::Interface, black};
}

// One row of text that a control shows: the text, the part of the window where its ink must
// be (from where the control starts the row to the control's right edge, as high as the
// row), and whether the row starts at that part's left, as a left-aligned one does.
struct ShownRow {
    QString text;
    QRect area;
    bool fromLeft = true;
};

// The rows of text a label, check box, radio button, push button, group box title or text
// field shows, in the font it is meant to have; none for other controls.
std::vector<ShownRow> RowsShownBy(const fw::Window* w, QWidget* control, const QFont& font) {
    const QRect place = PlaceOf(w, control);
    // The part of the control from its column `left` on, and from its row `top` on, `height`
    // rows high.
    const auto from = [&place](int left, int top, int height) {
        return QRect(place.left() + left, place.top() + top, place.width() - left, height) & place;
    };
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const bool fromLeft = (label->alignment() & Qt::AlignLeft) != 0;
        const std::vector<LabelRow> rows = LabelRows(*label, font);
        if (rows.size() == 1) // whatever its height, within the label
            return {{rows.front().text, place, fromLeft}};
        std::vector<ShownRow> shown;
        for (const LabelRow& row : rows)
            shown.push_back({row.text, from(0, row.top, row.height), fromLeft});
        return shown;
    }
    if (auto* box = qobject_cast<QGroupBox*>(control)) {
        const auto option = StyleOptionOf<QStyleOptionGroupBox>(box);
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        return {{box->title(), from(title.left(), title.top(), title.height())}};
    }
    if (auto* button = qobject_cast<QPushButton*>(control))
        return {{button->text(), place, false}};
    // A field keeps a margin of its own inside its contents.
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        const auto option = StyleOptionOf<QStyleOptionFrame>(field);
        const QRect contents =
            field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        return {{field->text(), from(contents.left(), contents.top(), contents.height()), false}};
    }
    // Check boxes and radio buttons start their text beside the box or circle.
    QRect contents;
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        const auto option = StyleOptionOf<QStyleOptionButton>(check);
        contents = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        const auto option = StyleOptionOf<QStyleOptionButton>(radio);
        contents = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    } else {
        return {};
    }
    return {
        {static_cast<QAbstractButton*>(control)->text(), from(contents.left(), 0, place.height())}};
}

// A desktop's interface font, as its platform theme sets it on the application before any
// window exists; none where no theme speaks.
struct DesktopFont {
    const char* name;
    const char* family; // null: the toolkit's own
    int points;
    // A platform theme may give classes of control fonts of their own, here bold and italic.
    bool classFonts = false;
};

const DesktopFont desktopFonts[] = {
    {"NoDesktopFont", nullptr, 0},
    {"Cantarell11pt", "Cantarell", 11},    // GNOME's
    {"DejaVuSans10pt", "DejaVu Sans", 10}, // XFCE's "Sans 10"
    {"DejaVuSans14pt", "DejaVu Sans", 14}, // a user who wants larger text
    {"Inter11pt", "Inter", 11},            // what GNOME's newer interface font is made from
    {"DejaVuSans10ptBoldItalicControls", "DejaVu Sans", 10, true},
};

// The classes of control that show text.
constexpr const char* textControlClasses[] = {"QLabel",       "QPushButton", "QCheckBox",
                                              "QRadioButton", "QGroupBox",   "QLineEdit"};

// The window-look test with the desktop's font set first, and the application's own font
// back afterwards.
class DesktopFontLookTest : public WindowLookTest,
                            public ::testing::WithParamInterface<DesktopFont> {
protected:
    void SetUp() override {
        if (const char* family = GetParam().family) {
            ASSERT_TRUE(QFontDatabase::hasFamily(family))
                << family << " is not installed; scripts/deps.sh installs it";
            QApplication::setFont(QFont(family, GetParam().points));
            ASSERT_EQ(QFontInfo(QApplication::font()).family(), family);
            if (GetParam().classFonts) {
                QFont classFont(family, GetParam().points);
                classFont.setBold(true);
                classFont.setItalic(true);
                for (const char* className : textControlClasses)
                    QApplication::setFont(classFont, className);
            }
        }
        WindowLookTest::SetUp();
    }
    void TearDown() override {
        WindowLookTest::TearDown();
        QApplication::setFont(savedFont_); // the classes' fonts go with it
    }

private:
    QFont savedFont_ = QApplication::font();
};

// Every control of both windows that shows a text shows all of it in the font it is meant to
// have, in its colour: each row's ink is as wide and as tall as the whole text's ink in that
// font, within a device pixel, so a text wider than its control, cut at the control's edge,
// fails, and so does one in the desktop's size instead of the layout's; a left-aligned row's
// ink starts where the text's does; an underline shows as a run of ink under the whole text.
// A label's ink stays inside the label.
TEST_P(DesktopFontLookTest, ControlsShowAllOfTheirTextInTheirFont) {
    std::vector<std::string> otherLooksSeen; // of the controls in otherLooks, those looked at
    for (const Shown which : {Shown::MainWindow, Shown::AboutWindow}) {
        const std::string windowName = NameOf(which) + " ";
        fw::Window* w = Open(which);
        ASSERT_NE(w, nullptr);
        const Grab picture(w->Content());
        for (QWidget* control : w->Content()->findChildren<QWidget*>()) {
            const std::string name = control->objectName().toStdString();
            SCOPED_TRACE(windowName + name);
            const MeantLook look = MeantLookOf(which, control);
            if (*look.name)
                otherLooksSeen.push_back(windowName + name);
            const QFont font = FontOf(look.face);
            const std::vector<ShownRow> rows = RowsShownBy(w, control, font);
            if (rows.empty())
                continue;
            if (!control->isVisible()) {
                ADD_FAILURE() << "the control is hidden";
                continue;
            }

            if (qobject_cast<QLabel*>(control)) {
                const QRect place = picture.DevicePixelsOf(PlaceOf(w, control));
                const QRect around =
                    TextInkIn(picture.Device(), place.adjusted(-3, -3, 3, 3), look.colour).box;
                EXPECT_TRUE(around.isEmpty() || place.contains(around))
                    << "ink at device pixels " << Text(around) << ", outside the label at "
                    << Text(place);
            }
            for (const ShownRow& row : rows) {
                if (row.text.trimmed().isEmpty())
                    continue;
                SCOPED_TRACE("\"" + row.text.toStdString() + "\"");
                if (row.area.isEmpty()) {
                    ADD_FAILURE() << "the row lies below the control's bottom: it is cut off";
                    continue;
                }
                const TextInk whole = WholeInkOf(row.text, font, control);
                ASSERT_FALSE(whole.box.isEmpty());
                const QRect area = picture.DevicePixelsOf(row.area);
                const TextInk shown = TextInkIn(picture.Device(), area, look.colour);
                if (shown.box.isEmpty()) {
                    ADD_FAILURE() << "no ink of the text's colour in " << Text(row.area);
                    continue;
                }
                EXPECT_TRUE(Near(shown.darkest, look.colour))
                    << "darkest ink " << Text(shown.darkest) << ", text colour "
                    << Text(look.colour);
                EXPECT_NEAR(shown.box.width(), whole.box.width(), 1)
                    << "ink at device pixels " << Text(shown.box) << ", " << shown.box.width()
                    << " px wide; the whole text's ink is " << whole.box.width() << " px wide"
                    << (shown.box.width() < whole.box.width() ? ": the text is cut" : "");
                // Whatever font it has, the control shows all of its text.
                const TextInk wholeInOwnFont = WholeInkOf(row.text, control->font(), control);
                EXPECT_GE(shown.box.width(), wholeInOwnFont.box.width() - 1)
                    << "ink " << shown.box.width() << " px wide; in the control's own font, "
                    << control->font().toString().toStdString() << ", the whole text's ink is "
                    << wholeInOwnFont.box.width() << " px wide: the text is cut";
                EXPECT_NEAR(shown.box.height(), whole.box.height(), 1)
                    << "ink at device pixels " << Text(shown.box) << ", " << shown.box.height()
                    << " px tall; the whole text's ink is " << whole.box.height() << " px tall";
                if (row.fromLeft) {
                    EXPECT_NEAR(shown.box.left() - area.left(), whole.box.left(), 1)
                        << "ink at device pixels " << Text(shown.box) << " in " << Text(area);
                }
                EXPECT_NEAR(shown.longestRun, whole.longestRun, 2)
                    << "the longest run of ink in one row; an underline runs under the whole "
                       "text";
            }
        }
    }
    for (const MeantLook& look : otherLooks) {
        const std::string name = NameOf(look.window) + " " + look.name;
        EXPECT_NE(std::find(otherLooksSeen.begin(), otherLooksSeen.end(), name),
                  otherLooksSeen.end())
            << name << " was not looked at";
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, DesktopFontLookTest, ::testing::ValuesIn(desktopFonts),
                         [](const auto& info) { return std::string(info.param.name); });

// The windows' light palette sets every colour of every group, none left to the desktop's
// scheme, and is, to the last of its 16 bits a channel, the one the toolkit gives where no
// desktop theme speaks, as in this test run: there the windows look as they always have. The
// styles draw some edges from greys finer than 8 bits.
TEST(LightPalette, IsTheToolkitsOwnWhereNoThemeSpeaks) {
    const QPalette own = fw::LightPalette(), toolkits = QApplication::palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            EXPECT_TRUE(own.isBrushSet(group, QPalette::ColorRole(role)))
                << "group " << group << ", role " << role
                << " is left to the desktop's colour scheme";
            const QRgba64 a = own.color(group, QPalette::ColorRole(role)).rgba64();
            const QRgba64 b = toolkits.color(group, QPalette::ColorRole(role)).rgba64();
            EXPECT_EQ(quint64(a), quint64(b))
                << "group " << group << ", role " << role << ": " << a.red() << " " << a.green()
                << " " << a.blue() << " " << a.alpha() << " here, the toolkit's " << b.red() << " "
                << b.green() << " " << b.blue() << " " << b.alpha();
        }
}

// A dark colour scheme as a desktop theme hands it over: dark grounds, light texts.
QPalette DarkScheme() {
    QPalette palette(QColor(60, 60, 60), QColor(35, 35, 35));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        palette.setColor(role, QColor(235, 235, 235));
    palette.setColor(QPalette::Base, QColor(25, 25, 25));
    palette.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    return palette;
}

// What a desktop theme hands over besides its font, set on the application as the theme sets
// it, before any window exists: another widget style, built into the toolkit, and a dark
// colour scheme. The application's own come back when it goes.
class DesktopTheme {
public:
    DesktopTheme() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        QApplication::setPalette(DarkScheme());
    }
    ~DesktopTheme() {
        QApplication::setStyle(QStyleFactory::create(savedStyle_));
        QApplication::setPalette(savedPalette_);
    }
    DesktopTheme(const DesktopTheme&) = delete;
    DesktopTheme& operator=(const DesktopTheme&) = delete;

private:
    QString savedStyle_ = QApplication::style()->name();
    QPalette savedPalette_ = QApplication::palette();
};

// What both windows show over their content areas, the main window's and the about
// window's, each grabbed from its window, so that the window's own background shows where
// the content lets it through.
std::array<std::optional<Grab>, 2> GrabBoth(Window1* main) {
    std::array<std::optional<Grab>, 2> grabs;
    const auto grab = [](fw::Window* w) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return Grab(w, QRect(w->Content()->mapTo(w, QPoint(0, 0)), w->Content()->size()));
    };
    grabs[0].emplace(grab(main));
    EXPECT_TRUE(main->RunMenuHandler("aboutItem"));
    if (fw::Window* about = fw::Window::ImplicitWindow(Window2::className))
        grabs[1].emplace(grab(about));
    else
        ADD_FAILURE() << "the about window did not open";
    return grabs;
}

// The window-look test with a desktop theme's style and colours set first.
class ThemedLookTest : public WindowLookTest {
protected:
    void SetUp() override {
        theme.emplace();
        ASSERT_EQ(QApplication::style()->name().toLower(), "windows");
        ASSERT_EQ(QApplication::palette().color(QPalette::Window), QColor(35, 35, 35));
        WindowLookTest::SetUp();
    }
    void TearDown() override {
        WindowLookTest::TearDown();
        theme.reset();
    }

    std::optional<DesktopTheme> theme;
};

// The windows' look is the program's: their places and colours are the table's, the
// tick-slider style is made for Fusion, the canvas is white. Under another style and a dark
// scheme both windows show, pixel for pixel, what they show where no theme speaks. The themed
// windows come first, as in a program that starts under the theme.
TEST_F(ThemedLookTest, ADesktopsStyleAndColoursChangeNothingInTheWindows) {
    const auto themed = GrabBoth(window);
    // Fusion draws every control, the tick sliders through a look of their own made over it.
    for (const char* className : {Window1::className, Window2::className}) {
        fw::Window* w = fw::Window::ImplicitWindow(className);
        ASSERT_NE(w, nullptr) << className;
        for (QWidget* control : w->Content()->findChildren<QWidget*>()) {
            const QStyle* style = control->style();
            while (auto* proxy = qobject_cast<const QProxyStyle*>(style))
                style = proxy->baseStyle();
            EXPECT_EQ(style->name().toLower().toStdString(), "fusion")
                << className << " " << control->objectName().toStdString();
        }
    }
    CloseAllWindows();
    theme.reset();
    Reopen();
    const auto plain = GrabBoth(window);
    for (const Shown which : {Shown::MainWindow, Shown::AboutWindow}) {
        SCOPED_TRACE(NameOf(which));
        const auto i = static_cast<std::size_t>(which);
        ASSERT_TRUE(plain[i] && themed[i]);
        const QImage& a = plain[i]->Device();
        const QImage& b = themed[i]->Device();
        ASSERT_EQ(a.size(), b.size());
        // The controls where they differ, by the name of the innermost one at the place.
        const fw::Window* w = fw::Window::ImplicitWindow(
            which == Shown::MainWindow ? Window1::className : Window2::className);
        ASSERT_NE(w, nullptr);
        std::set<std::string> where;
        int differing = 0;
        QPoint first;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y))
                    continue;
                if (differing++ == 0)
                    first = {x, y};
                const QWidget* at = w->Content()->childAt(plain[i]->LogicalPixelOf({x, y}));
                where.insert(at ? at->objectName().toStdString() : "the background");
            }
        std::string places;
        for (const std::string& place : where)
            places += (places.empty() ? "" : ", ") + place;
        EXPECT_EQ(differing, 0) << differing
                                << " device pixels unlike those where no theme speaks, in "
                                << places << "; the first at " << Text(first)
                                << " (window coordinates " << Text(plain[i]->LogicalPixelOf(first))
                                << "): " << Text(a.pixel(first)) << " there, "
                                << Text(b.pixel(first)) << " under the theme";
    }
}

} // namespace
} // namespace varnel::test
