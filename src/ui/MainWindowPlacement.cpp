#include "ui/MainWindowPlacement.h"

#include "ui/FrameExtents.h"
#include "ui/PlacementOnScreen.h"
#include "shared/Rounding.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// X11 cannot place or size a window beyond 16-bit coordinates.
constexpr int LargestCoordinate = 32767;

int windowPixelsFromTwips(float twips)
{
    const float pixels = twips / WindowPlacement::TwipsPerPixel;
    return int(Rounding::halfEven(std::clamp(pixels, float(-LargestCoordinate), float(LargestCoordinate))));
}

} // namespace

MainWindowPlacement::MainWindowPlacement(QWidget* window)
    : QObject(window)
    , window(window)
    , frameQuestion(std::make_unique<FrameExtents>())
{
}

MainWindowPlacement::~MainWindowPlacement() = default;

void MainWindowPlacement::windowShown()
{
    if (!placedOnScreen)
        openOnScreen();
}

// The placement given before the window was shown (from the settings file, or the design's) is
// taken as the window is shown, once its least size is known, and kept usable and on a screen. It
// is all asked for before the window is mapped, so the window manager frames the window where
// the placement puts it. When the window manager has already announced its frame, the window
// opens at the outer size at once.
void MainWindowPlacement::openOnScreen()
{
    placedOnScreen = true;
    openingFrame = frameQuestion ? frameQuestion->announced().value_or(QMargins()) : QMargins();
    frameQuestion.reset();
    window->windowHandle()->installEventFilter(this);
    // The design gives the size of the client area; a placement given to the window, or one the
    // screen made smaller, an outer size.
    const bool given = openingPlacement.has_value();
    const QRect wanted = openingPlacement.value_or(QRect(window->pos(), window->size().grownBy(openingFrame)));
    openingPlacement = keptOnScreen(wanted);
    outerSizeWanted = given || openingPlacement->size() != wanted.size();
    const QSize client = openingPlacement->size().shrunkBy(openingFrame);
    window->move(openingPlacement->topLeft());
    window->resize(client);
    // A resize makes the window's position that of its client area; it is that of its frame.
    window->windowHandle()->setFramePosition(openingPlacement->topLeft());
}

// Qt's own -qwindowgeometry is applied to the window while it is being shown, after the check
// above. What it asks for goes through the same check, and the window takes it once it is on
// screen, when the window manager has placed it.
void MainWindowPlacement::keepCommandLinePlacementOnScreen()
{
    const QWindow* handle = window->windowHandle();
    const QRect asked(handle->framePosition(), handle->size().grownBy(openingFrame));
    if (openingPlacement && asked != *openingPlacement) {
        openingPlacement = keptOnScreen(asked);
        outerSizeWanted = true;
    }
}

QRect MainWindowPlacement::keptOnScreen(const QRect& wanted) const
{
    QList<QRect> screens; // the primary screen comes first
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return PlacementOnScreen::keptOnScreen(wanted, screens, window->minimumSize().grownBy(openingFrame));
}

// Once the window is on screen, it is made to match the placement it opened at, where the frame,
// Qt's command line or the window manager's own placing made it differ.
void MainWindowPlacement::settleOpeningPlacement()
{
    const QRect outer = *openingPlacement;
    openingPlacement.reset();
    const QMargins frame = frameAroundTheWindow();
    if (outerSizeWanted && outer.size() != window->size().grownBy(frame))
        window->resize(outer.size().shrunkBy(frame));
    if (outer.topLeft() != window->frameGeometry().topLeft())
        window->move(outer.topLeft());
}

// The frame as the toolkit reports it, unless that looks half-made (a side of less than nothing,
// or no frame where the window manager announced one): then the announced frame.
QMargins MainWindowPlacement::frameAroundTheWindow() const
{
    const QRect frame = window->frameGeometry(), client = window->geometry();
    const QMargins reported(client.left() - frame.left(), client.top() - frame.top(),
        frame.right() - client.right(), frame.bottom() - client.bottom());
    const bool whole = std::min({ reported.left(), reported.top(), reported.right(), reported.bottom() }) >= 0
        && !(reported.isNull() && !openingFrame.isNull());
    return whole ? reported : openingFrame;
}

// Until the window is on screen, it reports the placement it opens at: the window manager may not
// have framed it yet, and a shutdown then keeps the placement it was given.
QRect MainWindowPlacement::outerPlacement() const
{
    return openingPlacement.value_or(window->frameGeometry());
}

float MainWindowPlacement::Height() const
{
    return float(outerPlacement().height()) * TwipsPerPixel;
}

float MainWindowPlacement::Width() const
{
    return float(outerPlacement().width()) * TwipsPerPixel;
}

float MainWindowPlacement::Top() const
{
    return float(outerPlacement().top()) * TwipsPerPixel;
}

float MainWindowPlacement::Left() const
{
    return float(outerPlacement().left()) * TwipsPerPixel;
}

bool MainWindowPlacement::acceptsPlacement() const
{
    return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

bool MainWindowPlacement::setHeight(float twips)
{
    const int pixels = windowPixelsFromTwips(twips);
    return changePlacement([pixels](QRect& outer) { outer.setHeight(pixels); });
}

bool MainWindowPlacement::setWidth(float twips)
{
    const int pixels = windowPixelsFromTwips(twips);
    return changePlacement([pixels](QRect& outer) { outer.setWidth(pixels); });
}

bool MainWindowPlacement::setTop(float twips)
{
    const int pixels = windowPixelsFromTwips(twips);
    return changePlacement([pixels](QRect& outer) { outer.moveTop(pixels); });
}

bool MainWindowPlacement::setLeft(float twips)
{
    const int pixels = windowPixelsFromTwips(twips);
    return changePlacement([pixels](QRect& outer) { outer.moveLeft(pixels); });
}

// Sizes are outer sizes, frame included. Before the window is shown, a placement is only kept: the
// window takes it, checked against the screens, as it is shown.
bool MainWindowPlacement::changePlacement(const std::function<void(QRect&)>& change)
{
    if (!acceptsPlacement())
        return false;
    QRect outer = outerPlacement();
    change(outer);
    if (!window->isVisible()) {
        openingPlacement = outer;
        return true;
    }
    openingPlacement.reset();
    const QRect frame = window->frameGeometry();
    if (outer.size() != frame.size())
        window->resize(outer.size() - (frame.size() - window->size()));
    if (outer.topLeft() != frame.topLeft())
        window->move(outer.topLeft());
    return true;
}

// Once the window is on screen, its own geometry is what it reports.
bool MainWindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* handle = window->windowHandle();
    if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
        handle->removeEventFilter(this);
        if (openingPlacement)
            settleOpeningPlacement();
    }
    return QObject::eventFilter(watched, event);
}
