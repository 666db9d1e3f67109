#include <algorithm>
#include <limits>
#include <map>

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QTextDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "CostValues.h"
#include "Design.h"
#include "DesignFile.h"
#include "DesignFileIo.h"
#include "ExampleFigures.h"
#include "QuantityText.h"
#include "ReferenceTables.h"
#include "ReportErrors.h"
#include "StageRecords.h"
#include "ReportPages.h"
#include "ReportPictures.h"
#include "ReportSources.h"
#include "TankOutline.h"
#include "Transformer.h"
#include "TransformerHandover.h"
#include "WriteReport.h"

namespace {

TDesign ExampleD()
{
    TDesign design = LoadDesign(VELKOR_EXAMPLE_DESIGN);
    ComputeAvailableStages(design, BuiltInReferenceTables());
    return design;
}

// A fresh design of the catalogue's 1000 kVA 10/0,4 kV copper rating, every stage computed
// with the program's defaults.
TDesign Design1000kVA()
{
    TDesign design;
    design.Rating.NoLoadLoss = 2450;
    design.Rating.NoLoadCurrent = 1.4;
    TTransformerInput input;
    input.PhaseCount = TReal48::Round(3);
    input.LimbCount = TReal48::Round(3);
    input.RatedPower = TReal48::Round(1000);
    input.ShortCircuitLoss = TReal48::Round(12200);
    input.ShortCircuitVoltage = TReal48::Round(5.5);
    input.HighVoltage = TReal48::Round(10);
    input.LowVoltage = TReal48::Round(0.4);
    HandOverTransformer(design, input, CalcTransformer(input, [](std::string_view) {}));
    ComputeAvailableStages(design, BuiltInReferenceTables());
    return design;
}

QByteArray ReadAll(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The PDF's text as pdftotext reads it, with its options; null without pdftotext.
QString PdfText(const QString& file, QStringList options = {})
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        return {};
    QProcess process;
    process.start(pdftotext, options << "-enc" << "UTF-8" << file << "-");
    if (!process.waitForFinished() || process.exitCode() != 0)
        return "pdftotext failed";
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's outline and links as pdftohtml reads them, in its XML; null without it.
QString PdfOutlineAndLinks(const QString& file)
{
    const QString pdftohtml = QStandardPaths::findExecutable("pdftohtml");
    if (pdftohtml.isEmpty())
        return {};
    QProcess process;
    process.start(pdftohtml, {"-xml", "-i", "-stdout", "-q", file});
    if (!process.waitForFinished() || process.exitCode() != 0)
        return "pdftohtml failed";
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The table cells' texts without their typesetting: the decimal marks' alignment, the spaces
// and joiners that keep a number with its unit.
QString PlainCells(QString html)
{
    html.remove(" align=\"right\"");
    html.remove(QChar(0x2007));
    html.remove(QChar(0x2008));
    html.remove(QChar(0x2060));
    return html.replace(QChar(0x00A0), ' ');
}

// The worked example's figures, as the report writes them: 5 digits, decimal comma.
QString Figure(double value)
{
    QString text = QString::fromStdString(FormatQuantity(value, 5, U','));
    if (text.startsWith(u'-'))
        text[0] = QChar(0x2212);
    return text;
}

}  // namespace

using TDesignChange = void (*)(TDesign&);
Q_DECLARE_METATYPE(TDesignChange)

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void HtmlHoldsEveryStagesFigures_data();
    void HtmlHoldsEveryStagesFigures();
    void HtmlNamesTheSourceOfEveryTableValue();
    void HtmlHoldsTheTapsAndTheConductorsUsed();
    void HtmlHoldsThePacksOfTheLimb();
    void HtmlHoldsTheTanksRowsRisesAndCooling();
    void TitleNamesTheTypeAndTheDate();
    void AutoTransformerIsNamedAsSuchWithoutAType();
    void ValuesListNamesEveryValueOfEveryStage();
    void SourcesAreListedOnceAndNumbered();
    void HtmlNamesTheDesignersOwnValues();
    void HtmlIsOneFileWithItsPictures();
    void HtmlEscapesTextsFromTheDesignFile();
    void FiguresThatAreNoNumbersShowAsDashes();
    void MegabyteTextsAreCutShort();
    void StagesNotComputedOrOutOfDateAreMarked();
    void OutOfDateResultsMeetNothingAndMakeADraft();
    void DataSheetGivesTheStagesFigures();
    void BillOfMaterialsAddsUp();
    void EfficiencyOverTheLoad();
    void NumbersStandOnTheirDecimalMarks();
    void SummaryComparesTheRatingWithTheDesign_data();
    void SummaryComparesTheRatingWithTheDesign();
    void PdfIsADocumentWithTheReportsTexts();
    void PdfContentsNameEachStagesPage();
    void PdfLeavesNoHeadingAtAPagesFoot();
    void PagesHoldNoSplitRowLoneHeadingNorNearlyEmptyPage_data();
    void PagesHoldNoSplitRowLoneHeadingNorNearlyEmptyPage();
    void PdfHasBookmarksAndLinksToTheSections();
    void HtmlLinksLeadToTheSections();
    void ReportThatCannotBeWrittenChangesNothing_data();
    void ReportThatCannotBeWrittenChangesNothing();

private:
    QString WriteHtml(const TDesign& design)
    {
        const QString file = dir_.filePath("report.html");
        WriteReport(file.toStdString(), design);
        return PlainCells(QString::fromUtf8(ReadAll(file)));
    }

    // The worked design's report, written once for the tests that only read it.
    const QString& ExampleHtml()
    {
        static const QString html = WriteHtml(ExampleD());
        return html;
    }
    const QString& ExamplePdf()
    {
        static const QString file = [this] {
            const QString path = dir_.filePath("example.pdf");
            WriteReport(path.toStdString(), ExampleD());
            return path;
        }();
        return file;
    }

    QTemporaryDir dir_;
};

void ReportTest::HtmlHoldsEveryStagesFigures_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("stage 1 Uф1 230,94 V") << ExampleValue(TStage::ElectricalQuantities, "Uф1");
    QTest::newRow("stage 1 Iф1 360,84 A") << ExampleValue(TStage::ElectricalQuantities, "Iф1");
    QTest::newRow("stage 1 Uф2 5773,5 V") << ExampleValue(TStage::ElectricalQuantities, "Uф2");
    QTest::newRow("stage 1 Iф2 14,434 A") << ExampleValue(TStage::ElectricalQuantities, "Iф2");
    QTest::newRow("stage 1 up 4,2497 %") << ExampleValue(TStage::ElectricalQuantities, "up");
    QTest::newRow("stage 2 A 0,13276 m") << ExampleValue(TStage::MainDimensions, "A");
    QTest::newRow("stage 2 d 0,15788 m") << ExampleValue(TStage::MainDimensions, "d");
    QTest::newRow("stage 2 βн 2,3857") << ExampleValue(TStage::MainDimensions, "βн");
    QTest::newRow("stage 2 d12 0,2244 m") << ExampleValue(TStage::MainDimensions, "d12");
    QTest::newRow("stage 2 l 0,2955 m") << ExampleValue(TStage::MainDimensions, "l");
    QTest::newRow("stage 2 Пс 190,4 cm²") << 1e4 * ExampleValue(TStage::MainDimensions, "Пс");
    QTest::newRow("stage 2 uв 6,7631 V") << ExampleValue(TStage::MainDimensions, "uв");
    QTest::newRow("stage 2 Jср 3,1612 A/mm²") << 1e-6 * ExampleValue(TStage::MainDimensions, "Jср");
    QTest::newRow("stage 3 w1 34") << ExampleValue(TStage::LvWinding, "w1");
    QTest::newRow("stage 3 uв 6,7924 V") << ExampleValue(TStage::LvWinding, "uв");
    QTest::newRow("stage 3 Bс 1,6069 T") << ExampleValue(TStage::LvWinding, "Bс");
    QTest::newRow("stage 3 J1 3,2809 A/mm²") << 1e-6 * ExampleValue(TStage::LvWinding, "J1");
    QTest::newRow("stage 3 l1 0,3042 m") << ExampleValue(TStage::LvWinding, "l1");
    QTest::newRow("stage 3 a1 21,86 mm") << 1e3 * ExampleValue(TStage::LvWinding, "a1");
    QTest::newRow("stage 3 D1″ 0,21672 m") << ExampleValue(TStage::LvWinding, "D1″");
    QTest::newRow("stage 3 Go1 61,121 kg") << ExampleValue(TStage::LvWinding, "Go1");
    QTest::newRow("stage 4 w2н 850") << ExampleValue(TStage::HvWinding, "w2н");
    QTest::newRow("stage 4 w2 894") << ExampleValue(TStage::HvWinding, "w2");
    QTest::newRow("stage 4 J2 2,9404 A/mm²") << 1e-6 * ExampleValue(TStage::HvWinding, "J2");
    QTest::newRow("stage 4 Uмсл 1453,6 V") << ExampleValue(TStage::HvWinding, "Uмсл");
    QTest::newRow("stage 4 a2 33,08 mm") << 1e3 * ExampleValue(TStage::HvWinding, "a2");
    QTest::newRow("stage 4 D2′ 0,23472 m") << ExampleValue(TStage::HvWinding, "D2′");
    QTest::newRow("stage 4 C 0,31088 m") << ExampleValue(TStage::HvWinding, "C");
    QTest::newRow("stage 4 Go2н 93,726 kg") << ExampleValue(TStage::HvWinding, "Go2н");
    QTest::newRow("stage 5 Pосн1 1579 W") << ExampleValue(TStage::ShortCircuitLosses, "Pосн1");
    QTest::newRow("stage 5 Pосн2 1944,9 W") << ExampleValue(TStage::ShortCircuitLosses, "Pосн2");
    QTest::newRow("stage 5 kд1 1,0077") << ExampleValue(TStage::ShortCircuitLosses, "kд1");
    QTest::newRow("stage 5 Pотв1 57,694 W") << ExampleValue(TStage::ShortCircuitLosses, "Pотв1");
    QTest::newRow("stage 5 q1 949,34 W/m²") << ExampleValue(TStage::ShortCircuitLosses, "q1");
    QTest::newRow("stage 5 Pб 37,5 W") << ExampleValue(TStage::ShortCircuitLosses, "Pб");
    QTest::newRow("stage 5 Pк 3652,1 W") << ExampleValue(TStage::ShortCircuitLosses, "Pк");
    QTest::newRow("stage 5 ΔPк −1,29 %") << -1.29;  // deviations as the report rounds them
    QTest::newRow("stage 6 ua 1,4608 %") << ExampleValue(TStage::ShortCircuitVoltage, "ua");
    QTest::newRow("stage 6 kр 0,93309") << ExampleValue(TStage::ShortCircuitVoltage, "kр");
    QTest::newRow("stage 6 up 4,2387 %") << ExampleValue(TStage::ShortCircuitVoltage, "up");
    QTest::newRow("stage 6 uk 4,4834 %") << ExampleValue(TStage::ShortCircuitVoltage, "uк");
    QTest::newRow("stage 6 iк.max2 609,48 A") << ExampleValue(TStage::ShortCircuitVoltage, "iк.max2");
    QTest::newRow("stage 6 Fр 366,61 kN") << 1e-3 * ExampleValue(TStage::ShortCircuitVoltage, "Fр");
    QTest::newRow("stage 6 σ1 15,603 MPa") << 1e-6 * ExampleValue(TStage::ShortCircuitVoltage, "σ1");
    QTest::newRow("stage 6 θк1 254,62 °C") << ExampleValue(TStage::ShortCircuitVoltage, "θк1");
    QTest::newRow("stage 7 Пф 197,1 cm²") << 1e4 * ExampleValue(TStage::MagneticSystem, "Пф");
    QTest::newRow("stage 7 kкр 0,92178") << ExampleValue(TStage::MagneticSystem, "kкр");
    QTest::newRow("stage 7 Пс 191,19 cm²") << 1e4 * ExampleValue(TStage::MagneticSystem, "Пс");
    QTest::newRow("stage 7 Vу 2646,5 cm³") << 1e6 * ExampleValue(TStage::MagneticSystem, "Vу");
    QTest::newRow("stage 7 lс 0,3642 m") << ExampleValue(TStage::MagneticSystem, "lс");
    QTest::newRow("stage 7 Gу 19,639 kg") << ExampleValue(TStage::MagneticSystem, "Gу");
    QTest::newRow("stage 7 Gя′ 181,87 kg") << ExampleValue(TStage::MagneticSystem, "Gя′");
    QTest::newRow("stage 7 Gя 221,15 kg") << ExampleValue(TStage::MagneticSystem, "Gя");
    QTest::newRow("stage 7 Gс″ 11,288 kg") << ExampleValue(TStage::MagneticSystem, "Gс″");
    QTest::newRow("stage 7 Gс 171,09 kg") << ExampleValue(TStage::MagneticSystem, "Gс");
    QTest::newRow("stage 7 Gст 392,24 kg") << ExampleValue(TStage::MagneticSystem, "Gст");
    QTest::newRow("stage 7 Bс 1,6003 T") << ExampleValue(TStage::MagneticSystem, "Bс");
    QTest::newRow("stage 7 Bкос 1,1316 T") << ExampleValue(TStage::MagneticSystem, "Bкос");
    QTest::newRow("stage 8 Pх 742,32 W") << ExampleValue(TStage::NoLoad, "Pх");
    QTest::newRow("stage 8 ΔPх 0,31 %") << 0.31;
    QTest::newRow("stage 8 Qх 3461,5 VA") << ExampleValue(TStage::NoLoad, "Qх");
    QTest::newRow("stage 8 i0 1,3846 %") << ExampleValue(TStage::NoLoad, "i0");
    QTest::newRow("stage 8 i0а 0,29693 %") << ExampleValue(TStage::NoLoad, "i0а");
    QTest::newRow("stage 8 i0р 1,3524 %") << ExampleValue(TStage::NoLoad, "i0р");
    QTest::newRow("stage 8 Pх + Pк 4394,4 W") << ExampleValue(TStage::NoLoad, "Pх + Pк");
    QTest::newRow("stage 8 ΔΣP −1,03 %") << -1.03;
    QTest::newRow("stage 8 η 97,85 %") << 100 * ExampleValue(TStage::NoLoad, "η");
    QTest::newRow("stage 9 kN 1,6667") << ExampleValue(TStage::WindingThermal, "kN");
    QTest::newRow("stage 9 θ0,1 2,0941 °C") << ExampleValue(TStage::WindingThermal, "θ0,1");
    QTest::newRow("stage 9 θо.м1 17,43 °C") << ExampleValue(TStage::WindingThermal, "θо.м1");
    QTest::newRow("stage 9 θо.м.ср1 19,524 °C") << ExampleValue(TStage::WindingThermal, "θо.м.ср1");
    QTest::newRow("stage 9 p 1,0265E5 W/m³") << ExampleValue(TStage::WindingThermal, "p");
    QTest::newRow("stage 9 λ′ 1,5867") << ExampleValue(TStage::WindingThermal, "λ′");
    QTest::newRow("stage 9 λср 0,81394") << ExampleValue(TStage::WindingThermal, "λср");
    QTest::newRow("stage 9 a′ 18,6 mm") << 1e3 * ExampleValue(TStage::WindingThermal, "a′");
    QTest::newRow("stage 9 θ0,2 5,4538 °C") << ExampleValue(TStage::WindingThermal, "θ0,2");
    QTest::newRow("stage 9 θ0ср,2 3,6359 °C") << ExampleValue(TStage::WindingThermal, "θ0ср,2");
    QTest::newRow("stage 9 θо.м2 16,341 °C") << ExampleValue(TStage::WindingThermal, "θо.м2");
    QTest::newRow("stage 9 θо.м.ср2 19,977 °C") << ExampleValue(TStage::WindingThermal, "θо.м.ср2");
    QTest::newRow("stage 10 B 0,41288 m") << ExampleValue(TStage::TankThermal, "B");
    QTest::newRow("stage 10 A 0,98264 m") << ExampleValue(TStage::TankThermal, "A");
    QTest::newRow("stage 10 Hач 0,7342 m") << ExampleValue(TStage::TankThermal, "Hач");
    QTest::newRow("stage 10 H 1,0342 m") << ExampleValue(TStage::TankThermal, "H");
    QTest::newRow("stage 10 ΣP 4394,4 W") << ExampleValue(TStage::TankThermal, "ΣP");
    QTest::newRow("stage 10 θм.в allowed 45,023 °C") << ExampleValue(TStage::TankThermal, "θм.в,доп");
    QTest::newRow("stage 10 θб.в target 40,023 °C") << ExampleValue(TStage::TankThermal, "θб.в,доп");
    QTest::newRow("stage 10 Пк.гл 2,52 m²") << ExampleValue(TStage::TankThermal, "Пк.гл");
    QTest::newRow("stage 10 Пкр 0,29208 m²") << ExampleValue(TStage::TankThermal, "Пкр");
    QTest::newRow("stage 10 Пк.тр 9,9996 m²") << ExampleValue(TStage::TankThermal, "Пк.тр");
    QTest::newRow("stage 10 kф·Пк.тр 12,75 m²") << ExampleValue(TStage::TankThermal, "kф·Пк.тр");
    QTest::newRow("stage 10 Пи 4,534 m²") << ExampleValue(TStage::TankThermal, "Пи");
    QTest::newRow("stage 10 Пк′ 13,256 m²") << ExampleValue(TStage::TankThermal, "Пк′");
    QTest::newRow("stage 10 Пк 15,562 m²") << ExampleValue(TStage::TankThermal, "Пк");
    QTest::newRow("stage 10 θб.в 36,405 °C") << ExampleValue(TStage::TankThermal, "θб.в");
    QTest::newRow("stage 10 θм.б 5,6413 °C") << ExampleValue(TStage::TankThermal, "θм.б");
    QTest::newRow("stage 10 θм.в 42,046 °C") << ExampleValue(TStage::TankThermal, "θм.в");
    QTest::newRow("stage 10 θм.в.в 50,456 °C") << ExampleValue(TStage::TankThermal, "θм.в.в");
    QTest::newRow("stage 10 θо.в1 61,57 °C") << ExampleValue(TStage::TankThermal, "θо.в1");
    QTest::newRow("stage 10 θо.в2 62,023 °C") << ExampleValue(TStage::TankThermal, "θо.в2");
}

