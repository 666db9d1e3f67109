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
// Each mend moves what follows it on its pages, so a later heading or row may come to stand
// badly in turn; a section has a handful of them.
constexpr int MostPasses = 16;
// Marks a break set here, which stays: only a break that the report asks for gives way.
constexpr int MendedBreak = QTextFormat::UserProperty + 1;

bool IsHeading(const QTextBlock& block)
{
    const int level = block.blockFormat().headingLevel();
    return level == 2 || level == 3;
}

int PageOf(double y, double pageHeight)
{
    return int(std::floor(y / pageHeight));
}

QRectF Box(const QTextDocument& document, const QTextBlock& block)
{
    return document.documentLayout()->blockBoundingRect(block);
}

// A heading with no room for its lines below it on its page. A heading at a page's top stays: a
// break would not help it.
bool Lone(const QTextDocument& document, const QTextBlock& heading, double pageHeight)
{
    const QRectF box = Box(document, heading);
    const double top = PageOf(box.top(), pageHeight) * pageHeight;
    return box.bottom() + RoomBelowHeading > top + pageHeight && box.top() > top + RoomBelowHeading;
}

// The innermost table that holds the block; null for none.
QTextTable* TableOf(const QTextBlock& block)
{
    return qobject_cast<QTextTable*>(block.document()->frameAt(block.position()));
}

// The table whose row begins with the block, in its first cell; null for any other block. A
// table of one cell keeps a block together: a picture with its caption, a heading with its lines.
QTextTable* RowStartedBy(const QTextBlock& block, int& row)
{
    QTextTable* table = TableOf(block);
    if (!table)
        return nullptr;
    const QTextTableCell cell = table->cellAt(block.position());
    if (cell.column() != 0 || cell.firstCursorPosition().block() != block)
        return nullptr;
    row = cell.row();
    return table;
}

// The top of the row's first lines and the bottom of its last.
std::pair<double, double> RowExtent(const QTextDocument& document, const QTextTable& table, int row)
{
    double top = std::numeric_limits<double>::max();
    double bottom = 0;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        const QTextBlock end = cell.lastCursorPosition().block().next();
        for (QTextBlock block = cell.firstCursorPosition().block(); block.isValid() && block != end;
             block = block.next()) {
            const QRectF box = Box(document, block);
            top = std::min(top, box.top());
            bottom = std::max(bottom, box.bottom());
        }
    }
    return {top, bottom};
}

// A first row, or the first after the heading rows, moves its whole table, as does a block kept
// together. A row further down stays split: the layout moves a row whole only when no cell's
// first line fits on the page, and has no way to ask for that.
bool MovesItsTable(const QTextTable& table, int row)
{
    return row <= table.format().headerRowCount() || (table.rows() == 1 && table.columns() == 1);
}

// The table that the block begins, and that begins a page by force; null for none.
QTextTable* TableStartingAPage(const QTextBlock& block)
{
    QTextTable* table = TableOf(block);
    const bool starts = table && table->firstPosition() == block.position() &&
                        (table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    return starts ? table : nullptr;
}

bool StartsAPage(const QTextBlock& block)
{
    return (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) || TableStartingAPage(block);
}

// A section that starts a page by force after a page less than half full: it had better follow
// on that page. The title page stays as it is.
bool AfterNearlyEmptyPage(const QTextDocument& document, const QTextBlock& block, double pageHeight)
{
    const QTextBlock before = block.previous();
    const QTextTable* table = TableStartingAPage(block);
    if (!before.isValid() || block.blockFormat().hasProperty(MendedBreak) ||
        (table && table->format().hasProperty(MendedBreak)))
        return false;
    const double bottom = Box(document, before).bottom();
    const int page = PageOf(bottom - 1, pageHeight);
    return page > 0 && bottom - page * pageHeight < pageHeight / 2;
}

// What stands badly on the pages: a heading alone at a page's foot, a row of a table begun on one
// page and ended on the next, a section begun on a new page after a nearly empty one.
struct TPageFault {
    QTextBlock Heading;
    QTextTable* Table = nullptr;
    int Row = 0;
    bool Unbreak = false;
};

// The first fault after each page that is begun by force: what stands after such a break does
// not move when anything before it moves, so those faults are mended together. Or every fault.
std::vector<TPageFault> FirstFaults(const QTextDocument& document, double pageHeight, bool every = false)
{
    std::vector<TPageFault> faults;
    bool found = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (StartsAPage(block)) {
            // Without the break, what follows moves: no more of this section this time.
            found = AfterNearlyEmptyPage(document, block, pageHeight);
            if (found)
                faults.push_back({block, TableStartingAPage(block), 0, true});
        }
        if (found && !every)
            continue;
        int row = 0;
        if (IsHeading(block) && Lone(document, block, pageHeight)) {
            faults.push_back({block});
            found = true;
        } else if (QTextTable* table = RowStartedBy(block, row)) {
            const auto [top, bottom] = RowExtent(document, *table, row);
            const int page = PageOf(top, pageHeight);
            // A row taller than most of a page must be split; so must a block kept together
            // that would leave its page less than half full.
            const bool block = table->rows() == 1 && table->columns() == 1;
            const bool movable = block ? top - page * pageHeight > pageHeight / 2 : bottom - top < 0.8 * pageHeight;
            if (PageOf(bottom - 1, pageHeight) > page && movable && MovesItsTable(*table, row)) {
                faults.push_back({{}, table, row});
                found = true;
            }
        }
    }
    return faults;
}

