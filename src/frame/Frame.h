#pragma once

// Sets up what every window relies on: the decimal mark of the user's regional settings (and
// its watch), the application title and icon, the stand-in fonts, the look and the tool-tip
// timing. Runs once, after the application object exists and before the first window is made.
void SetUpFrame();
