#pragma once

#include <QWidget>

// A lowered frame (a sunken box) or a lowered line along its top, drawn on the window's
// surface; it takes no input.
class Bevel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Shape shape READ GetShape WRITE SetShape)

public:
    enum Shape { Box, TopLine };
    Q_ENUM(Shape)

    explicit Bevel(QWidget* parent = nullptr);

    Shape GetShape() const { return shape_; }
    void SetShape(Shape shape);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_ = Box;
};