void BreakBeforeTable(QTextTable& table)
{
    QTextTableFormat format = table.format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    format.setProperty(MendedBreak, true);
    table.setFormat(format);
}

// A break before the heading, or before the block that keeps it with what it heads. Set on the
// laid-out document, it is not read again.
void BreakBefore(const QTextBlock& heading)
{
    QTextCursor cursor(heading);
    QTextTable* kept = cursor.currentTable();
    if (kept && kept->cellAt(0, 0).firstCursorPosition().block() == heading) {
        BreakBeforeTable(*kept);
        return;
    }
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    format.setProperty(MendedBreak, true);
    cursor.mergeBlockFormat(format);
}

void Unbreak(const TPageFault& fault)
{
    if (fault.Table) {
        QTextTableFormat format = fault.Table->format();
        format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        fault.Table->setFormat(format);
    }
    QTextBlockFormat format = fault.Heading.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    QTextCursor(fault.Heading).setBlockFormat(format);
}

// Every fault mended in one edit, then the layout redone once from the first of them on: the
// layout's own update after an edit would only move what follows, keeping its old page breaks.
void Mend(QTextDocument& document, const std::vector<TPageFault>& faults)
{
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (const TPageFault& fault : faults)
        if (fault.Unbreak)
            Unbreak(fault);
        else if (fault.Table)
            BreakBeforeTable(*fault.Table);
        else
            BreakBefore(fault.Heading);
    const TPageFault& first = faults.front();
    const int from = first.Table ? first.Table->firstPosition() - 1 : first.Heading.position();
    document.markContentsDirty(from, document.characterCount() - from);
    edit.endEditBlock();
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

// Drawn on the page in the contents' blank cells: numbers set into the laid-out document would
// have it laid out again.
std::vector<TContentsNumber> ContentsNumbers(const QTextDocument& document, const TStagePages& pages,
                                             double pageHeight)
{
    std::vector<TContentsNumber> numbers;
    const QTextTable* contents = Contents(document);
    if (!contents)
        return numbers;
    for (int row = 1; row < contents->rows(); ++row) {
        const int stage = StageNamed(contents->cellAt(row, 0).firstCursorPosition().block());
        if (stage < 0 || pages[stage] == 0)
            continue;
        const QRectF cell = Box(document, contents->cellAt(row, 2).firstCursorPosition().block());
        const int page = PageOf(cell.top(), pageHeight);
        numbers.push_back({page, cell.translated(0, -page * pageHeight), QString::number(pages[stage])});
    }
    return numbers;
}

}  // namespace

std::vector<TContentsNumber> LayOutPages(QTextDocument& document, QSizeF page, const QString& html)
{
    document.setPageSize(page);
    document.setHtml(html);
    std::vector<TPageFault> faults = FirstFaults(document, page.height());
    for (int pass = 0; !faults.empty() && pass < MostPasses; ++pass) {
        Mend(document, faults);
        faults = FirstFaults(document, page.height());
    }
    return ContentsNumbers(document, StagePages(document, page.height()), page.height());
}

QStringList PageFaults(const QTextDocument& document, double pageHeight)
{
    QStringList faults;
    for (const TPageFault& fault : FirstFaults(document, pageHeight, true)) {
        const QTextBlock block =
            fault.Table && !fault.Unbreak ? fault.Table->cellAt(fault.Row, 0).firstCursorPosition().block() : fault.Heading;
        const QString page = ", p. " + QString::number(PageOf(Box(document, block).top(), pageHeight) + 1);
        faults << (fault.Unbreak ? "after a nearly empty page: " : fault.Table ? "row split: " : "lone heading: ") +
                      block.text().left(60) + page;
    }
    return faults;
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
