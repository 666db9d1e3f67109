#pragma once

#include <optional>

#include <QWidget>

#include "Design.h"

class QVBoxLayout;

// The to-scale sketch of one limb with its windings, drawn afresh at every size.
class TSketchView : public QWidget {
    Q_OBJECT

public:
    explicit TSketchView(QWidget* parent = nullptr);

    // Nothing to draw without a computed stage.
    void Show(const TMainDimensionsStage* stage);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TMainDimensionsStage> stage_;
};

// The sketch under its heading, in a lowered box, as the stage windows place it.
QVBoxLayout* SketchColumn(TSketchView* sketch);
