// The limb sketch of the winding windows draws each winding as its type builds it: the passes of
// a helical LV winding one above another with their radial channels, the foil's blocks of turns
// side by side between the ducts with the strip short of both ends, the discs of a disc winding,
// the layers of a cylindrical one; every part inside the winding's place.
#include <QTest>

#include "Design.h"
#include "DesignFileIo.h"
#include "ReferenceTables.h"
#include "WindingsSketch.h"

namespace {

enum class TArrangement { Layers, Stacked, SideBySide };

// The worked design with its LV winding of a type (type1) and its HV one (type2) as the designer
// picks them, computed through stage 4.
TDesign WorkedDesignWith(int lvType, int hvType)
{
    TDesign design = LoadDesign(VELKOR_EXAMPLE_DESIGN);
    design.Overrides.Set(TStage::LvWinding, "type1", lvType);
    design.Overrides.Set(TStage::HvWinding, "type2", hvType);
    ComputeAvailableStages(design, BuiltInReferenceTables());
    return design;
}

std::vector<TLimbDrawing::TBand> BandsOf(const TLimbDrawing& drawing, bool hv)
{
    std::vector<TLimbDrawing::TBand> bands;
    for (const TLimbDrawing::TBand& band : drawing.Bands)
        if (band.Rising == hv)
            bands.push_back(band);
    return bands;
}

}  // namespace

Q_DECLARE_METATYPE(TArrangement)

class WindingsSketchTest : public QObject {
    Q_OBJECT

private slots:
    void eachWindingIsDrawnAsItsTypeBuildsIt_data()
    {
        QTest::addColumn<int>("lvType");
        QTest::addColumn<int>("hvType");
        QTest::addColumn<TArrangement>("lv");
        QTest::addColumn<TArrangement>("hv");
        QTest::newRow("cylindrical LV, round-wire HV") << 0 << 0 << TArrangement::Layers << TArrangement::Layers;
        QTest::newRow("helical LV") << 3 << 0 << TArrangement::Stacked << TArrangement::Layers;
        QTest::newRow("foil LV") << 4 << 0 << TArrangement::SideBySide << TArrangement::Layers;
        QTest::newRow("disc HV") << 0 << 1 << TArrangement::Layers << TArrangement::Stacked;
    }
    void eachWindingIsDrawnAsItsTypeBuildsIt()
    {
        QFETCH(int, lvType);
        QFETCH(int, hvType);
        QFETCH(TArrangement, lv);
        QFETCH(TArrangement, hv);
        const TDesign design = WorkedDesignWith(lvType, hvType);
        QCOMPARE(design.State(TStage::HvWinding), TStageState::Computed);
        const std::optional<TLimbDrawing> drawing = WindingsDrawing(design);
        QVERIFY(drawing);
        const TLvWindingResult& lvResult = design.LvWinding->Result;
        const THvWindingResult& hvResult = design.HvWinding->Result;
        const double eps = 1e-9;

        for (const bool isHv : {false, true}) {
            const std::vector<TLimbDrawing::TBand> bands = BandsOf(*drawing, isHv);
            const double inner = (isHv ? hvResult.InnerDiameter : lvResult.InnerDiameter) / 2;
            const double outer = (isHv ? hvResult.OuterDiameter : lvResult.OuterDiameter) / 2;
            const double height = isHv ? hvResult.Height : lvResult.Height;
            const double middle = (drawing->WindingBottom + drawing->WindingTop) / 2;
            for (const TLimbDrawing::TBand& band : bands) {
                QVERIFY(band.Inner >= inner - eps && band.Inner < band.Outer && band.Outer <= outer + eps);
                QVERIFY(band.Bottom >= middle - height / 2 - eps && band.Bottom < band.Top &&
                        band.Top <= middle + height / 2 + eps);
            }
            int expected = 0;
            switch (isHv ? hv : lv) {
            case TArrangement::Layers:
                expected = isHv ? hvResult.Layers : lvResult.RoundLayer ? lvResult.RoundLayer->Layers
                                                                        : design.LvWinding->Input.Layers;
                for (std::size_t i = 1; i < bands.size(); ++i)
                    QVERIFY(bands[i].Inner > bands[i - 1].Outer);
                break;
            case TArrangement::Stacked:
                expected = isHv ? hvResult.Disc->Layout.DiscCount : lvResult.Helical->Layout.Positions;
                // One above another across the whole build, a channel between each two.
                for (std::size_t i = 0; i < bands.size(); ++i) {
                    QCOMPARE(bands[i].Inner, bands.front().Inner);
                    QCOMPARE(bands[i].Outer, bands.front().Outer);
                    if (i > 0)
                        QVERIFY(bands[i].Bottom > bands[i - 1].Top);
                }
                break;
            case TArrangement::SideBySide:
                expected = lvResult.Foil->Ducts + 1;
                // Parted by the ducts, each block the strip's height, short of both ends by the
                // margin.
                for (std::size_t i = 0; i < bands.size(); ++i) {
                    QVERIFY(i == 0 || bands[i].Inner > bands[i - 1].Outer);
                    QVERIFY(std::abs(bands[i].Top - bands[i].Bottom - lvResult.Foil->StripHeight) < eps);
                    QVERIFY(std::abs(bands[i].Bottom - (middle - height / 2) -
                                     design.LvWinding->Input.Foil.EdgeMargin) < eps);
                }
                break;
            }
            QVERIFY2(expected > 1, qPrintable(QString::number(expected)));
            QCOMPARE(int(bands.size()), expected);
        }
    }
};

QTEST_APPLESS_MAIN(WindingsSketchTest)

#include "WindingsSketchTest.moc"
