#include "DesignAtAGlance.h"

std::array<TStageAtAGlance, StageCount> DesignAtAGlance(const TDesign&)
{
    return {};
}
