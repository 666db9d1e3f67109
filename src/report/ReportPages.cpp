#include "ReportPages.h"

#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "ReportHtml.h"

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

// The first heading with no room for its lines below it on its page; none is invalid. A
// heading at a page's top stays: a break would not help it.
QTextBlock FirstLoneHeading(const QTextDocument& document, double pageHeight)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!IsHeading(block))
            continue;
        const QRectF box = document.documentLayout()->blockBoundingRect(block);
        const double top = std::floor(box.top() / pageHeight) * pageHeight;
        if (box.bottom() + RoomBelowHeading > top + pageHeight && box.top() > top + RoomBelowHeading)
            return block;
    }
    return {};
}

// One edit of the laid-out document, then its layout redone from `from` on, once. The layout's
// own update after an edit would only move the tables below it, keeping their old page breaks.
template <class TEdit>
void EditFrom(QTextDocument& document, int from, const TEdit& edit)
{
    QTextCursor block(&document);
    block.beginEditBlock();
    edit();
    document.markContentsDirty(from, document.characterCount() - from);
    block.endEditBlock();
}

// A break before the heading, or before the block that keeps it with what it heads. Set on the
// laid-out document, it is not read again.
void BreakBefore(QTextDocument& document, const QTextBlock& heading)
{
    QTextCursor cursor(heading);
    QTextTable* kept = cursor.currentTable();
    if (kept && kept->cellAt(0, 0).firstCursorPosition().block() == heading) {
        EditFrom(document, kept->firstPosition() - 1, [kept] {
            QTextTableFormat format = kept->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            kept->setFormat(format);
        });
        return;
    }
    EditFrom(document, heading.position(), [&cursor] {
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.mergeBlockFormat(format);
    });
}

// The stage a block names, "N. …", by number − 1; −1 for none.
int StageNamed(const QTextBlock& block)
{
    bool number = false;
    const int stage = block.text().section('.', 0, 0).toInt(&number);
    return number && stage >= 1 && stage <= StageCount ? stage - 1 : -1;
}

// The page of each stage's heading: "N. …" at the second level.
TStagePages StagePages(const QTextDocument& document, double pageHeight)
{
    TStagePages pages{};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int stage = StageNamed(block);
        if (block.blockFormat().headingLevel() == 2 && stage >= 0)
            pages[stage] = int(document.documentLayout()->blockBoundingRect(block).top() / pageHeight) + 1;
    }
    return pages;
}

// The contents: the table whose last column, headed "Страница", is left blank for the pages.
QTextTable* Contents(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextTable* table = QTextCursor(block).currentTable();
        if (table && table->columns() == 3 && table->cellAt(0, 2).firstCursorPosition().block().text() == "Страница")
            return table;
    }
    return nullptr;
}

// The HTML reader ends a table whose last cell holds text with an empty block, which keeps the
// margin above what follows; a blank cell filled in needs it too.
void EndWithEmptyBlock(QTextDocument& document, const QTextTable& table)
{
    QTextCursor after(&document);
    after.setPosition(table.lastPosition() + 1);
    after.insertBlock(after.blockFormat(), after.blockCharFormat());
    after.movePosition(QTextCursor::PreviousBlock);
    after.setBlockFormat(QTextBlockFormat());
}

// The numbers take no more room than the blanks, so every page stays as it was.
void FillInPages(QTextDocument& document, const TStagePages& pages)
{
    QTextTable* contents = Contents(document);
    if (!contents)
        return;
    EditFrom(document, contents->firstPosition() - 1, [&] {
        bool lastFilled = false;
        for (int row = 1; row < contents->rows(); ++row) {
            const int stage = StageNamed(contents->cellAt(row, 0).firstCursorPosition().block());
            lastFilled = stage >= 0 && pages[stage] > 0;
            if (lastFilled)
                contents->cellAt(row, 2).firstCursorPosition().insertText(QString::number(pages[stage]));
        }
        if (lastFilled)
            EndWithEmptyBlock(document, *contents);
    });
}

}  // namespace

void LayOutPages(QTextDocument& document, QSizeF page, const QString& html)
{
    document.setPageSize(page);
    document.setHtml(html);
    QTextBlock lone = FirstLoneHeading(document, page.height());
    for (int breaks = 0; lone.isValid() && breaks < MostBreaks; ++breaks) {
        BreakBefore(document, lone);
        lone = FirstLoneHeading(document, page.height());
    }
    FillInPages(document, StagePages(document, page.height()));
}
