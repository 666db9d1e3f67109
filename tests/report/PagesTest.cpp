#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QtTest>

#include "ReportPages.h"

namespace {

const QSizeF Page(500, 400);

// A heading, then a table whose rows wrap their first cell over one to four lines, as the
// report's long tables of values do, and a paragraph after it.
QString LongTable()
{
    QString html = "<html><head><style>td, th { border: 1px solid #808080; padding: 2px 5px; }</style></head><body>"
                   "<h2>Величины</h2><table width=\"100%\"><thead><tr><th width=\"60%\">Величина</th>"
                   "<th>Значение</th></tr></thead><tbody>";
    for (int row = 0; row < 60; ++row)
        html += "<tr><td>" + QString("слово ").repeated(1 + 9 * (row % 4)) + "</td><td>" + QString::number(row) +
                "</td></tr>";
    return html + "</tbody></table><p>Конец.</p></body></html>";
}

int PageOf(double y)
{
    return int(std::floor(y / Page.height()));
}

// The pages on which the row's lines stand, first and last.
std::pair<int, int> PagesOfRow(const QTextDocument& document, const QTextTable& table, int row)
{
    int first = 1 << 20;
    int last = 0;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextBlock block = table.cellAt(row, column).firstCursorPosition().block();
        const QRectF box = document.documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).rect().translated(box.topLeft() - layout->boundingRect().topLeft());
            first = std::min(first, PageOf(line.top()));
            last = std::max(last, PageOf(line.bottom() - 1));
        }
    }
    return {first, last};
}

QStringList SplitRows(const QTextDocument& document)
{
    QStringList split;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextTable* table = qobject_cast<QTextTable*>(document.frameAt(block.position()));
        if (!table || table->firstPosition() != block.position())
            continue;
        for (int row = 0; row < table->rows(); ++row)
            if (const auto [first, last] = PagesOfRow(document, *table, row); first != last)
                split << QString("row %1, pp. %2-%3").arg(row).arg(first + 1).arg(last + 1);
    }
    return split;
}

}  // namespace

class PagesTest : public QObject {
    Q_OBJECT

private slots:
    void RowsDeepInALongTableStayWhole();
};

// The layout alone moves a row to the next page only when no first line of its cells fits; a
// row of several lines stood split at a page's foot, its last lines at the next page's top.
void PagesTest::RowsDeepInALongTableStayWhole()
{
    QTextDocument plain;
    plain.setPageSize(Page);
    plain.setHtml(LongTable());
    QVERIFY2(!SplitRows(plain).isEmpty(), "the fixture no longer splits a row");

    QTextDocument document;
    LayOutPages(document, Page, LongTable());
    QVERIFY(document.pageCount() > 6);
    const QStringList split = SplitRows(document);
    QVERIFY2(split.isEmpty(), qPrintable(split.join("; ")));
    const QStringList faults = PageFaults(document, Page.height());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

QTEST_MAIN(PagesTest)
#include "PagesTest.moc"
