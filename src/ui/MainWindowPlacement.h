#pragma once

#include "shared/WindowPlacement.h"

#include <QMargins>
#include <QObject>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

class FrameExtents;
class QWidget;

// Where the game window lies on the desktop, in twips, frame included, as the settings file and
// the options dialog read and set it. A placement given before the window is shown is kept, and
// taken, checked against the screens and the window's least size, as the window opens; once the
// window manager has framed the window, it is made to match the placement it opened at.
class MainWindowPlacement : public QObject, public WindowPlacement {
    Q_OBJECT
public:
    explicit MainWindowPlacement(QWidget* window);
    ~MainWindowPlacement() override;

    // The window is being shown for the first time (its least size is known by now).
    void windowShown();
    // Qt's own -qwindowgeometry, applied while the window is shown, goes through the same check.
    void keepCommandLinePlacementOnScreen();

    float Height() const override;
    float Width() const override;
    float Top() const override;
    float Left() const override;
    bool setHeight(float twips) override;
    bool setWidth(float twips) override;
    bool setTop(float twips) override;
    bool setLeft(float twips) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool acceptsPlacement() const;
    QRect outerPlacement() const;
    bool changePlacement(const std::function<void(QRect&)>& change);
    void openOnScreen();
    QRect keptOnScreen(const QRect& wanted) const;
    void settleOpeningPlacement();
    QMargins frameAroundTheWindow() const;

    QWidget* window;
    // Asked at once so that the answer is there when the window is about to be shown.
    std::unique_ptr<FrameExtents> frameQuestion;
    bool placedOnScreen = false;
    // The outer placement the window opens at: what it was given before it was shown, then what it
    // was shown at. Until the window is on screen, this is the placement it reports.
    std::optional<QRect> openingPlacement;
    // Whether the opening placement's size is an outer size to be met once the frame is known.
    bool outerSizeWanted = false;
    // The frame the window manager announced before the window was shown; none when it had not.
    QMargins openingFrame;
};
