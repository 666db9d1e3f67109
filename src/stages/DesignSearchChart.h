#pragma once

#include <vector>

#include <QWidget>

#include "DesignSearch.h"

// The candidates within every limit as cost (or TOC) against their total losses Px + Pk, the
// ten best ringed and the chosen one filled.
class TDesignSearchChart : public QWidget {
public:
    explicit TDesignSearchChart(QWidget* parent = nullptr);

    void Show(const std::vector<TSearchPoint>& points, const std::vector<TCandidate>& best, int chosen,
              const QString& objective);

    QSize sizeHint() const override { return {420, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TSearchPoint> points_;
    std::vector<TCandidate> best_;
    int chosen_ = 0;
    QString objective_;
};
