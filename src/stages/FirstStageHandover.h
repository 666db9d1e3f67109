#pragma once

#include "Quantities.h"

// What the electrical quantities window tells the current design after a calculation that ran
// to its end. Neither changes anything the window shows.

// The transformer's inputs and its eight results become the design's first stage; the stages
// after it are out of date.
void OnTransformerCalculated(const TTransformerInput& input, const TTransformerResult& result);

// The design is now an autotransformer, which the later stages do not cover.
void OnAutoTransformerCalculated();
