#include "TankGeometry.h"

#include <cmath>
#include <numbers>

double TOvalTank::Perimeter() const
{
    return 2 * StraightLength() + std::numbers::pi * Width;
}

TOvalTank::TWallPoint TOvalTank::PointOnWall(double u) const
{
    const double s = StraightLength() / 2, r = Width / 2, arc = std::numbers::pi * r;
    const auto around = [r](double cx, double angle) {
        return TWallPoint{cx + r * std::cos(angle), r * std::sin(angle), std::cos(angle), std::sin(angle)};
    };
    if (u < 2 * s)
        return {-s + u, r, 0, 1};
    u -= 2 * s;
    if (u < arc)
        return around(s, std::numbers::pi / 2 - u / r);
    u -= arc;
    if (u < 2 * s)
        return {s - u, -r, 0, -1};
    return around(-s, -std::numbers::pi / 2 - (u - 2 * s) / r);
}
