#include "TestScreen.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

// What a user's shell may hand the toolkit that changes how big windows and text come out, which
// way they run, or which style and theme draw them: the window tests read grabs in the pixels
// they expect and measure text in the fonts they expect, so none of it reaches them. The
// screen's scale is the test run's own choice (TestScreen.h).
constexpr const char* userLookSettings[] = {
    "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS",
    "QT_FONT_DPI",
    "QT_ENABLE_HIGHDPI_SCALING",
    "QT_SCALE_FACTOR_ROUNDING_POLICY",
    "QT_USE_PHYSICAL_DPI",
    "QT_DPI_ADJUSTMENT_POLICY",
    "QT_WIDGETS_HIGHDPI_DOWNSCALE",
    "QT_SUBPIXEL_AA_TYPE",
    "QT_QPA_PLATFORMTHEME",
    "QT_STYLE_OVERRIDE",
    "QT_LAYOUT_DIRECTION",
};

// Set to the home folder of the tests' own: processes the tests start (death tests, the real
// program) find their environment made already.
constexpr const char* ownHomeVariable = "VARNEL_TEST_HOME";

[[noreturn]] void Stop(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::exit(1);
}

// What the run asks of the screens: --device-pixel-ratio=R (1, 1.5 or 2; 1 without) and
// --screen=WxH, a primary screen of that many device pixels with a roomy one beside it
// (without it, a roomy one alone). Both are taken out of the arguments.
struct RunScreens {
    double ratio = 1;
    std::optional<QSize> screen;
};

RunScreens RequestedScreens(int& argc, char** argv) {
    constexpr std::string_view ratioOption = "--device-pixel-ratio=", screenOption = "--screen=";
    RunScreens asked;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.substr(0, ratioOption.size()) == ratioOption) {
            const auto ratio = varnel::test::SupportedRatio(arg.substr(ratioOption.size()));
            if (!ratio)
                Stop("the window tests run at a device pixel ratio of 1, 1.5 or 2, not " +
                     std::string(arg.substr(ratioOption.size())));
            asked.ratio = *ratio;
        } else if (arg.substr(0, screenOption.size()) == screenOption) {
            asked.screen = varnel::test::ScreenSize(arg.substr(screenOption.size()));
            if (!asked.screen)
                Stop("a screen is named by its size in device pixels, such as 1366x768, not " +
                     std::string(arg.substr(screenOption.size())));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return asked;
}

// Gives the tests an environment of their own: the offscreen platform, whatever the shell
// names (a desktop's platform would bring its own scaling, fonts and theme), on screens of
// the tests' own at the ratio asked for, none of the settings above, and an empty home folder,
// so that no per-user configuration (fontconfig's hinting and colour fringes, for one) is
// read. The machine's own fonts and font configuration stay. Font caches stay where the user
// has them, so that fonts are not scanned afresh. Returns the folder, which lives as long as
// the tests run; null where a parent process made the environment already.
std::unique_ptr<QTemporaryDir> OwnEnvironment(const RunScreens& asked) {
    if (qEnvironmentVariableIsSet(ownHomeVariable))
        return nullptr;
    for (const char* name : userLookSettings)
        qunsetenv(name);
    auto home = std::make_unique<QTemporaryDir>();
    if (!home->isValid())
        Stop("no temporary folder for the tests' home: " + home->errorString().toStdString());
    if (qEnvironmentVariableIsEmpty("XDG_CACHE_HOME"))
        qputenv("XDG_CACHE_HOME", QFile::encodeName(QDir::homePath()) + "/.cache");
    const QByteArray path = QFile::encodeName(home->path());
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", ownHomeVariable})
        qputenv(name, path);

    const QString screenFile = home->filePath("screen.json");
    if (!varnel::test::WriteScreenConfiguration(
            screenFile, varnel::test::TestScreens(asked.screen, asked.ratio)))
        Stop("cannot write the test screens' configuration to " + screenFile.toStdString());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screenFile));
    if (asked.ratio != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(asked.ratio));
    return home;
}

} // namespace

// The window tests drive real widgets, so one application object runs under all of them,
// headless.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const RunScreens asked = RequestedScreens(argc, argv);
    const std::unique_ptr<QTemporaryDir> home = OwnEnvironment(asked);
    QApplication app(argc, argv);
    // A setting that the list above misses would scale every grab otherwise than asked.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        Stop("the window tests need a screen; there is none");
    if (screen->devicePixelRatio() != asked.ratio)
        Stop(QString("the window tests asked for a screen that scales by %1; this one scales by "
                     "%2")
                 .arg(asked.ratio)
                 .arg(screen->devicePixelRatio())
                 .toStdString());
    return RUN_ALL_TESTS();
}
