#pragma once

// Turn counts from a computed number of turns. The number is first taken to 12 significant
// digits: it comes of decimal ratings, so an exact half (535.5) or whole (25) that binary
// arithmetic gave as 535.4999… or 25.000…04 rounds as the decimal would.
int NearestTurns(double turns);  // half away from zero
int TurnsUp(double turns);
int TurnsDown(double turns);
