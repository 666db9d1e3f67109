#pragma once

class QVBoxLayout;
class QWidget;
class TPictureView;

// The view of the to-scale sketch of one limb with its windings, empty until shown.
TPictureView* MakeSketchView();

// The sketch under its heading, in a lowered box, as the stage windows place it.
QVBoxLayout* SketchColumn(QWidget* sketch);
