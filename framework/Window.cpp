#include "Window.h"

#include "Application.h"
#include "Look.h"
#include "Menu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace fw {

namespace {

// The scroll area around a window's content: without a frame of its own, the content at its
// top-left, and as large as the content wants to be.
class ContentScroller final : public QScrollArea {
public:
    explicit ContentScroller(QWidget* parent) : QScrollArea(parent) {
        setObjectName("scroller");
        setFrameShape(QFrame::NoFrame);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Tabbing goes from control to control, and the area scrolls to the one reached.
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override {
        return widget() ? widget()->size() : QScrollArea::sizeHint();
    }
};

// The open windows, oldest first.
std::vector<Window*>& OpenWindows() {
    static std::vector<Window*> windows;
    return windows;
}

} // namespace

Window::Window(const char* className) : className_(className) {
    setAttribute(Qt::WA_DeleteOnClose);
    scroller_ = new ContentScroller(this);
    ApplyScrollerLook(scroller_);
    content_ = new QWidget(scroller_);
    content_->setObjectName("content");
    ApplyContentLook(content_);
    scroller_->setWidget(content_);
    setCentralWidget(scroller_);
}

Window::~Window() { Unregister(); }

void Window::Unregister() {
    auto& windows = OpenWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

Window* Window::ImplicitWindow(const std::string& className) {
    const auto& windows = OpenWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->className_ == className)
            return *it;
    return nullptr;
}

void Window::CloseAll() {
    const std::vector<Window*> windows = OpenWindows();
    for (Window* w : windows)
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Window::Constructor() {
    OpenWindows().push_back(this);
    Layout();
    CreateControls();
    ApplyTabOrder();
    AddMenuHandlers(this);
    Open();
    if (visible_)
        show();
}

void Window::Show() {
    show();
    raise();
    activateWindow();
}

void Window::ApplyLayout(const WindowLayout& l) {
    setWindowTitle(QString::fromUtf8(l.title));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (l.hasCloseButton)
        flags |= Qt::WindowCloseButtonHint;
    if (l.hasMinimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (l.hasMaximizeButton)
        flags |= Qt::WindowMaximizeButtonHint;
    if (l.hasFullScreenButton)
        flags |= Qt::WindowFullscreenButtonHint;
    setWindowFlags(flags);

    fixedSize_ = !l.resizeable;
    if (l.resizeable) {
        scroller_->setWidgetResizable(true);
        content_->setMinimumSize(l.minimumWidth, l.minimumHeight);
        content_->setMaximumSize(l.maximumWidth, l.maximumHeight);
        content_->resize(l.width, l.height);
    } else {
        content_->setFixedSize(l.width, l.height);
    }
    if (l.hasBackgroundColor) {
        content_->setAutoFillBackground(true);
        SetPalette(content_, QPalette::Window, l.backgroundColor);
    }
    visible_ = l.visible;

    // The application's menu bar lives in one window here: the first that asks for it.
    Application* app = CurrentApplication();
    if (l.menuBarVisible && app && app->GetMenuBar()) {
        const bool taken = std::any_of(OpenWindows().begin(), OpenWindows().end(),
                                       [](Window* w) { return w->shownMenuBar_ != nullptr; });
        if (!taken)
            shownMenuBar_ = ShowMenuBar(*app->GetMenuBar(), *this);
    }
    if (fixedSize_)
        Fit(false);
    else
        resize(sizeHint());
}

void Window::Fit(bool placeInside) {
    if (!fixedSize_)
        return;
    const QSize full = sizeHint(); // the menu bar and the whole content
    QScreen* on = screen();
    if (!on || full.isEmpty())
        return;
    const QRect area = on->availableGeometry();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize room = area.size().shrunkBy(frame);

    // A scroll bar one way takes room the other way, which may call for the other bar too.
    const int barWidth = scroller_->verticalScrollBar()->sizeHint().width();
    const int barHeight = scroller_->horizontalScrollBar()->sizeHint().height();
    bool across = full.width() > room.width(), down = full.height() > room.height();
    for (int pass = 0; pass < 2; ++pass) {
        across = across || full.width() + (down ? barWidth : 0) > room.width();
        down = down || full.height() + (across ? barHeight : 0) > room.height();
    }
    const QSize wanted(full.width() + (down ? barWidth : 0),
                       full.height() + (across ? barHeight : 0));
    const QSize fitted = wanted.boundedTo(room);
    const bool resized = size() != fitted;
    if (resized || minimumSize() != fitted || maximumSize() != fitted)
        setFixedSize(fitted);

    // The frame inside the available area, where the window is on screen and either asks for
    // it or has a new size.
    if (!isVisible() || !(placeInside || resized))
        return;
    const QRect shown(frameGeometry().topLeft(), fitted.grownBy(frame));
    if (area.contains(shown))
        return;
    const int x = std::max(area.left(), std::min(shown.left(), area.right() + 1 - shown.width()));
    const int y = std::max(area.top(), std::min(shown.top(), area.bottom() + 1 - shown.height()));
    move(x, y);
}

// The window system reports moves and new sizes after the fact; the fit waits for the reports
// already on their way, so that none of them undoes it.
void Window::FitSoon(bool placeInside) {
    placePending_ = placePending_ || placeInside;
    if (fitPending_)
        return;
    fitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        fitPending_ = false;
        const bool place = placePending_;
        placePending_ = false;
        Fit(place);
    });
}

void Window::FollowScreen(QScreen* on) {
    QObject::disconnect(screenArea_);
    if (on)
        screenArea_ =
            connect(on, &QScreen::availableGeometryChanged, this, [this] { FitSoon(true); });
}

bool Window::event(QEvent* e) {
    const bool handled = QMainWindow::event(e);
    // The menu bar or the content asks for another size: the window's full size has changed.
    if (e->type() == QEvent::LayoutRequest)
        FitSoon(false);
    return handled;
}

void Window::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // A native window made anew, after its flags changed say, is followed afresh.
    if (QWindow* handle = windowHandle(); handle && handle != followed_) {
        followed_ = handle;
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* on) {
            FollowScreen(on);
            FitSoon(true);
        });
        FollowScreen(handle->screen());
    }
    FitSoon(true);
}

