#include "ReportText.h"

#include "PictureText.h"

QString ReportNumber(double value)
{
    QString text = PictureNumber(value, ReportDecimalMark);
    if (text.startsWith(u'-'))
        text[0] = QChar(0x2212);
    return text;
}

QString Html(const std::string& text)
{
    return Html(QString::fromStdString(text));
}

// No name, source or message of a design runs longer; a file's megabyte of text would only hold
// up the PDF's layout, which wraps an unbroken word letter by letter.
constexpr qsizetype LongestText = 1000;

QString Html(const QString& text)
{
    if (text.size() > LongestText)
        return (text.left(LongestText) + "…").toHtmlEscaped();
    return text.toHtmlEscaped();
}

QString StageAnchor(int stage)
{
    return "stage-" + QString::number(stage);
}

QString StageLink(int stage, const QString& text)
{
    return "<a href=\"#" + StageAnchor(stage) + "\">" + text + "</a>";
}