void ReportTest::HtmlHoldsEveryStagesFigures()
{
    QFETCH(double, value);
    const QString& html = ExampleHtml();
    QVERIFY2(html.contains("<td>" + Figure(value) + "</td>"), qPrintable(Figure(value)));
}

void ReportTest::HtmlNamesTheSourceOfEveryTableValue()
{
    const TDesign design = ExampleD();
    const QString html = WriteHtml(design);
    for (const auto* values : {&design.MainDimensions->Values, &design.LvWinding->Values, &design.HvWinding->Values,
                               &design.MagneticSystem->Values, &design.NoLoad->Values,
                               &design.WindingThermal->Values, &design.TankThermal->Values}) {
        QVERIFY(!values->empty());
        for (const TTableValue& value : *values)
            QVERIFY2(html.contains(SourceText(value.Source).toHtmlEscaped()), value.Key.c_str());
    }
    // The low-confidence values stand out.
    QVERIFY(html.contains("<b>низкая ⚠</b>"));
}

// The turns at each tap, highest first, the rated one marked; the conductor the designer chose
// marked among those that fit, and a chosen one from outside that list named as such.
void ReportTest::HtmlHoldsTheTapsAndTheConductorsUsed()
{
    TDesign design = ExampleD();
    QString html = WriteHtml(design);
    QVERIFY(html.contains("<tr><td>+5</td><td>6062,2</td><td>894</td></tr>\n"
                          "<tr><td>+2,5</td><td>5917,8</td><td>872</td></tr>\n"
                          "<tr class=\"marked\"><td>0</td><td>5773,5</td><td>850</td></tr>\n"
                          "<tr><td>−2,5</td><td>5629,2</td><td>828</td></tr>\n"
                          "<tr><td>−5</td><td>5484,8</td><td>806</td></tr>\n"));
    QVERIFY(html.contains(QRegularExpression("<tr class=\"marked\"><td>\\d+</td><td>2,36 × 8</td><td>2 × 3</td>"
                                             "<td>109,98</td><td>−3,65</td><td>2,94</td><td><b>принят</b>")));
    QVERIFY(html.contains(QRegularExpression("<tr class=\"marked\"><td>1</td><td>2,5</td><td>1</td>"
                                             "<td>4,9087</td><td>3,44</td><td><b>принят</b>")));
    QCOMPARE(html.count("<b>принят</b>"), 2);
    // Three conductors side by side across a layer: the LV winding's one warning.
    QVERIFY(html.contains("<td><a href=\"#stage-3\">3. Расчет обмотки низкого напряжения</a></td><td><span class=\"warning\"><b>рассчитан, "
                          "предупреждений: 1</b></span></td>"));
    QVERIFY(html.contains("<td><a href=\"#stage-4\">4. Расчет обмотки высокого напряжения</a></td><td>рассчитан</td>"));
    // The LV winding's 254.6 °C after a short circuit is a failed limit, not advice.
    QVERIFY(html.contains(QRegularExpression("<td><a href=\"#stage-6\">6\\. [^<]*</a></td><td><span class=\"warning\"><b>не выдержано "
                                             "пределов: 1</b></span></td>")));

    design.HvWinding->Candidates.erase(design.HvWinding->Candidates.begin());
    html = WriteHtml(design);
    QVERIFY(html.contains("Принятый провод d = 2,5 мм задан проектировщиком и в список"));
}