void Window::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    FitSoon(false);
}

QWidget* Window::NewControl(const ControlLayout& s) {
    QWidget* w = CreateControl(s);
    ApplyControlValues(w, s);
    return w;
}

QWidget* Window::CreateControl(const ControlLayout& s) {
    QWidget* parent = content_;
    if (*s.parent) {
        parent = ControlByName(s.parent);
        if (!parent)
            qFatal("control %s: no parent %s", s.name, s.parent);
    }
    return MakeControl(s, parent);
}

void Window::ApplyControlValues(QWidget* w, const ControlLayout& s) {
    SetControlValues(w, s, content_);
}

// Tab indices count within the parent: the focus goes through a parent's controls in their
// order, into each group box's controls where the box stands.
void Window::ApplyTabOrder() {
    std::vector<QWidget*> chain;
    std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        std::vector<QWidget*> children;
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->property("tabIndex").isValid())
                children.push_back(w);
        std::stable_sort(children.begin(), children.end(), [](QWidget* a, QWidget* b) {
            return a->property("tabIndex").toInt() < b->property("tabIndex").toInt();
        });
        for (QWidget* w : children) {
            if (w->focusPolicy() & Qt::TabFocus)
                chain.push_back(w);
            walk(w);
        }
    };
    walk(content_);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void Window::ControlOfAnotherClass(const char* name, const QWidget& control,
                                   const std::type_info& wanted) {
    qFatal("control %s is a %s, not a %s", name, TypeName(typeid(control)).c_str(),
           TypeName(wanted).c_str());
}

QWidget* Window::ControlByName(const std::string& name) const {
    return content_->findChild<QWidget*>(QString::fromStdString(name));
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    menuHandlers_[itemName] = std::move(handler);
}

bool Window::HasMenuHandler(const std::string& itemName) const {
    return menuHandlers_.count(itemName) != 0;
}

bool Window::RunMenuHandler(const std::string& itemName) {
    auto it = menuHandlers_.find(itemName);
    if (it == menuHandlers_.end())
        return false;
    auto handler = it->second; // the handler may close this window
    handler();
    return true;
}

void Window::Refresh() {
    ++refreshCount_;
    content_->update(); // the repaint of the content area takes in every control inside it
}

void Window::closeEvent(QCloseEvent* e) {
    Unregister();
    QMainWindow::closeEvent(e);
}

} // namespace fw
