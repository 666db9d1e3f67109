#include "ReportPages.h"

#include <cmath>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include "StageParts.h"

namespace {

constexpr double RoomBelowHeading = 60;  // pixels: three lines of text at the least
// Each break moves what follows it, so a later heading may come to stand alone in turn; a
// report has a handful of them.
constexpr int MostBreaks = 16;

bool IsHeading(const QTextBlock& block)
{
    const int level = block.blockFormat().headingLevel();
    return level == 2 || level == 3;
}

// The first heading, counted among the headings, with no room for its lines below it on its
// page; −1 for none. A heading at a page's top stays: a break would not help it.
int FirstLoneHeading(const QTextDocument& document, double pageHeight)
{
    int index = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!IsHeading(block))
            continue;
        const QRectF box = document.documentLayout()->blockBoundingRect(block);
        const double top = std::floor(box.top() / pageHeight) * pageHeight;
        if (box.bottom() + RoomBelowHeading > top + pageHeight && box.top() > top + RoomBelowHeading)
            return index;
        ++index;
    }
    return -1;
}

// Where the heading of that index begins in the HTML: the same order as the document's blocks.
qsizetype HeadingAt(const QString& html, int index)
{
    static const QRegularExpression tag("<h[23][ >]");
    QRegularExpressionMatchIterator match = tag.globalMatch(html);
    for (int i = 0; match.hasNext(); ++i) {
        const qsizetype at = match.next().capturedStart();
        if (i == index)
            return at;
    }
    return -1;
}

// A break before the heading, or before the block that keeps it with what it heads.
void BreakBefore(QString& html, qsizetype heading)
{
    const QString kept = KeptTogetherStart;
    const QString style = " style=\"page-break-before: always\"";
    if (heading >= kept.size() && QStringView(html).mid(heading - kept.size(), kept.size()) == kept)
        html.insert(heading - kept.size() + kept.indexOf(' '), style);
    else
        html.insert(heading + 3, style);
}

QString WithBreaks(QString html, const std::vector<int>& headings)
{
    for (int heading : headings)
        BreakBefore(html, HeadingAt(html, heading));
    return html;
}

// The page of each stage's heading: "N. …" at the second level.
TStagePages StagePages(const QTextDocument& document, double pageHeight)
{
    TStagePages pages{};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bool number = false;
        const int stage = block.text().section('.', 0, 0).toInt(&number);
        if (block.blockFormat().headingLevel() == 2 && number && stage >= 1 && stage <= StageCount)
            pages[stage - 1] = int(document.documentLayout()->blockBoundingRect(block).top() / pageHeight) + 1;
    }
    return pages;
}

}  // namespace

void LayOutPages(QTextDocument& document, QSizeF page, const std::function<QString(const TStagePages&)>& html)
{
    document.setPageSize(page);
    // The pages' numbers take no more room than the blanks before them: every page stays as it was.
    const QString blank = html(TStagePages{});
    std::vector<int> broken;
    document.setHtml(blank);
    for (int lone = FirstLoneHeading(document, page.height()); lone >= 0 && int(broken.size()) < MostBreaks;
         lone = FirstLoneHeading(document, page.height())) {
        broken.push_back(lone);
        document.setHtml(WithBreaks(blank, broken));
    }
    document.setHtml(WithBreaks(html(StagePages(document, page.height())), broken));
}
