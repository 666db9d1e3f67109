#include "DecimalMark.h"

// Until start-up has read the regional settings.
char32_t DecimalMark = U'.';
