#pragma once

#include <QLabel>

// Static text used as a link: the hand pointer shows over it, Tab never reaches it, and a
// click on it fires clicked().
class Link : public QLabel {
    Q_OBJECT

public:
    explicit Link(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
