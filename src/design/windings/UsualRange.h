#pragma once

#include <initializer_list>

#include "Checks.h"

// Where a winding type is the usual one (T13): the figures it is held to, each named with its
// unit, and the type to take beyond them.
struct TUsualBound {
    const char* Figure;  // «мощность S =», «ток витка»
    const char* Unit;    // «кВА»
    bool Lower = false;  // the figure should not be below its bound (else not above it)
};

struct TUsualRange {
    const char* Type;     // «Цилиндрическая обмотка из прямоугольного провода»
    const char* Instead;  // «винтовая обмотка»
    TUsualBound Bounds[4];
};

// A figure of the design and its bound, in the unit its words name, in the order of the bounds.
struct TRangeFigure {
    double Value = 0;
    double Bound = 0;
};

// Passed within every bound; beyond any, a warning naming each bound passed and the usual type.
// `range` is a constant: the warning words it when read.
TCheck UsualRangeCheck(const char* key, const TUsualRange& range, std::initializer_list<TRangeFigure> figures);