// Widest first, in mm, with their areas, and their sum as stage 7 found it.
void ReportTest::HtmlHoldsThePacksOfTheLimb()
{
    const QString& html = ExampleHtml();
    QVERIFY(html.contains("<tr><td>1</td><td>160</td><td>40,311</td><td>20,156</td><td>64,498</td></tr>\n"
                          "<tr><td>2</td><td>145</td><td>38,429</td><td>39,37</td><td>55,722</td></tr>\n"
                          "<tr><td>3</td><td>125</td><td>28,963</td><td>53,852</td><td>36,204</td></tr>\n"
                          "<tr><td>4</td><td>105</td><td>19,576</td><td>63,64</td><td>20,555</td></tr>\n"
                          "<tr><td>5</td><td>80</td><td>17,029</td><td>72,154</td><td>13,624</td></tr>\n"
                          "<tr><td>6</td><td>45</td><td>14,436</td><td>79,373</td><td>6,4964</td></tr>\n"
                          "<tr><td><b>Итого</b></td><td></td><td></td><td></td><td><b>Пф = 197,1</b></td></tr>"));
}

// The rows of bent tubes from the wall outwards, every rise over the air against its limit, and
// the cooling in words: the automatic counts, the smallest arrangement; the radiators' data stand
// only in the list of all values while the tank has tubes, and the other way round.
void ReportTest::HtmlHoldsTheTanksRowsRisesAndCooling()
{
    TDesign design = ExampleD();
    QString html = WriteHtml(design);
    QVERIFY(html.contains("<tr><td>1</td><td>50</td><td>734,2</td><td>1005,2</td></tr>\n"
                          "<tr><td>2</td><td>100</td><td>834,2</td><td>1205,2</td></tr>\n"));
    QVERIFY(html.contains("<tr><td>Превышение стенки бака над воздухом</td><td>θб.в</td><td>36,405</td><td></td><td></td>"
                          "</tr>"));
    QVERIFY(html.contains("<tr><td>Превышение верхних слоев масла над воздухом</td><td>θм.в.в</td><td>50,456</td>"
                          "<td>не более 60</td><td>в норме</td></tr>"));
    QVERIFY(html.contains("<tr><td>Среднее превышение обмотки ВН над воздухом</td><td>θо.в2</td><td>62,023</td>"
                          "<td>не более 65</td><td>в норме</td></tr>"));
    QVERIFY(html.contains("число рядов: 2 (выбрано автоматически); труб в ряду: 48 (выбрано автоматически); "
                          "наибольшее число труб в ряду по периметру стенки: 48."));
    QVERIFY(html.contains("<p>Наименьшее охлаждение, при котором выдерживаются пределы: рядов труб 2, труб в ряду "));
    QCOMPARE(html.count("<td>Поверхность труб одного радиатора</td>"), 1);
    QCOMPARE(html.count("<td>Шаг труб в ряду</td>"), 1);

    design.Overrides.Set(TStage::TankThermal, "cooling", 1);
    ComputeStage(design, TStage::TankThermal, BuiltInReferenceTables());
    html = WriteHtml(design);
    QVERIFY(html.contains("Гладкий бак с навесными радиаторами из прямых труб; число радиаторов: " +
                          QString::number(design.TankThermal->Result.Radiators) + " (выбрано автоматически)."));
    QVERIFY(html.contains("<td>Число радиаторов</td><td>nрад</td>"));
    QVERIFY(!html.contains("Ряды труб, от стенки наружу"));
    // Each value once: in the section for the cooling used, in the appendix for the other.
    QCOMPARE(html.count("<td>Поверхность труб одного радиатора</td>"), 1);
    QCOMPARE(html.count("<td>Шаг труб в ряду</td>"), 1);
}

