#include "WriteReport.h"

#include <future>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

#include "Design.h"
#include "DesignChoiceSection.h"
#include "ReportErrors.h"
#include "PdfNavigation.h"
#include "ReportHtml.h"
#include "ReportPages.h"
#include "ReportPictures.h"
#include "StaleStages.h"

namespace {

QString FileName(const std::filesystem::path& file)
{
    return QString::fromStdString(file.string());
}

[[noreturn]] void Fail(const std::filesystem::path& file, const QString& reason)
{
    throw EReportError(("Не удалось записать отчет «" + FileName(file) + "»: " + reason).toStdString());
}

constexpr char ReportFontFamily[] = "Liberation Sans";
constexpr double ReportFontSize = 10;  // points
constexpr int ReportResolution = 96;

// Light compression: the pictures are mostly white, and the strongest level takes several times
// as long for a few per cent less.
constexpr int PngQuality = 80;

QString DataUri(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", PngQuality);
    return "data:image/png;base64," + QString::fromLatin1(png.toBase64());
}

// Each picture on a thread of its own: the encoding is most of an HTML report's time.
TReportImages DataUris(const TReportPictures& pictures)
{
    std::vector<std::future<QString>> encoded;
    for (const QImage& image : pictures.Items)
        encoded.push_back(std::async(std::launch::async, [&image] { return DataUri(image); }));
    TReportImages uris;
    for (int i = 0; i < ReportPictureCount; ++i)
        uris.Items[i] = encoded[i].get();
    return uris;
}

// Under the page number, so that no page of a draft passes for the design's: the top margin
// holds the hidden ends of what the page before shows at its foot, which a text reader finds.
void DrawDraftMark(QPainter& painter, QSizeF page, const QString& text)
{
    painter.save();
    painter.setPen(QColor(0xa0, 0x40, 0x00));
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRectF(0, page.height() + 28, page.width(), 20), Qt::AlignHCenter | Qt::AlignTop, text);
    painter.restore();
}

void Open(QSaveFile& out, const std::filesystem::path& file)
{
    if (!out.open(QIODevice::WriteOnly))
        Fail(file, out.errorString());
}

// A failed write of the file shows here too: the save file remembers it.
void Commit(QSaveFile& out, const std::filesystem::path& file)
{
    if (!out.commit())
        Fail(file, out.errorString());
}

void WriteHtml(QSaveFile& out, const TDesign& design, const TReportPictures& pictures, const QString& designChoice)
{
    out.write(ReportHtml(design, DataUris(pictures), QDate::currentDate(), std::nullopt, designChoice).toUtf8());
}

// The bookmarks of the sections and their parts, and the places that the report's links name,
// each a little above its heading.
TPdfNavigation Navigation(const QTextDocument& document, const QPageLayout& layout, double pageHeight)
{
    const double points = 72.0 / 96;
    const double top = layout.fullRectPoints().height() - layout.paintRectPoints().top() + 4;
    TPdfNavigation navigation;
    for (const TLaidOutHeading& heading : LaidOutHeadings(document, pageHeight)) {
        const TPdfPlace place{heading.Page, top - heading.Top * points};
        navigation.Bookmarks.push_back({heading.Title, heading.Level - 1, place});
        if (!heading.Anchor.isEmpty())
            navigation.Anchors.emplace(heading.Anchor, place);
    }
    return navigation;
}

}  // namespace

QPageLayout ReportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 20),
                       QPageLayout::Millimeter);
}

// The pictures go in as the document's own resources. The pages are laid out at the screen's
// 96 pixels to the inch, so that the pictures' widths mean the same as in the browser.
std::vector<TContentsNumber> LayOutPdfReport(QTextDocument& document, const TDesign& design,
                                             const TReportPictures& pictures, const std::optional<QString>& designChoice)
{
    TReportImages sources;
    for (int i = 0; i < ReportPictureCount; ++i) {
        const QImage& image = pictures.Items[i];
        if (image.isNull())
            continue;
        const QString name = ReportPictureName(TReportPicture(i));
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
        sources.Items[i] = name;
    }
    QFont font(ReportFontFamily);
    font.setPointSizeF(ReportFontSize);
    document.setDefaultFont(font);
    return LayOutPages(document, ReportPageLayout().paintRectPixels(ReportResolution).size(),
                ReportHtml(design, sources, QDate::currentDate(), TStagePages{}, designChoice));
}

namespace {

void WritePdf(QSaveFile& out, const TDesign& design, const TReportPictures& pictures, const QString& designChoice)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QTextDocument document;
    const std::vector<TContentsNumber> numbers = LayOutPdfReport(document, design, pictures, designChoice);
    QFont font(ReportFontFamily);
    font.setPointSizeF(ReportFontSize);

    QPdfWriter writer(&buffer);
    writer.setResolution(ReportResolution);
    writer.setPageLayout(ReportPageLayout());
    writer.setCreator("Velkor");
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    const QSizeF page = writer.pageLayout().paintRectPixels(writer.resolution()).size();

    QPainter painter(&writer);
    painter.setFont(font);
    const std::vector<TStage> stale = StaleStages(design);
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
        painter.restore();
        for (const TContentsNumber& number : numbers)
            if (number.Page == i)
                painter.drawText(number.Place, Qt::AlignLeft | Qt::AlignTop, number.Text);
        const QRectF footer(0, page.height() + 8, page.width(), 20);
        painter.drawText(footer, Qt::AlignHCenter | Qt::AlignTop,
                         QString("Страница %1 из %2").arg(i + 1).arg(pages));
        if (!stale.empty())
            DrawDraftMark(painter, page, DraftText(stale));
    }
    painter.end();
    AddNavigation(pdf, Navigation(document, writer.pageLayout(), page.height()));
    out.write(pdf);
}

}  // namespace

TReportFormat ReportFormatOf(const std::filesystem::path& file)
{
    const QString extension = QString::fromStdString(file.extension().string()).toLower();
    if (extension == ".pdf")
        return TReportFormat::Pdf;
    if (extension == ".html" || extension == ".htm")
        return TReportFormat::Html;
    throw EReportError(("Отчет «" + FileName(file) + "» не записан: имя файла должно оканчиваться на "
                        ".pdf, .html или .htm.")
                           .toStdString());
}

void WriteReport(const std::filesystem::path& file, const TDesign& design)
{
    const TReportFormat format = ReportFormatOf(file);
    // The search over the design's choices, most of the text's time, runs while the pictures are
    // drawn.
    std::future<QString> designChoice = std::async(std::launch::async, [&design] { return DesignChoiceSection(design); });
    const TReportPictures pictures = ReportPictures(design);
    const QString choice = designChoice.get();
    QSaveFile out(FileName(file));
    Open(out, file);
    if (format == TReportFormat::Pdf)
        WritePdf(out, design, pictures, choice);
    else
        WriteHtml(out, design, pictures, choice);
    Commit(out, file);
}
