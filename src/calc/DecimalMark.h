#pragma once

// The decimal separator of the user's regional settings, shared by the whole process: the one
// character that number texts are read and written with. The user-interface thread sets it at
// start-up and after a settings change, between user actions.
extern char32_t DecimalMark;