// A course project's title: the kind, the rating and the type as catalogues write it, and the
// day of the calculation.
void ReportTest::TitleNamesTheTypeAndTheDate()
{
    const QString& html = ExampleHtml();
    QVERIFY(html.contains("<h1>Трансформатор 250 кВА, 10/0,4 кВ</h1>\n<p class=\"title\">Расчет силового масляного "
                          "трансформатора ТМ-250/10, группа соединения Y/Yн-0; классы напряжения: ВН 10 кВ (по "
                          "линейному напряжению), НН 1 кВ (по линейному напряжению)<br>"));
    QVERIFY(html.contains("дата расчета " + QDate::currentDate().toString("dd.MM.yyyy")));
    QVERIFY(html.indexOf("<h1>") < html.indexOf("Номинальные данные"));
}

// The later stages do not cover an autotransformer: those kept from before stand out of date.
void ReportTest::AutoTransformerIsNamedAsSuchWithoutAType()
{
    TDesign design = ExampleD();
    SetAutoTransformer(design);
    const QString html = WriteHtml(design);
    QVERIFY(html.contains("<h1>Автотрансформатор 250 кВА, 10/0,4 кВ</h1>\n<p class=\"title\">Расчет по этапам"));
    QVERIFY(!html.contains("ТМ-250/10"));
    QVERIFY(html.contains("этапы 2–10 рассчитываются только для двухобмоточного трансформатора"));
    QVERIFY(html.contains("<td><a href=\"#stage-10\">10. Тепловой расчет бака</a></td><td><span class=\"outofdate\">устарел"));
    WriteReport(dir_.filePath("auto.pdf").toStdString(), design);
}

// Every value of every stage once more after the stages, the designer's own marked and beside
// the table's; the choices of the method named as such.
// Each value is listed once, in its stage's section; the appendix names only the designer's own
// and those of the tank's other cooling, which its section leaves out.
void ReportTest::ValuesListNamesEveryValueOfEveryStage()
{
    TDesign design = ExampleD();
    design.Overrides.Set(TStage::TankThermal, "Hyk", 0.35);
    ComputeStage(design, TStage::TankThermal, BuiltInReferenceTables());
    const QString html = WriteHtml(design);
    const qsizetype list = html.indexOf("Приложение. Значения, заданные проектировщиком</h2>");
    QVERIFY(list > html.indexOf("10. Тепловой расчет бака</h2>"));
    int entered = 0;
    int elsewhere = 0;
    for (const TStageRecord& record : StageRecords(design))
        for (const TTableValue& v : *record.Values) {
            const QString name = "<td>" + QString::fromStdString(v.Name).toHtmlEscaped() + "</td><td>" +
                                 QString::fromStdString(v.Symbol).toHtmlEscaped() + "</td>";
            const qsizetype section = html.indexOf(" id=\"stage-" + QString::number(int(record.Stage)) + "\">");
            const bool inSection = html.indexOf(name, section) > section && html.indexOf(name, section) < list;
            const bool listed = html.indexOf("<td>" + QString::number(int(record.Stage)) + "</td>" + name, list) > list;
            QVERIFY2(inSection != listed || v.Overridden, qPrintable(name));
            QVERIFY2(inSection || listed, qPrintable(name));
            QVERIFY2(!v.Overridden || listed, qPrintable(name));
            entered += v.Overridden;
            elsewhere += !inSection;
        }
    QCOMPARE(entered, 13);
    QCOMPARE(elsewhere, 6);
    QVERIFY(html.indexOf("Заданы проектировщиком вместо табличных: 13.", list) > list);
    QVERIFY(html.indexOf(QRegularExpression("<tr><td>10</td><td>От верхнего ярма до крышки бака</td>"
                                            "<td>Hяк</td><td><b>350 мм</b></td><td>300 мм</td><td>\\[\\d+\\]</td>"
                                            "<td>задано проектировщиком</td></tr>"),
                         list) > list);
}

// One list at the end, each source once and numbered in the order the report first names it;
// every value refers to its source's number.
void ReportTest::SourcesAreListedOnceAndNumbered()
{
    const TDesign design = ExampleD();
    const QString html = WriteHtml(design);
    const qsizetype heading = html.indexOf("<h2 class=\"stage\" id=\"sources\">Источники</h2>\n<p class=\"sources\">");
    QVERIFY(heading > html.indexOf("Приложение. Значения, заданные проектировщиком</h2>"));
    // After the one note on what a low confidence means.
    const qsizetype start = html.indexOf("<p class=\"sources\">[1] ", heading);
    QVERIFY(html.mid(heading, start - heading).contains("Достоверность «низкая ⚠» у табличного значения значит"));
    const QString list = html.mid(start, html.indexOf("</p>", start) - start);
    QStringList listed;
    const QRegularExpression line("\\[(\\d+)\\] ([^<]*)");
    for (const QRegularExpressionMatch& match : line.globalMatch(list)) {
        QCOMPARE(match.captured(1).toInt(), listed.size() + 1);
        listed << match.captured(2).trimmed();
    }
    QStringList sources;
    for (const TStageRecord& record : StageRecords(design))
        for (const TTableValue& v : *record.Values) {
            // The program's own tables named as such, never as if they were published.
            const QString source = SourceText(v.Source).toHtmlEscaped();
            QVERIFY2(!source.contains(QRegularExpression("^T\\d+:")) && !source.startsWith("Метод расчета"),
                     qPrintable(source));
            if (!sources.contains(source))
                sources << source;
            // The row of the value in its stage's section names its source by number.
            const QString row = "<td>" + QString::fromStdString(v.Name).toHtmlEscaped() + "</td><td>" +
                                QString::fromStdString(v.Symbol).toHtmlEscaped() + "</td>";
            qsizetype at = html.indexOf(
                row, html.indexOf(" id=\"stage-" + QString::number(int(record.Stage)) + "\">"));
            if (at > html.indexOf("Приложение. Значения, заданные проектировщиком</h2>"))
                at = html.indexOf("<td>" + QString::number(int(record.Stage)) + "</td>" + row);
            const QString reference = "[" + QString::number(sources.indexOf(source) + 1) + "]";
            QVERIFY2(html.mid(at, html.indexOf("</tr>", at) - at).contains("<td>" + reference + "</td>"),
                     qPrintable(row + reference));
        }
    QCOMPARE(listed, sources);
    QVERIFY(sources.size() > 40);
    QVERIFY(!listed.filter(QRegularExpression("^Справочная таблица программы T14: ")).isEmpty());
    // The works they cite, once each, the superseded standard named as such, with what bears out
    // its values.
    const QString works = html.mid(html.indexOf("<h3>Литература</h3>", heading));
    for (const char* work : {"1. Тихомиров П. М. Расчет трансформаторов", "ГОСТ 11677-85",
                             "ГОСТ 1516.1-76. Электрооборудование переменного тока на напряжения от 3 до 500 кВ. "
                             "Требования к электрической прочности изоляции (заменен ГОСТ 1516.3-96",
                             "ПТЭЭП, прил. 3.1, табл. 5", "работа 30904", "работа 61091", "работа 70452",
                             "документ 245631"})
        QVERIFY2(works.count(work) == 1, work);
}

