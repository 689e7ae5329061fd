#include "ui/common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace dw {

namespace {

// The smallest main window the program lays out well.
constexpr QSize kSmallestMainWindow(848, 600);

QPoint Centred(const QRect& available, QSize size) {
    return available.topLeft() +
           QPoint((available.width() - size.width()) / 2, (available.height() - size.height()) / 2);
}

qint64 Area(const QRect& r) {
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

// `r` moved into `available` as far as its size allows.
QRect Inside(const QRect& available, QRect r) {
    r.moveLeft(std::clamp(r.left(), available.left(),
                          std::max(available.left(), available.right() - r.width() + 1)));
    r.moveTop(std::clamp(r.top(), available.top(),
                         std::max(available.top(), available.bottom() - r.height() + 1)));
    return r;
}

}  // namespace

QSize FirstMainWindowSize(const QRect& available) {
    const QSize screen = available.size();
    return QSize(
        std::min(screen.width(), std::max(kSmallestMainWindow.width(), screen.width() * 4 / 5)),
        std::min(screen.height(),
                 std::max(kSmallestMainWindow.height(), screen.height() * 17 / 20)));
}

QRect PlaceWindow(const QRect& available, QSize size, std::optional<QPoint> saved) {
    size = size.boundedTo(available.size());
    if (saved) {
        const QRect there(*saved, size);
        // Mostly visible: at least half of it, and its title bar on screen.
        const bool titleShows = available.contains(QPoint(there.center().x(), there.top() + 8));
        if (titleShows && Area(there.intersected(available)) * 2 >= Area(there)) return there;
    }
    return QRect(Centred(available, size), size);
}

QPoint PlaceBeside(const QRect& available, QSize size, const QRect& keep) {
    size = size.boundedTo(available.size());
    const int top = keep.top();
    const int left = keep.left() + (keep.width() - size.width()) / 2;
    // A little room between them, also for a window frame wider than
    // Qt knows before the window is shown.
    constexpr int gap = 8;
    const QRect candidates[] = {
        QRect(QPoint(keep.left() - size.width() - gap, top), size),
        QRect(QPoint(keep.right() + 1 + gap, top), size),
        QRect(QPoint(left, keep.top() - size.height() - gap), size),
        QRect(QPoint(left, keep.bottom() + 1 + gap), size),
    };
    // The first place that, moved onto the screen, hides nothing; else the
    // one hiding least.
    QRect best;
    qint64 bestHidden = -1;
    for (const QRect& c : candidates) {
        const QRect on = Inside(available, c);
        const qint64 hidden = Area(on.intersected(keep));
        if (hidden == 0) return on.topLeft();
        if (bestHidden < 0 || hidden < bestHidden) {
            best = on;
            bestHidden = hidden;
        }
    }
    return best.topLeft();
}

QRect AvailableScreenArea(const QWidget* widget) {
    QScreen* screen =
        widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace dw
