#include "ReportPages.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include "ReportHtml.h"

namespace {

constexpr double RoomBelowHeading = 60;  // pixels: three lines of text at the least
// At one block: a section that follows on, then its heading moved to the next page.
constexpr int MostMends = 3;
// Marks a break set here, which stays: only a break that the report asks for gives way.
constexpr int MendedBreak = QTextFormat::UserProperty + 1;
// On a row's cells, the room added below it so that the next row begins the next page, in pixels.
constexpr int MendedRoom = QTextFormat::UserProperty + 2;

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

// Where the block's lines are placed from, in the document.
QPointF LinesOrigin(const QTextDocument& document, const QTextBlock& block)
{
    return Box(document, block).topLeft() - block.layout()->boundingRect().topLeft();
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
// together. A row further down is moved by room added below the row above it, down to the page's
// foot, as the layout itself stretches the row above one that it moves whole.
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
    double Room = 0;  // to add below the row above Row; less than 0: the room there fails to move it
};

// The room added below the row, 0 for none.
double RoomBelow(const QTextTable& table, int row)
{
    return table.cellAt(row, 0).format().doubleProperty(MendedRoom);
}

double BottomPadding(const QTextTable& table, const QTextTableCell& cell)
{
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    return format.hasProperty(QTextFormat::TableCellBottomPadding) ? format.bottomPadding()
                                                                   : table.format().cellPadding();
}

// The room below the row above this one that moves this row to the next page: the layout moves
// a row whole when none of its cells' first lines fits above the page's foot, less the
// document's margin, the cells' spacing and the cell's bottom padding, and the room pushes the
// highest of those lines a pixel past it. The row above ends more than a line higher, so that its
// own lines, which the room's padding keeps above it too, stay on their page.
double RoomToMove(const QTextDocument& document, const QTextTable& table, int row, double pageFoot)
{
    double room = 0;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        const QTextBlock block = cell.firstCursorPosition().block();
        if (cell.column() != column || block.layout()->lineCount() == 0)
            continue;
        const double foot = LinesOrigin(document, block).y() + block.layout()->lineAt(0).rect().bottom();
        const double margin = document.documentMargin() + table.format().cellSpacing() + BottomPadding(table, cell);
        room = std::max(room, pageFoot - margin - foot + 1);
    }
    return room;
}

// The room below the row, in each of its cells' bottom paddings: the row is as tall as its
// tallest cell.
void SetRoomBelow(QTextTable& table, int row, double room)
{
    for (int column = 0; column < table.columns(); ++column) {
        QTextTableCell cell = table.cellAt(row, column);
        if (cell.row() != row || cell.column() != column)
            continue;
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setBottomPadding(BottomPadding(table, cell) + room);
        format.setProperty(MendedRoom, room);
        cell.setFormat(format);
    }
}

// Where a row begins when the layout moves it to a page's top: below the table's heading rows,
// repeated there, and a little for the margins and paddings.
double TopOfAPage(const QTextDocument& document, const QTextTable& table)
{
    constexpr double Margins = 24;
    if (table.format().headerRowCount() == 0)
        return Margins;
    const auto [top, bottom] = RowExtent(document, table, 0);
    return bottom - top + 2 * Margins;
}

