#include "DesignWindowPlace.h"

#include <QScreen>
#include <QWidget>

namespace {

constexpr int Step = 20;
constexpr int Steps = 4;
// The caption and borders a window manager adds; not known before the window is first shown.
constexpr QSize Frame(12, 36);

}  // namespace

QSize DesignWindowRoom(QSize available)
{
    return available - QSize((Steps - 1) * Step, (Steps - 1) * Step) - Frame;
}

void PlaceDesignWindow(QWidget* window, QSize wanted, int place)
{
    const QRect free = window->screen()->availableGeometry();
    window->resize(wanted.boundedTo(DesignWindowRoom(free.size())));
    const int step = Step * (place % Steps);
    window->move(free.topLeft() + QPoint(step, step));
}
