#pragma once

// The rating's numbers, each declared once: its key in the design file, its member, what it is
// called and the values a transformer of the method can have.

#include <span>
#include <string_view>

#include "Domain.h"
#include "Rating.h"

struct TRatingNumber {
    std::string_view Key;
    double TRating::*Member;
    std::string_view Name;   // Russian, as a message names it
    TDomain Domain;
    bool FirstStage;         // one of the electrical quantities window's: 0 until entered
};

// In the file's order.
std::span<const TRatingNumber> RatingNumbers();

// True when every number of the first stage lies within its domain.
bool PossibleFirstStage(const TRating& rating);

// Raises EDesignError naming the first number of the later stages' rating data that lies
// outside its domain.
void RequireLaterRatingInDomains(const TRating& rating);