// The worked design feeds its steel data as the example gives them, above the rows' own at its
// induction; a coefficient entered now changes Px. Each one is named with the table's value.
void ReportTest::HtmlNamesTheDesignersOwnValues()
{
    TDesign design = ExampleD();
    design.Overrides.Set(TStage::NoLoad, "kpu", 10);
    ComputeStage(design, TStage::NoLoad, BuiltInReferenceTables());
    const QString html = WriteHtml(design);
    const qsizetype named = html.indexOf("<p><b>Заданы проектировщиком:</b> pс = 1,3 Вт/кг (по таблице 1,3009 Вт/кг); "
                                         "pя = 1,3 Вт/кг (по таблице 1,3009 Вт/кг)");
    QVERIFY(named > html.indexOf("8. Определение потерь холостого хода"));
    QVERIFY(html.indexOf("qс = 1,7 ВА/кг (по таблице 1,7039 ВА/кг); qя = 1,7 ВА/кг (по таблице 1,7039 ВА/кг).</p>",
                         named) > named);
    QVERIFY(html.contains("<p><b>Заданы проектировщиком:</b> kпу = 10 (по таблице 8,58).</p>"));
    const double loss = design.NoLoad->Result.Loss;
    QVERIFY(loss > ExampleValue(TStage::NoLoad, "Pх") * 1.01);
    QVERIFY(html.contains("<td>Pх</td><td>" + Figure(loss) + "</td>"));
}

// A browser opens it alone: HTML5 in UTF-8, the chart and the sketch inside as PNG data.
void ReportTest::HtmlIsOneFileWithItsPictures()
{
    const QString& html = ExampleHtml();
    QVERIFY(html.startsWith("<!DOCTYPE html>\n<html lang=\"ru\">"));
    QVERIFY(html.contains("<meta charset=\"utf-8\">"));
    QVERIFY(html.trimmed().endsWith("</html>"));
    for (const char* tag : {"table", "tr", "td", "th", "p", "h2", "h3", "ul", "li"})
        QCOMPARE(html.count(QRegularExpression(QString("<%1[ >]").arg(tag))), html.count(QString("</%1>").arg(tag)));

    const QRegularExpression picture("src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\"");
    int pictures = 0;
    for (const QRegularExpressionMatch& match : picture.globalMatch(html)) {
        const QImage image = QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG");
        QVERIFY(!image.isNull());
        QVERIFY(image.width() >= 640);
        ++pictures;
    }
    QCOMPARE(pictures, 13);
}