// What stands badly at the block, which begins a section, a heading or a table's row; none for
// any other block.
std::optional<TPageFault> FaultAt(const QTextDocument& document, const QTextBlock& block, double pageHeight)
{
    if (StartsAPage(block) && AfterNearlyEmptyPage(document, block, pageHeight))
        return TPageFault{block, TableStartingAPage(block), 0, true};
    if (IsHeading(block) && Lone(document, block, pageHeight))
        return TPageFault{block};
    int row = 0;
    QTextTable* table = RowStartedBy(block, row);
    if (!table)
        return std::nullopt;
    const auto [top, bottom] = RowExtent(document, *table, row);
    const int page = PageOf(top, pageHeight);
    // Room added above the row must bring it to the next page's top.
    if (row > 0 && RoomBelow(*table, row - 1) > 0) {
        const double above = RowExtent(document, *table, row - 1).first;
        if (page != PageOf(above, pageHeight) + 1 || top - page * pageHeight > TopOfAPage(document, *table))
            return TPageFault{{}, table, row, false, -1};
        return std::nullopt;
    }
    // A table taller than most of a page must be split; so must a block kept together or a row
    // further down that would leave its page less than half full.
    const bool whole = MovesItsTable(*table, row);
    const bool kept = table->rows() == 1 && table->columns() == 1;
    const bool movable = kept || !whole ? top - page * pageHeight > pageHeight / 2 : bottom - top < 0.8 * pageHeight;
    if (PageOf(bottom - 1, pageHeight) <= page || !movable)
        return std::nullopt;
    const double room = whole ? 0 : RoomToMove(document, *table, row, (page + 1) * pageHeight);
    return TPageFault{{}, table, row, false, room};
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

// The layout's own update after an edit would only move what follows, keeping its old page
// breaks: it is redone from the fault on, as far as it had gone.
void Mend(QTextDocument& document, const TPageFault& fault)
{
    QTextCursor edit(&document);
    edit.beginEditBlock();
    if (fault.Unbreak)
        Unbreak(fault);
    else if (fault.Table && fault.Room > 0)
        SetRoomBelow(*fault.Table, fault.Row - 1, fault.Room);
    else if (fault.Table)
        BreakBeforeTable(*fault.Table);
    else
        BreakBefore(fault.Heading);
    const int from = fault.Table ? fault.Table->firstPosition() - 1 : fault.Heading.position();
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

// One sweep over the blocks, each fault mended where it is found: the layout, made lazily as far
// as the sweep reads it, is made again from the mend on, and what stands before it stays.
std::vector<TContentsNumber> LayOutPages(QTextDocument& document, QSizeF page, const QString& html)
{
    document.setPageSize(page);
    document.setHtml(html);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A section that follows on may then leave its heading at the page's foot.
        for (int mends = 0; mends < MostMends; ++mends) {
            const std::optional<TPageFault> fault = FaultAt(document, block, page.height());
            if (!fault || fault->Room < 0)
                break;
            Mend(document, *fault);
        }
    }
    return ContentsNumbers(document, StagePages(document, page.height()), page.height());
}

QStringList PageFaults(const QTextDocument& document, double pageHeight)
{
    QStringList faults;
    for (QTextBlock at = document.begin(); at.isValid(); at = at.next()) {
        const std::optional<TPageFault> found = FaultAt(document, at, pageHeight);
        if (!found)
            continue;
        const TPageFault& fault = *found;
        const QTextBlock block =
            fault.Table && !fault.Unbreak ? fault.Table->cellAt(fault.Row, 0).firstCursorPosition().block() : fault.Heading;
        const QString page = ", p. " + QString::number(PageOf(Box(document, block).top(), pageHeight) + 1);
        const char* kind = fault.Unbreak  ? "after a nearly empty page: "
                           : fault.Room < 0 ? "room left above a row: "
                           : fault.Table    ? "row split: "
                                            : "lone heading: ";
        faults << kind + block.text().left(60) + page;
    }
    // Every page but the last at least half full, but for one before a section that must begin
    // a page: its lines' feet, as laid out, in the blocks of the text and of every table's cells.
    const int pages = document.pageCount();
    std::vector<double> fill(pages, 0);
    std::vector<bool> begunByForce(pages + 1, false);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const double origin = LinesOrigin(document, block).y();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const double foot = origin + layout->lineAt(i).rect().bottom();
            const int page = std::clamp(PageOf(foot - 1, pageHeight), 0, pages - 1);
            fill[page] = std::max(fill[page], foot - page * pageHeight);
        }
        const QTextTable* table = TableStartingAPage(block);
        const bool mended = block.blockFormat().hasProperty(MendedBreak) || (table && table->format().hasProperty(MendedBreak));
        if (StartsAPage(block) && !mended)
            begunByForce[std::clamp(PageOf(Box(document, block).top(), pageHeight), 0, pages)] = true;
    }
    for (int page = 0; page + 1 < pages; ++page)
        if (fill[page] < pageHeight / 2 && !begunByForce[page + 1])
            faults << "less than half full: p. " + QString::number(page + 1);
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
