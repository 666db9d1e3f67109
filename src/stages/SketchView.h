#pragma once

#include <optional>

#include <QWidget>

#include "Design.h"

class QVBoxLayout;

// The to-scale sketch of one limb with its windings as far as the design has them, drawn
// afresh at every size.
class TSketchView : public QWidget {
    Q_OBJECT

public:
    explicit TSketchView(QWidget* parent = nullptr);

    // Nothing to draw without a design.
    void Show(const TDesign* design);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TDesign> design_;
};

// The sketch under its heading, in a lowered box, as the stage windows place it.
QVBoxLayout* SketchColumn(TSketchView* sketch);