// A design file comes from anywhere: its texts must never become markup in the report.
void ReportTest::HtmlEscapesTextsFromTheDesignFile()
{
    TDesign design = ExampleD();
    TTableValue& value = design.MainDimensions->Values.front();
    value.Name = "<script>alert(1)</script>";
    value.Source = "<img src=x onerror=alert(2)>";
    design.MainDimensions->Result.Checks.push_back({"beta", TCheckLevel::Warning, "<b>β</b> & более"});
    const QString html = WriteHtml(design);
    QVERIFY(!html.contains("<script"));
    QVERIFY(!html.contains("<img src=x"));
    QVERIFY(html.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
    QVERIFY(html.contains("&lt;b&gt;β&lt;/b&gt; &amp; более"));
}

// A design file may hold figures that no stage gives; the report is written all the same.
void ReportTest::FiguresThatAreNoNumbersShowAsDashes()
{
    TDesign design = ExampleD();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    TMainDimensionsStage& stage = *design.MainDimensions;
    stage.Result.NormalisedDiameter = nan;
    stage.Result.MeanCurrentDensity = infinity;
    stage.Values.front().Value = -infinity;
    stage.Sweep[1].RelativeCost = nan;
    stage.Sweep[2].Beta = infinity;
    const QString html = WriteHtml(design);
    QVERIFY(html.contains("<td>dн</td><td>—</td>"));
    QVERIFY(html.contains("<td>Jср</td><td>—</td>"));
    QVERIFY(html.contains("Эскиз не построен"));
    // The windings' and the core's sketches draw the limb as stages 3 and 7 took it; the later
    // pictures and the windings' sections their own stages.
    QCOMPARE(html.count("src=\"data:image/png;base64,"), 12);
}

// The PDF's layout wraps an unbroken word letter by letter: a file's megabyte of one would hold
// it up for minutes.
void ReportTest::MegabyteTextsAreCutShort()
{
    TDesign design = ExampleD();
    design.MainDimensions->Values.front().Name = std::string(1 << 20, 'x');
    design.MainDimensions->Result.Checks.push_back({"k", TCheckLevel::Warning, std::string(1 << 20, 'w')});
    WriteReport(dir_.filePath("long.pdf").toStdString(), design);
    const QString html = WriteHtml(design);
    QVERIFY(html.contains("<td>" + QString(1000, 'x') + "…</td>"));
    QVERIFY(html.contains(QString(1000, 'w') + "…</li>"));
    // The pictures alone come near a megabyte: the texts may add a few kilobytes to them, no more.
    QVERIFY(html.size() < ExampleHtml().size() + (1 << 14));
}

void ReportTest::StagesNotComputedOrOutOfDateAreMarked()
{
    TDesign design = ExampleD();
    MarkLaterStagesOutOfDate(design, TStage::ElectricalQuantities);
    const QString html = WriteHtml(design);
    QVERIFY(html.contains("<td><a href=\"#stage-1\">1. Расчет основных электрических величин</a></td><td>рассчитан</td>"));
    QVERIFY(html.contains("<td><a href=\"#stage-2\">2. Расчет основных размеров трансформатора</a></td><td><span class=\"outofdate\">"
                          "устарел: предыдущий этап рассчитан заново</span></td>"));
    QVERIFY(html.contains("<p class=\"outofdate\">Результаты этапа устарели"));
    QVERIFY(html.contains("<td><a href=\"#stage-10\">10. Тепловой расчет бака</a></td><td><span class=\"outofdate\">устарел"));
    // The pictures of out-of-date stages would show what no longer holds.
    QVERIFY(html.contains("Эскиз обмоток не построен"));
    QVERIFY(html.contains("Эскиз магнитной системы не построен"));
    QVERIFY(html.contains("Эскиз бака не построен"));
    QVERIFY(html.contains("График температур не построен"));

    design.TankThermal.reset();
    design.States[int(TStage::TankThermal) - 1] = TStageState::NotComputed;
    QVERIFY(WriteHtml(design).contains("<td><a href=\"#stage-10\">10. Тепловой расчет бака</a></td><td>не рассчитан</td>"));

    // A design file edited by hand: the stage's figures are not those of its values any more.
    design = ExampleD();
    design.Overrides.Set(TStage::TankThermal, "Hyk", 0.4);
    QVERIFY(WriteHtml(design).contains("<td><a href=\"#stage-10\">10. Тепловой расчет бака</a></td><td>рассчитан; <span class=\"outofdate\">"
                                       "после расчета изменены Hяк</span></td>"));
}

// Figures were found «в допуске» and the design «выдержан» though every one of them was out of date.
void ReportTest::OutOfDateResultsMeetNothingAndMakeADraft()
{
    TDesign design = ExampleD();
    MarkLaterStagesOutOfDate(design, TStage::MainDimensions);
    const QString html = WriteHtml(design);
    const qsizetype summary = html.indexOf("Сводка:");
    const QString summaryPart = html.mid(summary, html.indexOf("<h2 class=\"stage\"") - summary);
    QVERIFY(!summaryPart.contains("в допуске"));
    QVERIFY(!summaryPart.contains("в норме"));
    QVERIFY(!summaryPart.contains("выдержаны."));
    QVERIFY(html.indexOf("<p class=\"draft\">Черновик: результаты этапов 3, 4, 5, 6, 7, 8, 9, 10 устарели</p>") <
            summary);
    QVERIFY(!ExampleHtml().contains("Черновик"));
    // Nor do the stale stages' own sections judge their figures.
    const QString later = html.mid(html.indexOf("<h2 class=\"stage\" id=\"stage-3\">"));
    for (const char* verdict : {">в норме<", ">в допуске<", "<li>В норме"})
        QVERIFY2(!later.contains(verdict), verdict);
    QVERIFY(later.contains("<li>Не оценено, этап устарел"));

    const QString file = dir_.filePath("draft.pdf");
    WriteReport(file.toStdString(), design);
    const QString text = PdfText(file);
    if (text.isNull())
        QSKIP("pdftotext is not installed: the PDF's texts are not read back");
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    QVERIFY(pages.size() > 20);
    for (const QString& page : pages)
        // The text reader may break the mark's line where a page holds little else.
        QVERIFY2(page.simplified().contains("Черновик: результаты"), qPrintable(page.left(80)));
    QVERIFY(pages.front().simplified().contains("Черновик: результаты этапов 3, 4, 5, 6, 7, 8, 9, 10 устарели"));
}

// The data sheet repeats figures of the stages: each must be the stage's own.
void ReportTest::DataSheetGivesTheStagesFigures()
{
    const TDesign design = ExampleD();
    const QString html = WriteHtml(design);
    const qsizetype sheet = html.indexOf("Основные данные проекта</h2>");
    QVERIFY(sheet > html.indexOf("Этапы расчета</h2>"));
    const auto mm = [](double metres) { return Figure(1000 * metres); };
    const auto& lv = design.LvWinding->Result;
    const auto& hv = design.HvWinding->Result;
    const auto& tank = design.TankThermal->Result;
    const TTankOutline outline = TankOutline(design.TankThermal->Input, tank);
    const QStringList rows{
        "<td>dн</td><td>" + mm(design.MainDimensions->Result.NormalisedDiameter) + " мм</td>",
        "<td>C</td><td>" + mm(design.MagneticSystem->Result.LimbPitch) + " мм</td>",
        "<td>nст</td><td>" + QString::number(design.MagneticSystem->Result.Packs.size()) + "</td>",
        "<td>w</td><td>" + QString::number(lv.Turns) + "</td><td>" + QString::number(hv.NominalTurns) + " / " +
            QString::number(hv.Turns) + "</td>",
        "<td>D′ / D″</td><td>" + mm(lv.InnerDiameter) + " / " + mm(lv.OuterDiameter) + " мм</td><td>" +
            mm(hv.InnerDiameter) + " / " + mm(hv.OuterDiameter) + " мм</td>",
        "<td>A × B × H</td><td>" + mm(tank.Length) + " × " + mm(tank.Width) + " × " + mm(tank.Height) + " мм</td>",
        "<td>L × B; H</td><td>" + mm(outline.Length) + " × " + mm(outline.Width) + "; " + mm(tank.Height) + " мм</td>",
        "<td>" + QString::number(tank.Rows) + " × " + QString::number(tank.TubesPerRow) + "</td>",
    };
    for (const QString& row : rows)
        QVERIFY2(html.indexOf(row, sheet) > sheet && html.indexOf(row, sheet) < html.indexOf("<h2", sheet + 10),
                 qPrintable(row));
    // Over the tubes: the outer row's straight part, its bend and half the tube on each side.
    const TTubeData& tube = design.TankThermal->Input.Tube;
    QCOMPARE(outline.Length, tank.Length + 2 * (tank.TubeRows.back().Straight + tube.BendRadius + tube.Diameter / 2));
    QVERIFY(html.contains("alt=\"Рисунок 1. Габаритный чертеж"));
}

// Every mass of the cost model, once, and their sum the total.
void ReportTest::BillOfMaterialsAddsUp()
{
    const TDesign design = ExampleD();
    const QString html = WriteHtml(design);
    const TCostResult cost = DesignCost(design, BuiltInReferenceTables())->Result;
    const qsizetype bill = html.indexOf("Массы и стоимость материалов");
    const QString part = html.mid(bill, html.indexOf("</table>", bill) - bill);
    const QRegularExpression row("<tr[^>]*><td>([^<]+)</td><td>([0-9,]+)</td>");
    double sum = 0;
    QStringList names;
    for (const QRegularExpressionMatch& match : row.globalMatch(part)) {
        names << match.captured(1);
        sum += match.captured(2).replace(',', '.').toDouble();
    }
    QCOMPARE(names.size(), 6);
    QVERIFY2(std::abs(sum - cost.TotalMass) < 0.05, qPrintable(QString::number(sum)));
    QCOMPARE(cost.SteelMass + cost.LvMetalMass + cost.HvMetalMass + cost.OilMass + cost.TankShellMass + cost.CoolerMass,
             cost.TotalMass);
    QVERIFY(part.contains("<td><b>Итого</b></td><td><b>" + Figure(cost.TotalMass) + "</b></td>"));
    QVERIFY(part.contains("<td>Электротехническая сталь магнитной системы</td><td>" +
                          Figure(design.MagneticSystem->Result.SteelMass) + "</td>"));
    QVERIFY(part.contains("<td>Провод обмотки НН (медь)</td><td>" + Figure(design.LvWinding->Result.MetalMass) + "</td>"));
    // Out of date, the masses are no longer the design's.
    TDesign stale = ExampleD();
    MarkLaterStagesOutOfDate(stale, TStage::NoLoad);
    QVERIFY(WriteHtml(stale).contains("Массы и стоимость не приведены"));
}

// The worked design's η over the load and Δu, as LoadEfficiencyTest works them by hand.
void ReportTest::EfficiencyOverTheLoad()
{
    const QString& html = ExampleHtml();
    const qsizetype at = html.indexOf("КПД по нагрузке и изменение напряжения");
    QVERIFY(at > html.indexOf("8. Определение потерь холостого хода</h2>"));
    QVERIFY(html.indexOf("<tr><td>50</td><td>98,693</td><td>98,372</td></tr>", at) > at);
    QVERIFY(html.indexOf("<td>βmax = √(Pх/Pк) = 45,084</td><td>98,7</td><td>98,38</td>", at) > at);
    QVERIFY(html.indexOf("cos φ = 1</td><td>Δu</td><td>1,5507</td>", at) > at);
    QVERIFY(html.indexOf("cos φ = 0,8 (инд.)</td><td>Δu</td><td>3,7435</td>", at) > at);
}

// Numbers were left-aligned in every table, and a unit broke across lines: «2,2E6 А/ | м²».
void ReportTest::NumbersStandOnTheirDecimalMarks()
{
    const QString file = dir_.filePath("typeset.html");
    WriteReport(file.toStdString(), ExampleD());
    const QString html = QString::fromUtf8(ReadAll(file));
    const QChar figure(0x2007);
    // Stage 10's results: five digits after the mark the most, 0,7342 padded by one.
    QVERIFY(html.contains("<td>Ширина бака</td><td>B</td><td align=\"right\">0,41288</td>"));
    QVERIFY(html.contains("<td>Высота активной части</td><td>Hач</td><td align=\"right\">0,7342" + QString(figure) +
                          "</td>"));
    // The bill of materials' total in bold among the masses, and sums of money with their
    // thousands apart, stand on the marks as well.
    QVERIFY(html.contains("<td align=\"right\"><b>1094,6</b>" + QString(2, figure) + "</td><td align=\"right\">"
                          "</td><td align=\"right\"><b>397" + QChar(0x202F) + "840</b></td></tr>"));
    // The taps with their signs.
    QVERIFY(html.contains("<td align=\"right\">+2,5</td>"));
    QVERIFY(html.contains("<td align=\"right\">+5" + QString(QChar(0x2008)) + figure + "</td>"));
    // A whole number holds the room of the mark too.
    QVERIFY(html.contains("<td>Число рядов труб</td><td>nр</td><td align=\"right\">2" + QString(QChar(0x2008)) +
                          QString(5, figure) + "</td>"));
    // A number keeps its unit, and the unit holds together at its slash.
    QVERIFY(html.contains(QString("А") + QChar(0x2060) + "/" + QChar(0x2060) + "мм²") ||
            html.contains(QString("А/") + QChar(0x2060) + "мм²"));
    QVERIFY(html.contains(QString("165") + QChar(0x00A0) + "мм"));
}

void ReportTest::SummaryComparesTheRatingWithTheDesign_data()
{
    QTest::addColumn<TDesignChange>("change");
    QTest::addColumn<QStringList>("rows");
    const QString pk = "<td>Потери короткого замыкания Pк</td><td>3700 Вт</td>";
    const QString uk = "<td>Напряжение короткого замыкания uк</td><td>4,5 %</td>";
    const QString px = "<td>Потери холостого хода Pх</td><td>740 Вт</td>";
    const QString i0 = "<td>Ток холостого хода i0</td><td>2,3 %</td>";
    const QString warning = "<td><span class=\"warning\"><b>%1 ⚠</b></span></td></tr>";
    QTest::newRow("worked design: Pк and uk within ±5 %, Pх and i0 within their margins above")
        << TDesignChange([](TDesign&) {})
        << QStringList{"<tr>" + pk + "<td>3652,1 Вт</td><td>−1,29 %</td><td>±5 %, по ГОСТ 11677 +10 %</td>"
                                     "<td>в допуске</td></tr>",
                       "<tr>" + uk + "<td>4,4834 %</td><td>−0,37 %</td><td>±5 %, по ГОСТ 11677 ±10 %</td>"
                                     "<td>в допуске</td></tr>",
                       "<tr>" + px + "<td>742,32 Вт</td><td>+0,31 %</td><td>+7,5 %, по ГОСТ 11677 +15 %</td>"
                                     "<td>в допуске</td></tr>",
                       "<tr>" + i0 + "<td>1,3846 %</td><td>−39,8 %</td><td>+15 %, по ГОСТ 11677 +30 %</td>"
                                     "<td>в допуске</td></tr>"};
    QTest::newRow("Pк 10 % above: outside the design's tolerance") << TDesignChange([](TDesign& d) {
        d.ShortCircuitLosses->Result.Loss = 4070;
        d.ShortCircuitLosses->Result.LossDeviation = 0.1;
    }) << QStringList{"<tr class=\"marked\">" + pk + "<td>4070 Вт</td><td>+10 %</td><td>±5 %, по ГОСТ 11677 +10 %</td>" +
                      warning.arg("вне допуска расчета")};
    QTest::newRow("Pк 12 % above: outside the standard's") << TDesignChange([](TDesign& d) {
        d.ShortCircuitLosses->Result.Loss = 4144;
        d.ShortCircuitLosses->Result.LossDeviation = 0.12;
    }) << QStringList{"<tr class=\"marked\">" + pk + "<td>4144 Вт</td><td>+12 %</td><td>±5 %, по ГОСТ 11677 +10 %</td>" +
                          warning.arg("вне допуска ГОСТ 11677"),
                      "<p class=\"warning\"><b>Не выдержаны: Pк (этап 5), θк1 (этап 6).</b>"};
    // A no-load loss or current far below its guarantee is no fault.
    QTest::newRow("Pх 8 % above: marked; i0 half its guarantee: not") << TDesignChange([](TDesign& d) {
        d.NoLoad->Result.Loss = 799.2;
        d.NoLoad->Result.LossDeviation = 0.08;
        d.NoLoad->Result.Current = 1.15;
        d.NoLoad->Result.CurrentDeviation = -0.5;
    }) << QStringList{"<tr class=\"marked\">" + px + "<td>799,2 Вт</td><td>+8 %</td><td>+7,5 %, по ГОСТ 11677 +15 %</td>" +
                          warning.arg("вне допуска расчета"),
                      "<tr>" + i0 + "<td>1,15 %</td><td>−50 %</td><td>+15 %, по ГОСТ 11677 +30 %</td><td>в допуске</td>"};
    const QString topOil = "<td>Превышение температуры верхних слоев масла над воздухом θм.в.в</td><td>60 °C</td>";
    const QString hv = "<td>Среднее превышение температуры обмотки ВН над воздухом θо.в2</td><td>65 °C</td>";
    QTest::newRow("worked design: the rises within their limits, all met")
        << TDesignChange([](TDesign&) {})
        << QStringList{"<tr>" + topOil + "<td>50,456 °C</td><td>−9,54 °C</td><td>не более 60 °C</td><td>в норме</td>",
                       "<tr>" + hv + "<td>62,023 °C</td><td>−2,98 °C</td><td>не более 65 °C</td><td>в норме</td>",
                       // The LV winding's 254,62 °C after a short circuit, above IEC 60076-5's 250 °C.
                       "<p class=\"warning\"><b>Не выдержаны: θк1 (этап 6).</b>",
                       "<td>Температура обмотки НН после короткого замыкания θк1</td><td>6</td>"
                       "<td>не более 250 °C</td><td>254,62 °C</td><td>−1,85</td><td><span class=\"warning\">"
                       "<b>не выдержано ⚠</b></span></td></tr>",
                       "<p class=\"note\">Советы проверок (не пределы) на этапах <a href=\"#stage-3\">3</a>, <a href=\"#stage-9\">9</a> — см. разделы этих этапов.</p>"};
    // Without tubes the walls alone cannot carry Example D's losses away.
    QTest::newRow("smooth tank: the top oil and the windings above their limits, named") << TDesignChange([](TDesign& d) {
        d.Overrides.Set(TStage::TankThermal, "rows", 0);
        ComputeStage(d, TStage::TankThermal, BuiltInReferenceTables());
    }) << QStringList{"<tr class=\"marked\">" + topOil + "<td>134,8 °C</td><td>+74,80 °C</td><td>не более 60 °C</td>" +
                          warning.arg("выше нормы"),
                      "<p class=\"warning\"><b>Не выдержаны: θк1 (этап 6), θм.в.в (этап 10), θо.в1 (этап 10), θо.в2 (этап 10).</b>"};
    QTest::newRow("uk out of date") << TDesignChange([](TDesign& d) {
        MarkLaterStagesOutOfDate(d, TStage::ShortCircuitLosses);
    }) << QStringList{uk + "<td>4,4834 % <span class=\"outofdate\">(устарело)</span></td><td>−0,37 %</td>"
                           "<td>±5 %, по ГОСТ 11677 ±10 %</td><td><span class=\"outofdate\">не оценено: устарело</span>",
                      "<p class=\"outofdate\">Результаты этапов 6, 7, 8, 9, 10 устарели: по ним проект не оценен"};
    QTest::newRow("uk not computed") << TDesignChange([](TDesign& d) { d.ShortCircuitVoltage.reset(); })
                                     << QStringList{uk + "<td>не рассчитано</td><td></td>"};
    QTest::newRow("no-load stage not computed") << TDesignChange([](TDesign& d) { d.NoLoad.reset(); })
                                                << QStringList{px + "<td>не рассчитано</td><td></td>"};
}

// Whether to go back to an earlier stage, seen at once before the stages' pages.
void ReportTest::SummaryComparesTheRatingWithTheDesign()
{
    QFETCH(TDesignChange, change);
    QFETCH(QStringList, rows);
    TDesign design = ExampleD();
    change(design);
    const QString html = WriteHtml(design);
    const qsizetype summary = html.indexOf("Сводка: заданные и рассчитанные величины");
    QVERIFY(summary > 0 && summary < html.indexOf("<h2 class=\"stage\""));
    for (const QString& row : rows)
        QVERIFY2(html.indexOf(row) > summary, qPrintable(row));
}

void ReportTest::PdfIsADocumentWithTheReportsTexts()
{
    const QString& file = ExamplePdf();
    const QByteArray pdf = ReadAll(file);
    QVERIFY(pdf.startsWith("%PDF-1."));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));

    const QString text = PdfText(file);
    if (text.isNull())
        QSKIP("pdftotext is not installed: the PDF's texts are not read back");
    for (const QString& expected : {QString("Трансформатор 250 кВА, 10/0,4 кВ"),
                                    QString("2. Расчет основных размеров трансформатора"),
                                    QString("Источники"), Figure(ExampleValue(TStage::MainDimensions, "βн")),
                                    Figure(1e-6 * ExampleValue(TStage::MainDimensions, "Jср")),
                                    QString("Рисунок 3. Стержень с обмотками НН и ВН"),
                                    QString("4. Расчет обмотки высокого напряжения"), QString("Ответвления обмотки ВН"),
                                    QString("Рисунок 6. Стержень с обмотками НН и ВН по их расчету"),
                                    QString("Рисунок 4. Сечение обмотки НН по ее расчету"),
                                    QString("Рисунок 5. Сечение обмотки ВН по ее расчету"),
                                    QString("5. Расчет потерь короткого замыкания"),
                                    QString("Рисунок 7. Составляющие потерь короткого замыкания"),
                                    QString("6. Расчет напряжения КЗ и механических сил в обмотках"),
                                    QString("Рисунок 8. Поле рассеяния между обмотками"),
                                    QString("Рисунок 9. uк, напряжения в проводах и температуры обмоток"),
                                    QString("Сводка: заданные и рассчитанные величины"),
                                    QString("7. Расчет магнитной системы трансформатора"),
                                    QString("Пакеты ступенчатого сечения стержня"),
                                    QString("Рисунок 10. Магнитная система с обмотками"),
                                    QString("8. Определение потерь холостого хода"),
                                    QString("Данные стали 3404"), QString("Поправочные коэффициенты"),
                                    QString("Рисунок 11. Потери Pх и ток i0 холостого хода"),
                                    QString("9. Тепловой расчет обмоток"), QString("10. Тепловой расчет бака"),
                                    QString("Превышения температуры над воздухом"),
                                    QString("Рисунок 12. Бак с активной частью и охлаждением"),
                                    QString("Рисунок 13. Превышения температуры над воздухом по высоте бака"),
                                    QString("Приложение. Значения, заданные проектировщиком"),
                                    QString("Источники"), QString("Страница 1 из ")})
        QVERIFY2(text.contains(expected), qPrintable(expected));
}

