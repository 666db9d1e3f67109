#include "StageSections.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "HvWindingSection.h"
#include "fields/DesignWindingKinds.h"
#include "LoadEfficiencySection.h"
#include "LvWindingSection.h"
#include "MagneticSystemSection.h"
#include "MainDimensionsSection.h"
#include "NoLoadSection.h"
#include "RatingSection.h"
#include "ReportText.h"
#include "ShortCircuitLossesSection.h"
#include "ShortCircuitVoltageSection.h"
#include "StageParts.h"
#include "StageTable.h"
#include "StaleStages.h"
#include "TankThermalSection.h"
#include "WindingThermalSection.h"

namespace {

using P = TReportPicture;

// What a section is made from: the design that keeps its stage, the pictures, the sources.
struct TSectionInput {
    const TDesign& Design;
    const TReportImages& Images;
    const TReportSources& Sources;
    bool Paged;
};

// Each stage's section, for a design that keeps its record; and what follows it, judged on its
// own, whether or not the stage is kept.
struct TSectionRow {
    TStage Stage;
    QString (*Section)(const TSectionInput&);
    QString (*Follows)(const TSectionInput&) = nullptr;
};

// The figures of the windings' sketch, after the last winding stage: it draws both windings as
// far as they are computed.
QString WindingsSketch(const TSectionInput& in)
{
    if (!in.Design.LvWinding && !in.Design.HvWinding)
        return {};
    return Picture(in.Images[P::WindingsSketch], "Рисунок 3. Стержень с обмотками НН и ВН по их расчету, в масштабе; размеры в мм",
                   "Эскиз обмоток не построен: расчет обмотки НН устарел или ее размеры неполны.");
}

constexpr TSectionRow SectionRows[] = {
    {TStage::ElectricalQuantities, [](const TSectionInput& in) { return ElectricalQuantitiesSection(in.Design); }},
    {TStage::MainDimensions,
     [](const TSectionInput& in) { return MainDimensionsSection(*in.Design.MainDimensions, in.Images, in.Sources); }},
    {TStage::LvWinding,
     [](const TSectionInput& in) {
         return LvWindingSection(*in.Design.LvWinding, in.Sources, in.Images[P::LvSection], in.Paged);
     }},
    {TStage::HvWinding,
     [](const TSectionInput& in) { return HvWindingSection(*in.Design.HvWinding, in.Sources, in.Images[P::HvSection]); },
     WindingsSketch},
    {TStage::ShortCircuitLosses,
     [](const TSectionInput& in) {
         return ShortCircuitLossesSection(*in.Design.ShortCircuitLosses, in.Images[P::LossShareChart], in.Sources);
     }},
    {TStage::ShortCircuitVoltage,
     [](const TSectionInput& in) {
         return ShortCircuitVoltageSection(*in.Design.ShortCircuitVoltage, in.Images[P::LeakageFieldChart],
                                           in.Images[P::LimitsChart], in.Sources);
     }},
    {TStage::MagneticSystem,
     [](const TSectionInput& in) {
         return MagneticSystemSection(*in.Design.MagneticSystem, in.Images[P::CoreSketch], in.Sources);
     }},
    {TStage::NoLoad, [](const TSectionInput& in) { return NoLoadSection(in.Design, in.Images[P::NoLoadChart], in.Sources); },
     [](const TSectionInput& in) { return in.Design.NoLoad ? LoadEfficiencySection(in.Design) : QString(); }},
    {TStage::WindingThermal,
     [](const TSectionInput& in) {
         return WindingThermalSection(*in.Design.WindingThermal, in.Sources, WindingKindsOf(in.Design));
     }},
    {TStage::TankThermal,
     [](const TSectionInput& in) {
         return TankThermalSection(*in.Design.TankThermal, in.Images[P::TankSketch], in.Images[P::TemperatureChart],
                                   in.Sources);
     }},
};

constexpr bool InStageOrder()
{
    for (int i = 0; i < int(std::size(SectionRows)); ++i)
        if (int(SectionRows[i].Stage) != i + 1)
            return false;
    return std::size(SectionRows) == StageCount;
}
static_assert(InStageOrder(), "a section for each stage, in the order of the stages");

// Every stage after the second starts a page of its own; the first is a few lines, which the
// second follows.
QString StageHeading(const TDesign& design, TStage stage)
{
    const bool followsOn = stage == TStage::ElectricalQuantities || stage == TStage::MainDimensions;
    QString html = (followsOn ? QString("<h2") : QString("<h2 class=\"stage\"")) + " id=\"" +
                   StageAnchor(int(stage)) + "\">" + QString::number(int(stage)) + ". " + Html(StageTitle(stage)) +
                   "</h2>\n";
    if (design.State(stage) == TStageState::OutOfDate)
        html += "<p class=\"outofdate\">Результаты этапа устарели: предыдущий этап рассчитан заново, "
                "этот нужно рассчитать снова.</p>\n";
    return html;
}

}  // namespace

QString StageTitle(TStage stage)
{
    const std::string_view title = StageRow(stage).Title;
    return QString::fromUtf8(title.data(), qsizetype(title.size()));
}

QString StageSections(const TDesign& design, const TReportImages& images, const TReportSources& sources,
                      bool paged)
{
    const std::vector<TStage> stale = StaleStages(design);
    const TSectionInput in{design, images, sources, paged};
    QString html;
    for (const TSectionRow& row : SectionRows) {
        if (StageRow(row.Stage).Kept(design)) {
            const QString section = row.Section(in);
            html += StageHeading(design, row.Stage);
            html += std::find(stale.begin(), stale.end(), row.Stage) != stale.end() ? Unjudged(section) : section;
        }
        if (row.Follows)
            html += row.Follows(in);
    }
    return html;
}
