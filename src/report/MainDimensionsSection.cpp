#include "MainDimensionsSection.h"

#include "BetaSweepChart.h"
#include "Design.h"
#include "HtmlTable.h"
#include "QuantityTable.h"
#include "ReportPictures.h"
#include "ReportText.h"
#include "StageParts.h"
#include "fields/MainDimensionsFields.h"

namespace {

QString InputsTable(const TMainDimensionsInput& in)
{
    return QuantityTable(Rows(MainDimensionsInputFields, in,
                              {"RatedPower", "LimbCount", "LimbPower", "ActiveScVoltage", "ReactiveScVoltage",
                               "ShortCircuitLoss", "Frequency"}));
}

QString ResultsTable(const TMainDimensionsResult& r)
{
    return QuantityTable(Rows(MainDimensionsResultFields, r,
                              {"CoreFactor", "ReducedChannelWidth", "ReducedGap", "DiameterConstant", "BetaRoot",
                               "Diameter", "NormalisedDiameter", "NormalisedBeta", "ChannelDiameter", "WindingHeight",
                               "LimbSection", "TurnVoltage", "MeanCurrentDensity", "LimbPitch"}));
}

// A column of the sweep: its heading "Jср, А/мм²" and its figures in that unit.
QString Heading(const char* key)
{
    const TQuantity& q = QuantityOf(BetaSweepPointFields, key);
    const QString symbol = QString::fromUtf8(q.Symbol);
    return *q.Unit.Shown ? symbol + QStringLiteral(", ") + QString::fromUtf8(q.Unit.Shown) : symbol;
}

QString SweepTable(const std::vector<TBetaSweepPoint>& sweep)
{
    THtmlTable table{Heading("Beta"),         Heading("Diameter"),   Heading("SteelMass"),
                     Heading("MetalMass"),    Heading("RelativeCost"), Heading("NoLoadLoss"),
                     Heading("NoLoadCurrent"), Heading("MeanCurrentDensity")};
    for (const TBetaSweepPoint& p : sweep) {
        QStringList cells;
        for (const char* key : {"Beta", "Diameter", "SteelMass", "MetalMass", "RelativeCost", "NoLoadLoss",
                                "NoLoadCurrent", "MeanCurrentDensity"})
            cells << ReportNumber(QuantityOf(BetaSweepPointFields, key).Shown(ValueOf(BetaSweepPointFields, p, key)));
        table.AddRow(cells);
    }
    return table.Html();
}

}  // namespace

QString MainDimensionsSection(const TMainDimensionsStage& stage, const TReportImages& images,
                              const TReportSources& sources)
{
    QString html;
    html += InputsAndValues(InputsTable(stage.Input), stage.Values, sources, false);
    html += ResultsAndChecks(ResultsTable(stage.Result), stage.Result.Checks);
    html += KeptTogether("<h3>Выбор β</h3>\n<p>Масса и стоимость активной части, потери холостого хода и "
                         "плотность тока при разных β; выбранный вариант: βн = " +
                         ReportNumber(stage.Result.NormalisedBeta) + ".</p>\n" + SweepTable(stage.Sweep));
    html += Picture(images[TReportPicture::BetaChart], "Рисунок 1. Выбор β по стоимости активной части",
                    BetaSweepChartUnavailableText());
    html += Picture(images[TReportPicture::LimbSketch], "Рисунок 2. Стержень с обмотками НН и ВН, в масштабе; размеры в мм",
                    "Эскиз не построен: размеры этапа неполны.");
    return html;
}
