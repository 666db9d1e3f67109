#pragma once

// The oval tank in plan: straight long walls A − B, ends semicircles of diameter B. The thermal
// stage takes its wall and cover from it, and the sketch places the tubes along the same wall.
struct TOvalTank {
    double Length = 0;  // A, m
    double Width = 0;   // B, m

    double StraightLength() const { return Length - Width; }
    double Perimeter() const;

    // A point of the wall, u metres along it from the left end of the far straight wall, x along
    // the length from the middle and y across it, with the outward normal there.
    struct TWallPoint {
        double X = 0, Y = 0, OutX = 0, OutY = 0;
    };
    TWallPoint PointOnWall(double u) const;
};
