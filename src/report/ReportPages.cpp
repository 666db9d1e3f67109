#include "ReportPages.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// Each number, or the blank, takes one line in place of the placeholder's: the table keeps its
// height, and the layout only redoes the table.
void FillInPages(QTextDocument& document, const TStagePages& pages)
{
    QTextTable* contents = Contents(document);
    if (!contents)
        return;
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (int row = 1; row < contents->rows(); ++row) {
        const int stage = StageNamed(contents->cellAt(row, 0).firstCursorPosition().block());
        QTextCursor cell = contents->cellAt(row, 2).firstCursorPosition();
        cell.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cell.insertText(stage >= 0 && pages[stage] > 0 ? QString::number(pages[stage]) : QString());
    }
    edit.endEditBlock();
}

}  // namespace

std::vector<TSplitRow> SplitRows(const QTextDocument& document, double pageHeight)
{
    std::vector<TSplitRow> split;
    const auto page = [pageHeight](double y) { return int(std::floor(y / pageHeight)); };
    std::vector<QTextFrame*> frames{document.rootFrame()};
    while (!frames.empty()) {
        QTextFrame* frame = frames.back();
        frames.pop_back();
        for (QTextFrame* child : frame->childFrames())
            frames.push_back(child);
        auto* table = qobject_cast<QTextTable*>(frame);
        // A table of one cell only keeps a block together; its own rows are the ones to keep.
        if (!table || (table->rows() == 1 && table->columns() == 1))
            continue;
        for (int row = 0; row < table->rows(); ++row) {
            int first = std::numeric_limits<int>::max();
            int last = 0;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                const QTextBlock end = cell.lastCursorPosition().block().next();
                for (QTextBlock block = cell.firstCursorPosition().block(); block.isValid() && block != end;
                     block = block.next()) {
                    const QRectF box = document.documentLayout()->blockBoundingRect(block);
                    first = std::min(first, page(box.top()));
                    last = std::max(last, page(box.bottom() - 1));
                }
            }
            if (last > first)
                split.push_back({table, row, first});
        }
    }
    return split;
}

void LayOutPages(QTextDocument& document, QSizeF page, const QString& html)
{
    document.setPageSize(page);
    document.setHtml(html);
    QTextBlock lone = FirstLoneHeading(document, page.height());
    for (int breaks = 0; lone.isValid() && breaks < MostBreaks; ++breaks) {
        BreakBefore(document, lone);
        lone = FirstLoneHeading(document, page.height());
    }
    // The whole layout first: an edit while the toolkit's layout of the pages below is still pending
    // leaves those pages out.
    document.pageCount();
    FillInPages(document, StagePages(document, page.height()));
}

std::vector<TLaidOutHeading> LaidOutHeadings(const QTextDocument& document, double pageHeight)
{
    std::vector<TLaidOutHeading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!IsHeading(block))
            continue;
        const double top = document.documentLayout()->blockBoundingRect(block).top();
        const int page = int(top / pageHeight);
        const QStringList anchors = block.begin().atEnd() ? QStringList() : block.begin().fragment().charFormat().anchorNames();
        headings.push_back({block.text(), block.blockFormat().headingLevel(), anchors.value(0), page,
                            top - page * pageHeight});
    }
    return headings;
}
