#include "FirstStageHandover.h"

#include "CurrentDesign.h"
#include "TransformerHandover.h"

void OnTransformerCalculated(const TTransformerInput& input, const TTransformerResult& result)
{
    TCurrentDesign& current = CurrentDesign();
    HandOverTransformer(current.Design(), input, result);
    current.Keep();
}

void OnAutoTransformerCalculated()
{
    TCurrentDesign& current = CurrentDesign();
    SetAutoTransformer(current.Design());
    current.Keep();
}
