#pragma once

#include <functional>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include "DecimalMark.h"

// A picture drawn with QPainter into any area, in its two forms: a view that draws it afresh
// at every size, for the stage windows, and an image, for the report. Every picture of the
// design is shown through these two.
using TDrawPicture = std::function<bool(QPainter& painter, const QRectF& area)>;

// The font the pictures are drawn in, whatever the window's.
QFont PictureFont();

// A picture of one record: a stage's, or the whole design's.
template <typename Record>
using TDrawRecord = bool (*)(QPainter& painter, const QRectF& area, const Record& record, char32_t decimalMark);

// The view keeps what draw captured for as long as it shows it; it draws nothing while it has
// no picture.
class TPictureView : public QWidget {
public:
    explicit TPictureView(QSize minimumSize, QWidget* parent = nullptr);
    void Show(TDrawPicture draw);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TDrawPicture draw_;
};

QWidget* MakePictureView(TDrawPicture draw, QSize minimumSize, QWidget* parent);

// The picture laid out at `size` logical pixels, drawn at `scale` device pixels each, in the
// pictures' font; a null image when draw gives false. Needs a QGuiApplication.
QImage RenderPicture(const TDrawPicture& draw, QSize size, double scale = 1);

// The picture of a record, drawn with a copy of it: for a view, which outlives the record.
template <typename Record>
TDrawPicture PictureOf(TDrawRecord<Record> draw, Record record, char32_t decimalMark = DecimalMark)
{
    return [draw, record = std::move(record), decimalMark](QPainter& painter, const QRectF& area) {
        return draw(painter, area, record, decimalMark);
    };
}

// The image of a record's picture, drawn while the record is at hand.
template <typename Record>
QImage RenderPicture(TDrawRecord<Record> draw, const std::type_identity_t<Record>& record, QSize size, double scale,
                     char32_t decimalMark)
{
    return RenderPicture(
        [draw, &record, decimalMark](QPainter& painter, const QRectF& area) {
            return draw(painter, area, record, decimalMark);
        },
        size, scale);
}
