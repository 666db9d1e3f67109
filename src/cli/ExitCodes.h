#pragma once

// What velkor-design's exit status tells a script.
inline constexpr int ExitDone = 0;
inline constexpr int ExitWarning = 1;           // --strict: a check warned
inline constexpr int ExitNothingPasses = 1;     // --optimise: nothing on the grid keeps within every limit
inline constexpr int ExitBadInput = 2;          // nothing was changed
inline constexpr int ExitStageNotComputed = 3;  // the stages before it were written
inline constexpr int ExitSomeFailed = 3;        // --batch: a row could not be computed