// The stages' states are the contents too: each stage begins on the page they name.
void ReportTest::PdfContentsNameEachStagesPage()
{
    const QString& file = ExamplePdf();
    const QString contents = PdfText(file, {"-layout", "-f", "2", "-l", "3"});
    if (contents.isNull())
        QSKIP("pdftotext is not installed: the PDF's texts are not read back");
    const QRegularExpression row("^(\\d+)\\. (.+?)\\s{2,}.*\\s(\\d+)$", QRegularExpression::MultilineOption);
    int stages = 0;
    int previous = 0;
    for (const QRegularExpressionMatch& match : row.globalMatch(contents)) {
        const QString page = match.captured(3);
        QVERIFY2(page.toInt() >= previous, qPrintable(match.captured(0)));
        previous = page.toInt();
        const QString heading = match.captured(1) + ". " + match.captured(2);
        QVERIFY2(PdfText(file, {"-f", page, "-l", page}).contains(heading), qPrintable(heading + ", p. " + page));
        ++stages;
    }
    QCOMPARE(stages, StageCount);
}

// "Проверки" stood alone at the foot of stage 9's first page, its list on the next.
void ReportTest::PdfLeavesNoHeadingAtAPagesFoot()
{
    const QString& file = ExamplePdf();
    const QString text = PdfText(file);
    if (text.isNull())
        QSKIP("pdftotext is not installed: the PDF's texts are not read back");
    QStringList headings;
    const QRegularExpression heading("<h[23][^>]*>([^<]+)</h[23]>");
    for (const QRegularExpressionMatch& match : heading.globalMatch(ExampleHtml()))
        headings << match.captured(1);
    QVERIFY(headings.size() > 40);
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    QVERIFY(pages.size() > 30);
    for (const QString& page : pages) {
        QStringList lines = page.split('\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString& line) { return line.startsWith("Страница "); });
        QVERIFY(!lines.isEmpty());
        QVERIFY2(!headings.contains(lines.last().trimmed()), qPrintable(lines.last()));
    }
}

using TDesignMaker = TDesign (*)();
Q_DECLARE_METATYPE(TDesignMaker)

void ReportTest::PagesHoldNoSplitRowLoneHeadingNorNearlyEmptyPage_data()
{
    QTest::addColumn<TDesignMaker>("make");
    // One figure alone on page 16, four lines on page 23, a caption apart from its figure, rows
    // split at the tops of pages 9, 25 and 26.
    QTest::newRow("worked 250 kVA design") << TDesignMaker(ExampleD);
    QTest::newRow("1000 kVA, 10/0,4 kV, the defaults") << TDesignMaker(Design1000kVA);
}

void ReportTest::PagesHoldNoSplitRowLoneHeadingNorNearlyEmptyPage()
{
    QFETCH(TDesignMaker, make);
    const TDesign design = make();
    QCOMPARE(design.State(TStage::TankThermal), TStageState::Computed);
    QTextDocument document;
    LayOutPdfReport(document, design, ReportPictures(design));
    const double pageHeight = ReportPageLayout().paintRectPixels(96).height();
    QVERIFY(document.pageCount() > 25);
    const QStringList faults = PageFaults(document, pageHeight);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

// Each section a bookmark on its page, its parts under it; the contents lead to each stage's page.
void ReportTest::PdfHasBookmarksAndLinksToTheSections()
{
    const QString& file = ExamplePdf();
    const QString xml = PdfOutlineAndLinks(file);
    if (xml.isNull())
        QSKIP("pdftohtml is not installed: the PDF's outline is not read back");
    const QRegularExpression item("<item page=\"(\\d+)\">([^<]+)</item>");
    std::map<QString, int> bookmarks;
    for (const QRegularExpressionMatch& match : item.globalMatch(xml))
        bookmarks.emplace(match.captured(2), match.captured(1).toInt());
    const QRegularExpression section("<h2[^>]* id=\"([^\"]+)\">([^<]+)</h2>");
    int sections = 0;
    for (const QRegularExpressionMatch& match : section.globalMatch(ExampleHtml())) {
        const QString title = match.captured(2).replace("&quot;", "\"");
        QVERIFY2(bookmarks.count(title), qPrintable(title));
        const QString page = QString::number(bookmarks[title]);
        QVERIFY2(PdfText(file, {"-f", page, "-l", page}).contains(title), qPrintable(title + ", p. " + page));
        ++sections;
    }
    QCOMPARE(sections, StageCount + 7);
    QVERIFY(bookmarks.count("Проверки"));

    // The contents' page: a link to each stage's page.
    const QString contentsPage = QString::number(bookmarks["Этапы расчета"]);
    const QString contents = xml.section("<page number=\"" + contentsPage + "\"", 1, 1).section("</page>", 0, 0);
    for (int stage = 1; stage <= StageCount; ++stage) {
        const auto heading = std::find_if(bookmarks.begin(), bookmarks.end(), [stage](const auto& b) {
            return b.first.startsWith(QString::number(stage) + ". ");
        });
        QVERIFY(heading != bookmarks.end());
        QVERIFY2(contents.contains(QRegularExpression("<a href=\"[^\"]*#" + QString::number(heading->second) +
                                                      "\">" + QString::number(stage) + "\\.")),
                 qPrintable(heading->first));
    }
}

// Every link within the report leads to an anchor, and every section has one that is linked.
void ReportTest::HtmlLinksLeadToTheSections()
{
    const QString& html = ExampleHtml();
    QStringList ids;
    for (const QRegularExpressionMatch& match : QRegularExpression(" id=\"([^\"]+)\"").globalMatch(html))
        ids << match.captured(1);
    QStringList links;
    for (const QRegularExpressionMatch& match : QRegularExpression(" href=\"#([^\"]+)\"").globalMatch(html))
        links << match.captured(1);
    for (const QString& link : links)
        QVERIFY2(ids.contains(link), qPrintable(link));
    QCOMPARE(html.count("<h2"), ids.size());
    for (const QString& id : ids)
        QVERIFY2(id == "stages" || links.contains(id), qPrintable(id));
}

void ReportTest::ReportThatCannotBeWrittenChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a report's name: .txt") << "report.txt" << "должно оканчиваться на .pdf, .html или .htm";
    QTest::newRow("no such folder, HTML") << "missing/report.html" << "Не удалось записать отчет";
    QTest::newRow("no such folder, PDF") << "missing/report.pdf" << "Не удалось записать отчет";
    QTest::newRow("a folder, not a file") << "folder.html" << "Не удалось записать отчет";
}

void ReportTest::ReportThatCannotBeWrittenChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QVERIFY(QDir(dir_.path()).mkpath("folder.html"));
    const QString file = dir_.filePath(name);
    QFile old(file);
    const bool existed = old.open(QIODevice::WriteOnly) && old.write("old") == 3;
    old.close();
    try {
        WriteReport(file.toStdString(), ExampleD());
        QFAIL("no error");
    } catch (const EReportError& error) {
        const QString text = QString::fromStdString(error.Message());
        QVERIFY2(text.contains(message) && text.contains(file), qPrintable(text));
    }
    if (existed)
        QCOMPARE(ReadAll(file), QByteArray("old"));
    else
        QVERIFY(!QFileInfo(file).isFile());
}

QTEST_MAIN(ReportTest)
#include "ReportTest.moc"
