#include "ReportSources.h"

#include <algorithm>

#include <QRegularExpression>
#include <QStringList>

#include "ReportText.h"
#include "StageRecords.h"

TReportSources::TReportSources(const TDesign& design)
{
    for (const TStageRecord& record : StageRecords(design))
        for (const TTableValue& value : *record.Values)
            if (std::find(sources_.begin(), sources_.end(), value.Source) == sources_.end())
                sources_.push_back(value.Source);
}

namespace {

// The published works that the table values' sources name, by a word that names each.
struct TWork {
    const char* Named;
    const char* Reference;
};

const TWork Works[] = {
    {"Тихомиров", "Тихомиров П. М. Расчет трансформаторов: учеб. пособие для вузов. — 5-е изд., перераб. и доп. — "
                  "М.: Энергоатомиздат, 1986. — 528 с."},
    {"ГОСТ 11677", "ГОСТ 11677-85. Трансформаторы силовые. Общие технические условия."},
    {"ГОСТ 1516", "ГОСТ 1516.1-76. Электрооборудование переменного тока на напряжения от 3 до 500 кВ. Требования к "
                  "электрической прочности изоляции (заменен ГОСТ 1516.3-96; значения таблицы T1 с таблицами "
                  "ГОСТ 1516.3-96 не сверены; с ними согласуются испытательные напряжения силовых трансформаторов "
                  "в эксплуатации по ПТЭЭП, прил. 3.1, табл. 5: 4,3; 15,3; 21,3; 29,8; 38,3; 46,8 и 72,3 кВ "
                  "для классов до 1; 3; 6; 10; 15; 20 и 35 кВ — 0,85 от значений T1)."},
    {"ГОСТ 434", "ГОСТ 434-78. Проволока прямоугольного сечения и шины медные для электротехнических целей."},
    {"МЭК 60076-5", "IEC 60076-5:2006. Power transformers — Part 5: Ability to withstand short circuit."},
    {"30904", "Курсовой проект силового трансформатора 250 кВА, Al (ukrbukva.net, работа 30904): "
              "https://ukrbukva.net/page,11,30904-Raschet-slozhnoiy-elektricheskoiy-cepi-periodicheskogo-"
              "sinusoidal-nogo-toka.html, страницы 11–28 сайта."},
    {"61091", "Курсовой проект трансформатора ТМГ-63/15 (ukrbukva.net, работа 61091): "
              "https://ukrbukva.net/page,11,61091-Raschet-silovogo-maslyanogo-transformatora-TMG-63-15-moshnost-"
              "yu-63-kVA.html."},
    {"70452", "Курсовой проект силового трансформатора (ukrbukva.net, работа 70452): "
              "https://ukrbukva.net/page,14,70452-Opredelenie-osnovnyh-elektricheskih-velichin-silovogo-"
              "transformatora.html, страницы 14–15 сайта."},
    {"41305", "Курсовой проект трехфазного трансформатора с масляным охлаждением (ukrbukva.net, работа 41305): "
              "https://ukrbukva.net/page,6,41305-Silovoiy-trehfaznyiy-dvuhobmotochnyiy-transformator-s-"
              "maslyanym-ohlazhdeniem.html."},
    {"123docz", "Выдержка из курсового проекта трансформатора (123docz.net, документ 245631): "
                "https://123docz.net/trich-doan/245631-nhiet-do-chenh-giua-mat-ngoai-day-quan-voi-dau.htm."},
};

}  // namespace

QString SourceText(const std::string& source)
{
    static const QRegularExpression programTable("^(T\\d+): ");
    QString text = QString::fromStdString(source);
    // The program's own tables are no published ones: named as the program's.
    text.replace(programTable, "Справочная таблица программы \\1: ");
    if (text.startsWith("Метод расчета"))
        text = "Справочная таблица программы; м" + text.mid(1);
    return text;
}

QString TReportSources::Reference(const std::string& source) const
{
    const auto found = std::find(sources_.begin(), sources_.end(), source);
    if (found == sources_.end())
        return ::Html(SourceText(source));
    return "[" + QString::number(found - sources_.begin() + 1) + "]";
}

QString TReportSources::Html() const
{
    if (sources_.empty())
        return {};
    QStringList lines;
    for (std::size_t i = 0; i < sources_.size(); ++i)
        lines << "[" + QString::number(i + 1) + "] " + ::Html(SourceText(sources_[i]));
    QStringList works;
    for (const TWork& work : Works)
        if (std::any_of(sources_.begin(), sources_.end(),
                        [&work](const std::string& source) { return source.find(work.Named) != std::string::npos; }))
            works << QString::number(works.size() + 1) + ". " + ::Html(QString(work.Reference));
    return "<h2 class=\"stage\" id=\"sources\">Источники</h2>\n<p class=\"sources\">Достоверность «низкая ⚠» у "
           "табличного значения значит: оно приведено по учебнику по памяти или взято из курсовых проектов и с "
           "первоисточником не сверено; проверьте его до выпуска проекта. «Справочная таблица программы» — "
           "таблица этой программы, а не опубликованная.</p>\n<p class=\"sources\">" +
           lines.join("<br>\n") + "</p>\n" +
           (works.isEmpty() ? QString() : "<h3>Литература</h3>\n<p class=\"sources\">" + works.join("<br>\n") + "</p>\n");
}
