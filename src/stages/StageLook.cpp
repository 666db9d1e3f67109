#include "StageLook.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include "Fonts.h"

namespace {

void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

void SetStageWindowLook(QWidget* window)
{
    window->setFont(WindowFont());
    Paint(window, QPalette::Window, window->palette().color(QPalette::Button));
}

QLabel* MakeHeading(const QString& text, QWidget* parent)
{
    auto* heading = new QLabel(text, parent);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(HeadingFont());
    Paint(heading, QPalette::WindowText, Qt::darkBlue);
    heading->setAlignment(Qt::AlignHCenter);
    return heading;
}

QLabel* MakeValueBox(QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setTextFormat(Qt::PlainText);
    box->setAutoFillBackground(true);
    Paint(box, QPalette::Window, box->palette().color(QPalette::Light));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return box;
}

QLineEdit* MakeField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QString(10, u'0')));
    return field;
}

QWidget* MakePanel(QLayout* content, QWidget* parent)
{
    // A frame of its own: the frame's bevel lets no mouse event through to what it holds.
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLayout(content);
    return panel;
}

QLabel* MakeWarning(QWidget* parent)
{
    auto* warning = new QLabel(parent);
    warning->setTextFormat(Qt::PlainText);
    warning->setWordWrap(true);
    Paint(warning, QPalette::WindowText, Qt::darkRed);
    return warning;
}

void MarkDoubtful(QLabel* label, bool doubtful)
{
    if (doubtful)
        Paint(label, QPalette::WindowText, Qt::darkRed);
    else
        label->setPalette(QPalette());
    QFont font = label->font();
    font.setBold(doubtful);
    label->setFont(font);
}
