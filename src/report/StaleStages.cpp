#include "StaleStages.h"

#include <QStringList>

#include "DesignAtAGlance.h"

std::vector<TStage> StaleStages(const TDesign& design)
{
    std::vector<TStage> stale;
    for (const TStageAtAGlance& stage : DesignAtAGlance(design).Stages)
        if (stage.State == TGlanceState::OutOfDate || !stage.ChangedValues.empty())
            stale.push_back(stage.Stage);
    return stale;
}

QString StageNumbers(const std::vector<TStage>& stages)
{
    QStringList numbers;
    for (const TStage stage : stages)
        numbers << QString::number(int(stage));
    return numbers.join(", ");
}

QString DraftText(const std::vector<TStage>& stale)
{
    return (stale.size() == 1 ? "Черновик: результаты этапа " : "Черновик: результаты этапов ") +
           StageNumbers(stale) + " устарели";
}

QString Unjudged(QString section)
{
    section.replace(">в норме<", ">не оценено: устарело<");
    section.replace(">в допуске<", ">не оценено: устарело<");
    return section.replace("<li>В норме", "<li>Не оценено, этап устарел");
}
